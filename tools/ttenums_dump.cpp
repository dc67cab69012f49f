// Runs the catalog's entry points into the registry and prints what the
// registry received: one line per entry (type, value, label, tab-separated),
// then a count per entry point.
//
//   ttenums_dump [core|extra|bank|itsm ...]   (default: all four, in that order)

#include <cstdio>
#include <cstring>
#include <string>

#include "tesvo/store.h"
#include "ttenums/ttenums.h"

namespace {

struct EntryPoint {
    const char* name;
    int (*run)();
};

const EntryPoint entryPoints[] = {
    {"core", ttservice::regist_Enums},
    {"extra", ttservice::regist_ExtraEnums},
    {"bank", ttservice::regist_BankEnums},
    {"itsm", ttservice::regist_ItsmEnums},
};

void runOne(const EntryPoint& ep, std::size_t& types, std::size_t& entries)
{
    const std::size_t before = tesvo::entries().size();
    const std::size_t typesBefore = tesvo::types().size();
    ep.run();
    const auto& all = tesvo::entries();
    for (std::size_t i = before; i < all.size(); ++i)
        std::printf("%s\t%d\t%s\n", all[i].type.c_str(), all[i].value, all[i].label.c_str());
    const std::size_t n = all.size() - before;
    const std::size_t t = tesvo::types().size() - typesBefore;
    std::fprintf(stderr, "%s: %zu types, %zu entries\n", ep.name, t, n);
    types += t;
    entries += n;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t types = 0, entries = 0;
    if (argc == 1) {
        for (const EntryPoint& ep : entryPoints)
            runOne(ep, types, entries);
    }
    for (int i = 1; i < argc; ++i) {
        const EntryPoint* found = nullptr;
        for (const EntryPoint& ep : entryPoints)
            if (std::strcmp(argv[i], ep.name) == 0)
                found = &ep;
        if (!found) {
            std::fprintf(stderr, "usage: %s [core|extra|bank|itsm ...]\n", argv[0]);
            return 2;
        }
        runOne(*found, types, entries);
    }
    std::fprintf(stderr, "total: %zu types, %zu entries\n", types, entries);
    return 0;
}
