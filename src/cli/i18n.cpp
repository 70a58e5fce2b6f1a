// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "i18n.h"

#include <clocale>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

std::string format(std::string_view pattern, const std::string_view *args, std::size_t count)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    std::size_t next = 0;
    const auto arg = [&](std::size_t k) {
        if (k < count)
            out += args[k];
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (pattern[i + 1] == 's') {
            arg(next++);
            ++i;
        } else {
            std::size_t j = i + 1, n = 0;
            // Digits as the C locale has them; text.h is above this file.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && n < 100)
                n = 10 * n + std::size_t(pattern[j++] - '0');
            if (n > 0 && pattern.substr(j, 2) == "$s") {
                arg(n - 1);
                i = j + 1;
            } else {
                out += c;
            }
        }
    }
    return out;
}

namespace {

bool isDirectory(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The catalogs lie where the package put them relative to the program
// (../share/locale from bin), wherever it was unpacked or installed.
std::string localeDirectory()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && std::size_t(n) < sizeof buffer) {
        std::string dir(buffer, std::size_t(n));
        dir.erase(dir.find_last_of('/') + 1);
        dir += BRUMO_LOCALEDIR_FROM_BINDIR;
        if (isDirectory(dir))
            return dir;
    }
    return BRUMO_LOCALEDIR;
}

} // namespace

void useUserLanguage()
{
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    ::bindtextdomain(textDomain, localeDirectory().c_str());
}
