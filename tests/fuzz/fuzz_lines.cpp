// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// brumo-calc's reading of lines, on any bytes: every line handed over is
// UTF-8 without NUL bytes or its line end. Text read back as UTF-16 (either
// byte order), with a UTF-8 byte order mark, or with CR alone, gives the
// same lines as plain UTF-8 with LF. Windows-1252 gives valid UTF-8 with as
// many characters as bytes.
#include "lines.h"
#include "text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Collect : LineSink {
    std::vector<std::string> lines;
    std::size_t unreadables = 0;
    bool line(std::string_view line, std::size_t) override
    {
        lines.emplace_back(line);
        return true;
    }
    void unreadable(std::size_t, const std::string &) override
    {
        ++unreadables;
    }
    void aboutToWait() override {}
};

Collect readAll(const std::string &bytes, ReadEnd &end)
{
    const int fd = memfd_create("fuzz", 0);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        std::abort();
    lseek(fd, 0, SEEK_SET);
    static LineReader reader;
    Collect c;
    end = reader.read(fd, c);
    close(fd);
    return c;
}

std::string utf16(const std::string &utf8, bool bigEndian)
{
    std::string out = bigEndian ? "\xfe\xff" : "\xff\xfe";
    auto unit = [&](unsigned u) {
        const char hi = char(u >> 8), lo = char(u & 0xff);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        // Well-formed UTF-8: the lead byte tells the length.
        const auto b = [&](std::size_t k) { return unsigned(static_cast<unsigned char>(utf8[k])); };
        const std::size_t n = b(i) < 0x80 ? 1 : b(i) < 0xe0 ? 2 : b(i) < 0xf0 ? 3 : 4;
        unsigned cp = b(i);
        if (n == 2)
            cp = ((b(i) & 0x1f) << 6) | (b(i + 1) & 0x3f);
        else if (n == 3)
            cp = ((b(i) & 0x0f) << 12) | ((b(i + 1) & 0x3f) << 6) | (b(i + 2) & 0x3f);
        else if (n == 4)
            cp = ((b(i) & 0x07) << 18) | ((b(i + 1) & 0x3f) << 12) | ((b(i + 2) & 0x3f) << 6) |
                 (b(i + 3) & 0x3f);
        if (cp >= 0x10000) {
            unit(0xd800 + ((cp - 0x10000) >> 10));
            unit(0xdc00 + ((cp - 0x10000) & 0x3ff));
        } else {
            unit(cp);
        }
        i += n;
    }
    return out;
}

void same(const Collect &a, const Collect &b)
{
    if (a.lines != b.lines || a.unreadables != b.unreadables)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    ReadEnd end;
    const Collect any = readAll(bytes, end);
    for (const std::string &l : any.lines)
        if (!isUtf8(l) || l.find('\0') != std::string::npos || l.find('\n') != std::string::npos)
            std::abort();

    // Text without NUL, CR or byte order marks: the same lines every way.
    std::string text;
    for (const char c : bytes)
        if (c != '\0' && c != '\r')
            text += c;
    if (!isUtf8(text) || text.starts_with("\xef\xbb\xbf") || text.starts_with("\xff\xfe") ||
        text.starts_with("\xfe\xff") || text.starts_with("PK") || text.starts_with("\x1f\x8b"))
        return 0;
    const Collect plain = readAll(text, end);
    if (!end.notText.empty())
        std::abort();
    same(plain, readAll("\xef\xbb\xbf" + text, end));
    same(plain, readAll(utf16(text, false), end));
    same(plain, readAll(utf16(text, true), end));
    if (text.find('\n') != std::string::npos) {
        std::string crOnly = text;
        for (char &c : crOnly)
            if (c == '\n')
                c = '\r';
        same(plain, readAll(crOnly, end));
    }

    // Windows-1252: one character for every byte.
    std::string converted;
    appendWindows1252(converted, bytes);
    std::size_t characters = 0;
    for (const char c : converted)
        characters += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    if (!isUtf8(converted) || characters != bytes.size())
        std::abort();
    return 0;
}
