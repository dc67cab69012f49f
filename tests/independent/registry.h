#pragma once

#include <cstdint>
#include <cstddef>

#include "../digest.h"
#include "tesvo_export.h"

namespace independent {

struct Received {
    std::uint64_t digest = test::digestStart;
    std::size_t entries = 0;
    std::size_t instanceCalls = 0;
    std::size_t failAt = SIZE_MAX; // registerEnum throws when this many entries have arrived
};

TESVO_EXPORT extern Received received;

} // namespace independent
