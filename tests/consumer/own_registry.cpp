// A registry library of the host's own, in place of the platform's: the
// catalog reaches it through the two operations it calls, and it counts what
// arrives.

#include "own_registry.h"

#include <set>
#include <string>

namespace ttservice {

class OWN_REGISTRY_API TypeManager {
public:
    static TypeManager* instance();
    void registerEnum(std::string typeName, int value, std::string label);
};

} // namespace ttservice

namespace {

own::Received counts;
std::set<std::string> typeNames;
ttservice::TypeManager theRegistry;

} // namespace

ttservice::TypeManager* ttservice::TypeManager::instance()
{
    ++counts.instanceCalls;
    return &theRegistry;
}

void ttservice::TypeManager::registerEnum(std::string typeName, int, std::string)
{
    ++counts.entries;
    typeNames.insert(std::move(typeName));
}

own::Received own::received()
{
    own::Received r = counts;
    r.types = typeNames.size();
    return r;
}
