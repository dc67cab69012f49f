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
    test::mixDigest(r.digest, typeName);
    test::mixDigest(r.digest, std::to_string(value));
    test::mixDigest(r.digest, label);
    ++r.entries;
}

} // namespace ttservice
