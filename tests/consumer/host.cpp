// Runs the installed catalog into the installed stand-in registry and checks
// the totals, the second-call rule and one constant of each kind.

#include <cstdio>

#include "tesvo/store.h"
#include "ttenums/ttenums.h"

int main()
{
    int (*const entryPoints[])() = {ttservice::regist_Enums, ttservice::regist_ExtraEnums,
                                    ttservice::regist_BankEnums, ttservice::regist_ItsmEnums};
    int failed = 0;
    for (auto run : entryPoints)
        failed += run() != 0;
    const std::size_t entries = tesvo::entries().size(), types = tesvo::types().size();
    for (auto run : entryPoints)
        failed += run() != 0;
    failed += entries != 5864 || types != 477 || tesvo::entries().size() != entries;
    failed += tesvo::instance_calls() != entries;
    failed += ttservice::QV_BROKER_TYPE_GLOBALRISK_SGT != "11" || ttservice::QV_ITSM_ROLE != "qv_itsm_role";
    std::printf("%zu types, %zu entries; %s\n", types, entries, failed ? "FAILED" : "ok");
    return failed ? 1 : 0;
}
