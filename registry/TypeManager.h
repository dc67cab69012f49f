// The platform's type registry, as this library sees it: the process-wide
// instance and the one operation that records an enumeration entry.
// Only declared here; the registry library (tesvo) defines it.
#pragma once

#include <string>

#include "tesvo_export.h"

namespace ttservice {

class TESVO_EXPORT TypeManager {
public:
    // The process-wide registry.
    static TypeManager* instance();

    // Records one entry of the enumeration `typeName`. Both strings become
    // the registry's own.
    void registerEnum(std::string typeName, int value, std::string label);
};

} // namespace ttservice
