// How one catalog entry reaches the registry. Every registration function
// names its type once, in a function-local array `type`, and then is a
// straight list of `e(value, "label")` lines, where `e` is `entry<type>`.
#pragma once

namespace ttservice::catalog {

// Registers one entry of the type "ttservice::<type>": builds the label
// string, then the qualified type-name string, fetches the registry and
// hands both strings over by value.
void put(int value, const char* label, const char* type);

// One small function per type, so that each entry line carries only its
// value and label; the type name is supplied here. Kept out of line: the
// catalog's size is mostly its per-entry call sites. The argument is the
// address of a local array of a function with internal linkage, so every
// instantiation has internal linkage too, whatever the compiler: nothing of
// it is exported or can be interposed.
template <const char* Type>
[[gnu::noinline]] void entry(int value, const char* label)
{
    put(value, label, Type);
}

} // namespace ttservice::catalog
