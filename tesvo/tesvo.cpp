// The stand-in registry: one process-wide store that keeps every entry in the
// order it arrives. Not thread-safe: the catalog registers from one thread.

#include "TypeManager.h"
#include "tesvo/store.h"

#include <utility>

namespace tesvo {
namespace {

struct Store {
    std::vector<Entry> entries;
    std::size_t instanceCalls = 0;
    Hook hook;
};

Store& store()
{
    static Store s;
    return s;
}

} // namespace

const std::vector<Entry>& entries()
{
    return store().entries;
}

std::vector<std::string> types()
{
    std::vector<std::string> names;
    for (const Entry& e : store().entries) {
        bool seen = false;
        for (const std::string& n : names)
            seen = seen || n == e.type;
        if (!seen)
            names.push_back(e.type);
    }
    return names;
}

std::vector<Entry> entries_of(std::string_view type)
{
    std::vector<Entry> found;
    for (const Entry& e : store().entries)
        if (e.type == type)
            found.push_back(e);
    return found;
}

std::size_t instance_calls()
{
    return store().instanceCalls;
}

void set_hook(Hook hook)
{
    store().hook = std::move(hook);
}

void reset()
{
    store().entries.clear();
    store().instanceCalls = 0;
}

} // namespace tesvo

namespace ttservice {

TypeManager* TypeManager::instance()
{
    static TypeManager registry;
    tesvo::Store& s = tesvo::store();
    ++s.instanceCalls;
    if (s.hook)
        s.hook(tesvo::Call::instance, nullptr);
    return &registry;
}

void TypeManager::registerEnum(std::string typeName, int value, std::string label)
{
    tesvo::Entry entry{std::move(typeName), value, std::move(label)};
    tesvo::Store& s = tesvo::store();
    if (s.hook) {
        tesvo::Hook hook = s.hook; // the hook may replace itself
        hook(tesvo::Call::registerEnum, &entry);
    }
    s.entries.push_back(std::move(entry));
}

} // namespace ttservice
