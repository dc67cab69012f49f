// Faults and re-entry during a first run: exceptions from the registry reach
// the caller and leave the flag set; calls from inside the registry see the
// flag already set.

#include <gtest/gtest.h>

#include "support.h"

namespace {

using test::EntryPoint;
using test::Library;
using test::Recorder;

struct RegistryFault : std::runtime_error {
    RegistryFault() : std::runtime_error("registry fault") {}
};

class FaultTest : public ::testing::TestWithParam<EntryPoint> {};

// registerEnum throws at entry k: exactly the k entries before it stay, the
// exception reaches the caller, and a later call registers nothing.
TEST_P(FaultTest, RegisterEnumThrowingStopsTheRunAndLeavesTheFlagSet)
{
    const EntryPoint& ep = GetParam();
    for (const int k : {0, 1, ep.entries / 2, ep.entries - 1}) {
        SCOPED_TRACE(k);
        Library lib;
        int seen = 0;
        Recorder rec([&](tesvo::Call c, const tesvo::Entry*) {
            if (c == tesvo::Call::registerEnum && seen++ == k)
                throw RegistryFault();
        });
        EXPECT_THROW(lib.entry(ep)(), RegistryFault);
        EXPECT_EQ(tesvo::entries().size(), static_cast<std::size_t>(k));
        EXPECT_EQ(rec.calls.size(), static_cast<std::size_t>(2 * k + 2)) << "calls after the fault";

        rec.calls.clear();
        EXPECT_EQ(lib.entry(ep)(), 0);
        EXPECT_EQ(rec.calls, "");
        EXPECT_EQ(tesvo::entries().size(), static_cast<std::size_t>(k));
    }
}

TEST_P(FaultTest, InstanceThrowingStopsTheRunAndLeavesTheFlagSet)
{
    const EntryPoint& ep = GetParam();
    for (const int k : {0, ep.entries - 1}) {
        SCOPED_TRACE(k);
        Library lib;
        int seen = 0;
        Recorder rec([&](tesvo::Call c, const tesvo::Entry*) {
            if (c == tesvo::Call::instance && seen++ == k)
                throw RegistryFault();
        });
        EXPECT_THROW(lib.entry(ep)(), RegistryFault);
        EXPECT_EQ(tesvo::entries().size(), static_cast<std::size_t>(k));
        EXPECT_EQ(rec.calls.size(), static_cast<std::size_t>(2 * k + 1));
        rec.calls.clear();
        EXPECT_EQ(lib.entry(ep)(), 0);
        EXPECT_EQ(rec.calls, "");
    }
}

// A call of the same entry point from inside the registry during the first
// run returns 0 at once; the first run then completes.
TEST_P(FaultTest, ReentryDuringTheFirstRunReturnsAtOnce)
{
    const EntryPoint& ep = GetParam();
    Library lib;
    const test::EntryFn fn = lib.entry(ep);
    int nestedResult = -1;
    std::size_t nestedCalls = 0;
    bool nested = false;
    Recorder rec;
    rec.setAction([&](tesvo::Call c, const tesvo::Entry*) {
        if (c != tesvo::Call::registerEnum || nested)
            return;
        nested = true;
        const std::size_t before = rec.calls.size();
        nestedResult = fn();
        nestedCalls = rec.calls.size() - before;
    });
    EXPECT_EQ(fn(), 0);
    EXPECT_EQ(nestedResult, 0);
    EXPECT_EQ(nestedCalls, 0u);
    EXPECT_EQ(tesvo::entries().size(), static_cast<std::size_t>(ep.entries));
    EXPECT_EQ(test::digest(tesvo::entries()), ep.digest);
}

// Another entry point called from inside the registry runs in full.
TEST_P(FaultTest, OtherEntryPointCalledFromInsideTheRegistryRunsFully)
{
    const EntryPoint& ep = GetParam();
    const EntryPoint& other = &ep == &test::entryPoints[0] || ep.symbol == test::entryPoints[0].symbol
                                  ? test::entryPoints[1]
                                  : test::entryPoints[0];
    Library lib;
    bool nested = false;
    Recorder rec([&](tesvo::Call c, const tesvo::Entry*) {
        if (c == tesvo::Call::registerEnum && !nested) {
            nested = true;
            EXPECT_EQ(lib.entry(other)(), 0);
        }
    });
    EXPECT_EQ(lib.entry(ep)(), 0);
    EXPECT_EQ(tesvo::entries().size(), static_cast<std::size_t>(ep.entries + other.entries));
    // The nested run's entries arrive before the first entry of the outer one.
    EXPECT_EQ(test::digest(tesvo::entries(), 0, other.entries), other.digest);
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, FaultTest, ::testing::ValuesIn(test::entryPoints),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
