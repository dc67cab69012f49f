// How one catalog entry reaches the registry. Every registration function
// is a straight list of `e(value, "label")` lines, where `e` is
// `entry<"TypeName">` for the function's type.
#pragma once

#include <cstddef>

namespace ttservice::catalog {

// Registers one entry of the type "ttservice::<type>": builds the label
// string, then the qualified type-name string, fetches the registry and
// hands both strings over by value.
void put(int value, const char* label, const char* type);

// A type name (without its namespace) usable as a template argument.
template <std::size_t N>
struct TypeName {
    char text[N];
    consteval TypeName(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = s[i];
    }
};

// One small function per type, so that each entry line carries only its
// value and label; the type name is supplied here. Kept out of line: the
// catalog's size is mostly its per-entry call sites.
template <TypeName Type>
[[gnu::noinline]] void entry(int value, const char* label)
{
    put(value, label, Type.text);
}

} // namespace ttservice::catalog
