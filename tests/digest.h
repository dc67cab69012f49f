// The digest that tests compare registered sequences by: FNV-1a 64 over each
// string of an entry (type, decimal value, label), each followed by a NUL.
#pragma once

#include <cstdint>
#include <string_view>

namespace test {

inline constexpr std::uint64_t digestStart = 0xcbf29ce484222325u;

inline void mixDigest(std::uint64_t& h, std::string_view s)
{
    for (unsigned char c : s)
        h = (h ^ c) * 0x100000001b3u;
    h = (h ^ 0) * 0x100000001b3u;
}

} // namespace test
