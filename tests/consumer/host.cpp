// Runs the installed catalog into the registry the project links (the
// installed stand-in, or a registry of its own) and checks the totals, the
// second-call rule and one constant of each kind.

#include <cstdio>

#include "ttenums/ttenums.h"

#ifdef OWN_REGISTRY
#include "own_registry.h"
#else
#include "tesvo/store.h"
#endif

namespace {

struct Received {
    std::size_t entries, types, instanceCalls;
};

Received received()
{
#ifdef OWN_REGISTRY
    const own::Received r = own::received();
    return {r.entries, r.types, r.instanceCalls};
#else
    return {tesvo::entries().size(), tesvo::types().size(), tesvo::instance_calls()};
#endif
}

} // namespace

int main()
{
    int (*const entryPoints[])() = {ttservice::regist_Enums, ttservice::regist_ExtraEnums,
                                    ttservice::regist_BankEnums, ttservice::regist_ItsmEnums};
    int failed = 0;
    for (auto run : entryPoints)
        failed += run() != 0;
    const Received first = received();
    for (auto run : entryPoints)
        failed += run() != 0;
    const Received again = received();
    failed += first.entries != 5864 || first.types != 477 || again.entries != first.entries;
    failed += first.instanceCalls != first.entries || again.instanceCalls != first.instanceCalls;
    failed += ttservice::QV_BROKER_TYPE_GLOBALRISK_SGT != "11" || ttservice::QV_ITSM_ROLE != "qv_itsm_role";
    std::printf("%zu types, %zu entries; %s\n", first.types, first.entries, failed ? "FAILED" : "ok");
    return failed ? 1 : 0;
}
