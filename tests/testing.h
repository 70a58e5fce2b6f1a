// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_TESTING_H
#define BRUMO_TESTING_H

// What the engine's file tests share: files, captured standard output, a
// full disk, and a temporary working directory.

#include <QtTest>

#include <cstdio>
#include <memory>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs fn with standard output going to a file, and returns what it printed.
template <typename Fn> QByteArray captureStdout(Fn fn)
{
    QTemporaryFile sink;
    if (!sink.open())
        return "(no capture file)";
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(sink.handle(), STDOUT_FILENO);
    fn();
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    return readAll(sink.fileName());
}

// Runs fn in a child whose files may not grow past limit bytes, as on a full
// disk, and returns what it printed. The child fails if fn returns false.
template <typename Fn> QByteArray withFileSizeLimit(rlim_t limit, Fn fn)
{
    QTemporaryFile out;
    if (!out.open())
        return "(no capture file)";
    fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        dup2(out.handle(), STDOUT_FILENO);
        const bool ok = fn();
        fflush(stdout);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return "(no child)";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "(child failed)";
    return readAll(out.fileName());
}

// Each test in a fresh temporary directory, as the program writes to its
// working directory: entered by enter(), left by leave() or at the end of
// the scope.
class InTemporaryDirectory
{
  public:
    InTemporaryDirectory() = default;
    InTemporaryDirectory(const InTemporaryDirectory &) = delete;
    InTemporaryDirectory &operator=(const InTemporaryDirectory &) = delete;
    ~InTemporaryDirectory()
    {
        if (dir_)
            leave();
    }

    bool enter()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        previous_ = QDir::currentPath();
        return dir_->isValid() && QDir::setCurrent(dir_->path());
    }
    void leave()
    {
        QDir::setCurrent(previous_);
        dir_.reset();
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previous_;
};

} // namespace testing

#endif
