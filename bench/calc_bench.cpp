// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// Measures brumo-calc on a million points against the floor: the same work
// done in memory (the numbers read, the formulas, the fifteen texts), no I/O; and a
// station log of 29 columns through --fields against the same points as plain
// lines. Then its peak memory for a thousand and for ten million lines of
// either kind. Asserts nothing.
//
// Usage: calc_bench PATH-TO-BRUMO-CALC
#include "berechne.h"
#include "engine.h"
#include "numbers.h"
#include "timing.h"
#include "werte.h"
#include "zahltext.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using timing::Clock;
using timing::median;
using timing::secondsSince;

enum class Form {
    Punkte,    // four numbers a line, altitudes varied
    Punkte120, // four numbers a line, altitude 120
    Log,       // a German station log of 29 columns, altitude not in it
    LogEn,     // the same log in English: commas, decimal points
};

// Station readings as a logger writes them: one decimal where it has one.
std::string points(std::size_t n, Form form = Form::Punkte)
{
    std::string text;
    text.reserve(n * (form == Form::Log || form == Form::LogEn ? 160 : 24));
    std::uint64_t s = 0x2545f4914f6cdd1d;
    auto next = [&] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    };
    char line[256];
    for (std::size_t i = 0; i < n; ++i) {
        const int t = int(next() % 751) - 300;
        const int h = form == Form::Punkte ? int(next() % 3001) : 120;
        const int p = int(next() % 1001) + 9500;
        const int f = int(next() % 100) + 1;
        const char *sign = t < 0 ? "-" : "";
        int len;
        if (form == Form::Log || form == Form::LogEn)
            len = std::snprintf(line, sizeof line,
                                "%02d.12.26;%02d:%02d;%s%d,%d;%d;1,0;3,4;5,8;270;0,0;0,2;%d,%d;"
                                "105,8;21,3;48;5,4;2,9;3,9;0,0;0;0,00;12,40;1,9;0;0,0;W;0,0;0,0;"
                                "2,4;3,9\n",
                                int(i / 144 % 31 + 1), int(i / 6 % 24), int(i % 6 * 10), sign,
                                std::abs(t) / 10, std::abs(t) % 10, f, p / 10, p % 10);
        else
            len = std::snprintf(line, sizeof line, "%s%d.%d %d %d.%d %d\n", sign, std::abs(t) / 10,
                                std::abs(t) % 10, h, p / 10, p % 10, f);
        if (form == Form::LogEn) // the same log written the English way
            for (char *c = line; c < line + len; ++c)
                *c = *c == ',' ? '.' : *c == ';' ? ',' : *c;
        text.append(line, std::size_t(len));
    }
    return text;
}

using Args = std::vector<const char *>;
const Args plainArgs;
const Args logArgs = {"-f", "3,=120,11,4"};
// Marks of missing readings that none of the points holds: what declaring
// them costs.
const Args missingArgs = {"--missing=-999,-9999,---,None"};

volatile std::size_t sink;

// The least any program must do per point: four numbers in, fifteen out.
double floorSeconds(const std::string &input)
{
    std::vector<char> out(1 << 16);
    engine e;
    const auto start = Clock::now();
    const char *p = input.data();
    const char *end = p + input.size();
    std::size_t written = 0;
    std::string why;
    while (p < end) {
        float v[4];
        for (float &x : v) {
            const char *q = p;
            while (*q != ' ' && *q != '\n')
                ++q;
            readNumber(std::string_view(p, std::size_t(q - p)), x, why);
            p = q + 1; // past the blank or the line end
        }
        const Werte w = berechne(e, v[0], v[1], v[2], v[3]);
        char *o = out.data();
        for (const Exportspalte &s : exportReihenfolge)
            o = zahlTextIn(o, w.*s.wert);
        written += std::size_t(o - out.data());
    }
    sink = written;
    return secondsSince(start);
}

struct Run {
    double seconds;
    long peakKiB;
    int status;
};

// Starts brumo-calc with standard input from in and output to /dev/null;
// the child does not keep alsoClose, the pipe's other end.
pid_t spawn(const char *calc, int in, int alsoClose, const Args &args)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    if (alsoClose >= 0)
        posix_spawn_file_actions_addclose(&actions, alsoClose);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv{const_cast<char *>(calc)};
    for (const char *a : args)
        argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, calc, &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(calc);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(in);
    return pid;
}

// With einKern, brumo-calc runs on one core only: both its threads share it.
Run runFile(const char *calc, const char *file, const Args &args, bool einKern = false)
{
    cpu_set_t alle, einer;
    sched_getaffinity(0, sizeof alle, &alle);
    if (einKern) {
        CPU_ZERO(&einer);
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &alle)) {
                CPU_SET(c, &einer);
                break;
            }
        sched_setaffinity(0, sizeof einer, &einer); // the child inherits it
    }
    const auto start = Clock::now();
    const pid_t pid = spawn(calc, open(file, O_RDONLY | O_CLOEXEC), -1, args);
    if (einKern)
        sched_setaffinity(0, sizeof alle, &alle);
    int status = 0;
    waitpid(pid, &status, 0);
    return {secondsSince(start), 0, status};
}

// A line of /proc/PID/FILE that starts with key, as a number.
long procValue(pid_t pid, const char *file, const char *key)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/%s", int(pid), file);
    FILE *f = std::fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, std::strlen(key)) == 0)
            value = std::atol(line + std::strlen(key));
    std::fclose(f);
    return value;
}

// Feeds n generated points through a pipe, so that ten million need no file,
// and reads brumo-calc's own peak memory once it has read them all, while the
// pipe is still open. (The peak that wait4 reports would include this
// program's memory at the time of the spawn.)
Run runPipe(const char *calc, std::size_t n, bool log = false)
{
    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    const auto start = Clock::now();
    const pid_t pid = spawn(calc, fds[0], fds[1], log ? logArgs : plainArgs);
    const std::string chunk = points(100000, log ? Form::Log : Form::Punkte);
    long total = 0;
    for (std::size_t done = 0; done < n;) {
        const std::size_t take = std::min<std::size_t>(100000, n - done);
        std::size_t bytes = chunk.size();
        if (take < 100000) {
            bytes = 0;
            for (std::size_t k = 0; k < take; ++k)
                bytes = chunk.find('\n', bytes) + 1;
        }
        for (std::size_t off = 0; off < bytes;) {
            const ssize_t w = write(fds[1], chunk.data() + off, bytes - off);
            if (w <= 0)
                std::exit(1);
            off += std::size_t(w);
        }
        total += long(bytes);
        done += take;
    }
    while (procValue(pid, "io", "rchar:") < total)
        usleep(1000);
    usleep(50000);
    const long peak = procValue(pid, "status", "VmHWM:");
    close(fds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {secondsSince(start), peak, status};
}

// Writes text to a new temporary file and returns its name.
std::string tempFile(const std::string &text)
{
    char name[] = "/tmp/brumo-calc-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0 || write(fd, text.data(), text.size()) != ssize_t(text.size()))
        std::exit(1);
    close(fd);
    return name;
}

// A megabyte of log lines, after a quote that is never closed where quote is
// set: then every line joins the first one's record.
std::string quoteLog(bool quote)
{
    std::string text = quote ? "T;H;P;RH\n20;0;1013;\"50\n" : "T;H;P;RH\n20;0;1013;50\n";
    for (int i = 0; text.size() < (std::size_t(1) << 20) - 16; ++i)
        text += std::to_string(i % 40) + ";0;1013;50\n";
    return text;
}
const Args quoteArgs = {"-f", "1,2,3,4"};

double timed(std::vector<double> &runs, const char *calc, const std::string &file, const Args &args,
             bool einKern = false, int expected = 0)
{
    const Run r = runFile(calc, file.c_str(), args, einKern);
    // A log line without a reading is the only failure a log may have; these have none.
    if (r.status != expected << 8) {
        std::fprintf(stderr, "brumo-calc failed (status %d)\n", r.status);
        std::exit(1);
    }
    runs.push_back(r.seconds);
    return r.seconds;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: calc_bench PATH-TO-BRUMO-CALC\n");
        return 2;
    }
    const char *calc = argv[1];
    constexpr std::size_t n = 1000000;

    const std::string input = points(n);
    const std::string file = tempFile(input);
    const std::string plain120 = tempFile(points(n, Form::Punkte120));
    const std::string log = tempFile(points(n, Form::Log));
    const std::string logEn = tempFile(points(n, Form::LogEn));
    const std::string quoted = tempFile(quoteLog(true)), unquoted = tempFile(quoteLog(false));

    // Alternate them so that all see the same machine.
    std::vector<double> floors, runs, runs120, logs, logsEn, oneCore, oneCoreLog, missing;
    std::vector<double> quotes, noQuotes;
    for (int round = 0; round < 7; ++round) {
        floors.push_back(floorSeconds(input));
        timed(runs, calc, file, plainArgs);
        timed(missing, calc, file, missingArgs);
        timed(oneCore, calc, file, plainArgs, true);
        timed(runs120, calc, plain120, plainArgs);
        timed(logs, calc, log, logArgs);
        timed(logsEn, calc, logEn, logArgs);
        timed(oneCoreLog, calc, log, logArgs, true);
        timed(quotes, calc, quoted, quoteArgs, false, 1); // named: the quote is not closed
        timed(noQuotes, calc, unquoted, quoteArgs);
    }
    for (const std::string &f : {file, plain120, log, logEn, quoted, unquoted})
        unlink(f.c_str());
    const double floor = median(floors), run = median(runs);
    const double run120 = median(runs120), runLog = median(logs), runLogEn = median(logsEn);
    const double one = median(oneCore), oneLog = median(oneCoreLog);
    const double runMissing = median(missing);

    const Run small = runPipe(calc, 1000);
    const Run large = runPipe(calc, 10000000);
    const Run smallLog = runPipe(calc, 1000, true);
    const Run largeLog = runPipe(calc, 10000000, true);

    std::printf("| measure | value | goal |\n|---|---|---|\n");
    std::printf("| brumo-calc, 1,000,000 points from a file to /dev/null (median of 7) | "
                "%.3f s, %.2f million points/s | |\n",
                run, n / run / 1e6);
    std::printf("| floor: numbers read, formulas, texts in memory (median of 7) | %.3f s, "
                "%.2f million points/s | |\n",
                floor, n / floor / 1e6);
    std::printf("| brumo-calc / floor | %.3f | <= 1.5 |\n", run / floor);
    std::printf(
        "| the same on one core (median of 7) | %.3f s, second core gains %.2fx | >= 1.3 |\n", one,
        one / run);
    std::printf("| the same with --missing=-999,-9999,---,None (median of 7) | %.3f s, %+.1f %% | "
                "<= +5 %% |\n",
                runMissing, (runMissing / run - 1) * 100);
    std::printf("| 1,000,000 rows of a 29-column log, `;` and decimal commas, -f 3,=120,11,4 "
                "(median of 7) | %.3f s | |\n",
                runLog);
    std::printf("| the same log with `,` and decimal points (median of 7) | %.3f s | |\n",
                runLogEn);
    std::printf("| the same points as four-number lines (median of 7) | %.3f s | |\n", run120);
    std::printf("| `;` log / four-number lines | %.3f | <= 1.5 |\n", runLog / run120);
    std::printf("| `,` log / four-number lines | %.3f | <= 1.5 |\n", runLogEn / run120);
    std::printf("| the log on one core (median of 7) | %.3f s, second core gains %.2fx | |\n",
                oneLog, oneLog / runLog);
    std::printf("| 1 MiB of log lines after a quote never closed (median of 7) | %.3f s | |\n",
                median(quotes));
    std::printf("| the same lines without the quote (median of 7) | %.3f s | |\n",
                median(noQuotes));
    std::printf("| peak memory, 1,000 points | %.2f MiB | |\n", small.peakKiB / 1024.0);
    std::printf("| peak memory, 10,000,000 points | %.2f MiB (%+.2f MiB) | within 1 MiB |\n",
                large.peakKiB / 1024.0, (large.peakKiB - small.peakKiB) / 1024.0);
    std::printf("| peak memory, 1,000 log lines | %.2f MiB | |\n", smallLog.peakKiB / 1024.0);
    std::printf("| peak memory, 10,000,000 log lines | %.2f MiB (%+.2f MiB) | within 1 MiB |\n",
                largeLog.peakKiB / 1024.0, (largeLog.peakKiB - smallLog.peakKiB) / 1024.0);
    return 0;
}
