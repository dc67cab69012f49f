// A registry of another make than tesvo's stand-in, for a host that brings
// its own: it keeps a running digest of what it receives and nothing else.

#include "TypeManager.h"
#include "registry.h"

#include <stdexcept>

namespace independent {

Received received;

} // namespace independent

namespace ttservice {

TypeManager* TypeManager::instance()
{
    ++independent::received.instanceCalls;
    return reinterpret_cast<TypeManager*>(&independent::received);
}

void TypeManager::registerEnum(std::string typeName, int value, std::string label)
{
    auto& r = *reinterpret_cast<independent::Received*>(this);
    if (r.entries == r.failAt)
        throw std::runtime_error("registry fault");
    auto mix = [&r](const std::string& s) {
        for (unsigned char c : s)
            r.digest = (r.digest ^ c) * 0x100000001b3u;
        r.digest = (r.digest ^ 0) * 0x100000001b3u;
    };
    mix(typeName);
    mix(std::to_string(value));
    mix(label);
    ++r.entries;
}

} // namespace ttservice
