// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "lines.h"

#include "i18n.h"

#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether a read of fd would have to wait: a terminal or a pipe with nothing
// in it yet. A file never waits.
bool wouldWait(int fd)
{
    pollfd p{fd, POLLIN, 0};
    int n;
    while ((n = ::poll(&p, 1, 0)) < 0 && errno == EINTR) {
    }
    return n == 0;
}

// Reads what is there, up to n bytes: 0 at the end, -1 with errno on failure.
ssize_t readSome(int fd, char *p, std::size_t n)
{
    ssize_t got;
    while ((got = ::read(fd, p, n)) < 0 && errno == EINTR) {
    }
    return got;
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

// Why the start of an input is no text, or empty if it may be; %s stands for
// the input as a shell word.
std::string notText(std::string_view start, bool standardInput)
{
    if (startsWith(start, "PK\x03\x04") || startsWith(start, "PK\x05\x06"))
        return standardInput
                   ? _("a ZIP archive, not text (an Excel workbook is one too: save it as CSV); "
                       "unpack its first file on the way: ... | funzip | brumo-calc ...")
                   : _("a ZIP archive, not text (an Excel workbook is one too: save it as CSV); "
                       "unpack the text file in it, for example: unzip -p %s 'produkt*' | "
                       "brumo-calc ...");
    if (startsWith(start, "\x1f\x8b"))
        return _("a gzip file, not text; unpack it: gzip -dc %s | brumo-calc ...");
    if (start.find('\0') != std::string_view::npos)
        return _("holds NUL bytes, not text (UTF-16 needs its byte order mark; "
                 "or save the file as CSV)");
    return {};
}

enum class Encoding { Utf8, Windows1252, Utf16LE, Utf16BE };

// Converts the whole code units of UTF-16 at raw into UTF-8 at out, at most
// room bytes; returns the bytes written and drops the units used from raw.
std::size_t fromUtf16(std::vector<char> &raw, bool bigEndian, char *out, std::size_t room)
{
    std::string text;
    std::size_t i = 0;
    const auto unit = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(raw[k]);
        const auto b = static_cast<unsigned char>(raw[k + 1]);
        return char32_t(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    while (i + 2 <= raw.size() && text.size() + 4 <= room) {
        char32_t cp = unit(i);
        std::size_t used = 2;
        if (cp >= 0xd800 && cp <= 0xdbff) {
            if (i + 4 > raw.size())
                break; // the low half comes with the next read
            const char32_t low = unit(i + 2);
            if (low >= 0xdc00 && low <= 0xdfff) {
                cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
                used = 4;
            } else {
                cp = 0xfffd;
            }
        } else if (cp >= 0xdc00 && cp <= 0xdfff) {
            cp = 0xfffd;
        }
        appendUtf8(text, cp);
        i += used;
    }
    raw.erase(raw.begin(), raw.begin() + std::ptrdiff_t(i));
    std::memcpy(out, text.data(), text.size());
    return text.size();
}

} // namespace

ReadEnd LineReader::read(int fd, LineSink &sink, bool standardInput)
{
    std::size_t nr = 0;
    std::size_t kept = 0;  // the start of an unfinished line, at the front
    bool skipping = false; // the current line is too long and being skipped
    bool atEnd = false;
    Encoding encoding = Encoding::Utf8;
    char lineEnd = 0; // '\n' or '\r' once known
    raw_.clear();

    auto deliver = [&](const char *p, std::size_t n) {
        ++nr;
        if (lineEnd == '\n' && n > 0 && p[n - 1] == '\r')
            --n;
        std::string_view line(p, n);
        bool goOn = true;
        if (skipping || n > longest) {
            sink.unreadable(nr, format(_("line longer than %s bytes"), {std::to_string(longest)}));
        } else if (std::memchr(p, '\0', n)) {
            sink.unreadable(nr, _("holds NUL bytes, which are not text"));
        } else {
            if (encoding == Encoding::Utf8 && !isUtf8(line))
                encoding = Encoding::Windows1252;
            if (encoding == Encoding::Windows1252) {
                converted_.emplace_back();
                appendWindows1252(converted_.back(), line);
                line = converted_.back();
            }
            goOn = sink.line(line, nr);
        }
        skipping = false;
        return goOn;
    };
    auto batchDone = [&] {
        sink.batchDone();
        converted_.clear();
    };

    // The first bytes tell what the input is; a short first line typed at a
    // terminal must not wait for more.
    while (kept < 4 && !std::memchr(buffer_.data(), '\n', kept)) {
        const ssize_t n = readSome(fd, buffer_.data() + kept, buffer_.size() - kept);
        if (n < 0)
            return {errno, {}};
        if (n == 0) {
            atEnd = true;
            break;
        }
        kept += std::size_t(n);
    }
    {
        const std::string_view start(buffer_.data(), kept);
        std::size_t bom = 0;
        if (startsWith(start, "\xef\xbb\xbf")) {
            bom = 3;
        } else if (startsWith(start, "\xff\xfe") || startsWith(start, "\xfe\xff")) {
            encoding = start[0] == '\xff' ? Encoding::Utf16LE : Encoding::Utf16BE;
            raw_.assign(buffer_.begin() + 2, buffer_.begin() + std::ptrdiff_t(kept));
            kept = 0;
        }
        // A UTF-8 byte order mark makes no text of what follows it.
        if (std::string why = encoding == Encoding::Utf8 ? notText(start.substr(bom), standardInput)
                                                         : std::string();
            !why.empty()) {
            // Read to its end, so that a second "-" does not read on in the middle.
            struct stat st;
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
                while (readSome(fd, buffer_.data(), buffer_.size()) > 0) {
                }
            return {0, why};
        }
        if (bom) {
            std::memmove(buffer_.data(), buffer_.data() + bom, kept - bom);
            kept -= bom;
        }
    }
    const bool utf16 = encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE;
    std::size_t fresh = kept; // bytes not yet looked at, after those of the unfinished line
    kept = 0;
    std::size_t searched = 0; // of the unfinished line, looked at for its end

    while (true) {
        if (fresh == 0) {
            if (buffer_.size() - kept < 4) {
                // The line does not fit: room for one of the longest lines
                // with CR LF and the 4 bytes of one character more, and
                // beyond that it is skipped.
                constexpr std::size_t most = longest + 2 + 4;
                if (buffer_.size() < most) {
                    buffer_.resize(std::min(buffer_.size() * 2, most));
                } else {
                    skipping = true;
                    kept = searched = 0;
                }
            }
            if (utf16) {
                if (!atEnd && raw_.size() < 4) {
                    if (wouldWait(fd))
                        sink.aboutToWait();
                    const std::size_t before = raw_.size();
                    raw_.resize(before + (std::size_t(1) << 16));
                    const ssize_t n = readSome(fd, raw_.data() + before, raw_.size() - before);
                    raw_.resize(before + std::size_t(std::max<ssize_t>(n, 0)));
                    if (n < 0)
                        return {errno, {}};
                    atEnd = n == 0;
                }
                fresh = fromUtf16(raw_, encoding == Encoding::Utf16BE, buffer_.data() + kept,
                                  buffer_.size() - kept);
            } else if (!atEnd) {
                if (wouldWait(fd))
                    sink.aboutToWait();
                const ssize_t n = readSome(fd, buffer_.data() + kept, buffer_.size() - kept);
                if (n < 0)
                    return {errno, {}};
                atEnd = n == 0;
                fresh = std::size_t(std::max<ssize_t>(n, 0));
            }
            if (fresh == 0 && atEnd) {
                // A CR at the very end of an input without LF ends a line too.
                if (lineEnd || !std::memchr(buffer_.data(), '\r', kept))
                    break;
                lineEnd = '\r';
            }
        }
        const std::size_t end = kept + fresh;
        fresh = 0;

        char *const p = buffer_.data();
        if (!lineEnd) {
            // LF where there is one; else CR, once it cannot be the start of a CR LF.
            if (std::memchr(p, '\n', end))
                lineEnd = '\n';
            else if (const auto *cr = static_cast<const char *>(std::memchr(p, '\r', end));
                     cr && (cr + 1 < p + end || atEnd))
                lineEnd = '\r';
        }
        std::size_t start = 0;
        if (lineEnd) {
            std::size_t search = searched;
            while (const auto *eol =
                       static_cast<const char *>(std::memchr(p + search, lineEnd, end - search))) {
                const auto pos = static_cast<std::size_t>(eol - p);
                if (!deliver(p + start, pos - start)) {
                    batchDone();
                    return {};
                }
                start = search = pos + 1;
            }
        }
        batchDone();
        kept = end - start;
        searched = lineEnd ? kept : 0;
        if (start > 0 && kept > 0)
            std::memmove(p, p + start, kept);
    }
    if (skipping || kept > 0) {
        deliver(buffer_.data(), kept);
        batchDone();
    }
    return {};
}
