// A host with its own registry library (named like the platform's) that
// loads the catalog at run time and checks what each entry point delivers.

#include <cstdio>

#include "../support.h"
#include "registry.h"

int main()
{
    using independent::received;
    int failed = 0, passed = 0;
    for (const test::EntryPoint& ep : test::entryPoints) {
        {
            // A first run delivers the whole share; a second call nothing.
            test::Library lib;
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
        {
            // The registry throws halfway: the exception reaches this host,
            // the entries before stay, and a later call registers nothing.
            test::Library lib;
            received = {};
            received.failAt = ep.entries / 2;
            bool threw = false;
            try {
                lib.entry(ep)();
            } catch (const std::runtime_error&) {
                threw = true;
            }
            const bool ok = threw && received.entries == received.failAt && lib.entry(ep)() == 0
                            && received.entries == received.failAt;
            std::printf("%s: registry fault at %zu %s\n", ep.name, received.failAt,
                        ok ? "reached the host, run stopped, flag stayed set" : "MISHANDLED");
            (ok ? passed : failed)++;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
