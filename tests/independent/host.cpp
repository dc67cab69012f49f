// A host with its own registry library (named like the platform's) that
// loads the catalog at run time and checks what each entry point delivers.

#include <cstdio>

#include "../support.h"
#include "registry.h"

int main()
{
    using independent::received;
    int failed = 0, passed = 0;
    test::Library lib;
    for (const test::EntryPoint& ep : test::entryPoints) {
        received = {};
        const int result = lib.entry(ep)();
        const bool ok = result == 0 && received.entries == static_cast<std::size_t>(ep.entries)
                        && received.instanceCalls == received.entries && received.digest == ep.digest;
        const auto before = received.entries;
        const bool again = lib.entry(ep)() == 0 && received.entries == before;
        std::printf("%s: %zu entries, digest %s, second call %s\n", ep.name, received.entries,
                    received.digest == ep.digest ? "ok" : "WRONG", again ? "registers nothing" : "REGISTERED");
        (ok && again ? passed : failed)++;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
