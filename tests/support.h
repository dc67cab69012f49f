// Shared test support: loading a fresh copy of the catalog library, the four
// entry points with what each must register, and a recorder of registry calls.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "digest.h"
#include "expected_catalog.h"
#include "tesvo/store.h"

namespace test {

using EntryFn = int (*)();

struct EntryPoint {
    const char* name;    // short name, for messages
    const char* symbol;  // the exported (mangled) name
    std::span<const TypeRow> types;
    std::uint64_t digest;
    int entries;
};

// How test names and messages show an entry point.
inline void PrintTo(const EntryPoint& ep, std::ostream* os)
{
    *os << ep.name;
}

inline const EntryPoint entryPoints[] = {
    {"regist_Enums", "_ZN9ttservice12regist_EnumsEv", coreTypes, coreDigest, coreEntries},
    {"regist_ExtraEnums", "_ZN9ttservice17regist_ExtraEnumsEv", extraTypes, extraDigest, extraEntries},
    {"regist_BankEnums", "_ZN9ttservice16regist_BankEnumsEv", bankTypes, bankDigest, bankEntries},
    {"regist_ItsmEnums", "_ZN9ttservice16regist_ItsmEnumsEv", itsmTypes, itsmDigest, itsmEntries},
};

// The digest of entries [from, to).
inline std::uint64_t digest(const std::vector<tesvo::Entry>& entries, std::size_t from = 0,
                            std::size_t to = SIZE_MAX)
{
    std::uint64_t h = digestStart;
    for (std::size_t i = from; i < entries.size() && i < to; ++i) {
        mixDigest(h, entries[i].type);
        mixDigest(h, std::to_string(entries[i].value));
        mixDigest(h, entries[i].label);
    }
    return h;
}

// A freshly loaded copy of the catalog library: its once-flags start at 0.
// The path is the built library unless TTENUMS_LIBRARY names another.
class Library {
public:
    Library()
    {
#ifdef _WIN32
        handle_ = LoadLibraryA(path());
#else
        handle_ = dlopen(path(), RTLD_NOW | RTLD_LOCAL);
#endif
        if (!handle_)
            throw std::runtime_error(std::string("cannot load ") + path());
    }
    ~Library()
    {
#ifdef _WIN32
        FreeLibrary(static_cast<HMODULE>(handle_));
#else
        dlclose(handle_);
#endif
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void* symbol(const char* name) const
    {
#ifdef _WIN32
        void* p = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
        void* p = dlsym(handle_, name);
#endif
        if (!p)
            throw std::runtime_error(std::string("missing symbol ") + name);
        return p;
    }
    EntryFn entry(const EntryPoint& ep) const { return reinterpret_cast<EntryFn>(symbol(ep.symbol)); }

    static const char* path()
    {
        const char* p = std::getenv("TTENUMS_LIBRARY");
        return p ? p : TTENUMS_LIBRARY_PATH;
    }

    // Whether the library is mapped in the process now, by whatever handle.
    static bool resident()
    {
#ifdef _WIN32
        return GetModuleHandleA(path()) != nullptr;
#else
        void* h = dlopen(path(), RTLD_NOW | RTLD_NOLOAD);
        if (h)
            dlclose(h);
        return h != nullptr;
#endif
    }

private:
    void* handle_ = nullptr;
};

// Records every registry call as 'I' (instance) or 'R' (registerEnum), and
// runs an optional action on each; removes its hook and clears the registry
// when done.
class Recorder {
public:
    using Action = std::function<void(tesvo::Call, const tesvo::Entry*)>;

    explicit Recorder(Action action = {}) : action_(std::move(action))
    {
        calls.reserve(2 * 6000); // recording allocates nothing during a run
        tesvo::reset();
        tesvo::set_hook([this](tesvo::Call c, const tesvo::Entry* e) {
            calls.push_back(c == tesvo::Call::instance ? 'I' : 'R');
            if (action_)
                action_(c, e);
        });
    }
    ~Recorder()
    {
        tesvo::set_hook({});
        tesvo::reset();
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void setAction(Action action) { action_ = std::move(action); }

    std::string calls;

private:
    Action action_;
};

// What a first run of each entry point registers, taken once from a fresh
// copy of the library and checked against the expected digests: the whole
// shares that runs cut short are compared with. Call it before a Recorder
// is set up (it uses one of its own).
inline const std::vector<tesvo::Entry>& share(const EntryPoint& ep)
{
    static const auto shares = [] {
        std::vector<std::vector<tesvo::Entry>> all;
        Library lib;
        Recorder rec;
        for (const EntryPoint& e : entryPoints) {
            tesvo::reset();
            lib.entry(e)();
            if (digest(tesvo::entries()) != e.digest)
                throw std::runtime_error(std::string(e.name) + " does not register its catalog");
            all.push_back(tesvo::entries());
        }
        return all;
    }();
    for (std::size_t i = 0; i < std::size(entryPoints); ++i)
        if (std::string_view(entryPoints[i].symbol) == ep.symbol)
            return shares[i];
    throw std::logic_error("unknown entry point");
}

// Whether the registry's entries from `from` on are exactly `expected`.
inline bool registeredFrom(std::size_t from, std::span<const tesvo::Entry> expected)
{
    const auto& all = tesvo::entries();
    return all.size() >= from && all.size() - from == expected.size()
           && std::equal(expected.begin(), expected.end(), all.begin() + from);
}

} // namespace test
