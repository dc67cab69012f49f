// Our stand-in for the platform's type registry: what it has received, and a
// hook that sees every call made to it. For hosts and tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tesvo_export.h"

namespace tesvo {

struct Entry {
    std::string type;
    int value;
    std::string label;

    bool operator==(const Entry&) const = default;
};

enum class Call { instance, registerEnum };

// Called at the start of every TypeManager::instance() (with no entry) and
// every registerEnum (with the entry about to be kept). It may throw, which
// the registry lets through (a throwing registerEnum keeps nothing), and it
// may call back into the catalog.
using Hook = std::function<void(Call, const Entry*)>;

// Every entry received, in the order received: duplicates, negative values
// and empty labels included.
TESVO_EXPORT const std::vector<Entry>& entries();

// The type names in the order first seen.
TESVO_EXPORT std::vector<std::string> types();

// One type's entries, in the order received.
TESVO_EXPORT std::vector<Entry> entries_of(std::string_view type);

// Number of TypeManager::instance() calls so far.
TESVO_EXPORT std::size_t instance_calls();

// Installs the hook (an empty one removes it).
TESVO_EXPORT void set_hook(Hook hook);

// Forgets all entries and counts; the hook stays.
TESVO_EXPORT void reset();

} // namespace tesvo
