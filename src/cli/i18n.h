// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_I18N_H
#define BRUMO_I18N_H

#include <libintl.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// brumo-calc's messages in the user's language, through the C library's
// gettext. The domain is named at every call, so that the library speaks
// the same whoever calls it (the program, a test, a fuzz target).
inline constexpr char textDomain[] = "brumo-calc";

// A message to translate; N_ marks one that is translated where it is used.
#define _(msgid) ::dgettext(textDomain, msgid)
#define N_(msgid) msgid

// The form of a message that a count decides: "%s line", "%s lines".
inline const char *plural(const char *one, const char *many, std::size_t n)
{
    return ::dngettext(textDomain, one, many, static_cast<unsigned long>(n));
}

// The pattern with its %s filled from args in order, %N$s with the Nth
// (a translation may reorder), %% a percent sign. Every argument is text:
// a number is given as the program writes it.
std::string format(std::string_view pattern, const std::string_view *args, std::size_t count);
inline std::string format(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    return format(pattern, args.begin(), args.size());
}

// Messages in the language the environment asks for (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), from the catalogs installed beside the program. Only
// messages and character set follow the locale: numbers are read and written
// the same in every language.
void useUserLanguage();

#endif
