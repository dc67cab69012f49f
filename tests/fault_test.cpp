// Faults and re-entry during a first run: exceptions from the registry reach
// the caller and leave the flag set, at every registration of every entry
// point; calls from inside the registry see the flag already set.

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <tuple>

#include "support.h"

namespace {

using test::EntryPoint;
using test::Library;
using test::Recorder;

struct RegistryFault : std::runtime_error {
    RegistryFault() : std::runtime_error("registry fault") {}
};

// A registry call that throws: which one, and how many registry calls the
// failing entry has made when it throws (instance() only, or both).
struct Fault {
    const char* name;
    tesvo::Call call;
    std::size_t callsOfFailingEntry;
};

void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.name << " throwing";
}

const Fault faults[] = {
    {"registerEnum", tesvo::Call::registerEnum, 2},
    {"instance", tesvo::Call::instance, 1},
};

class FaultSweep : public ::testing::TestWithParam<std::tuple<EntryPoint, Fault>> {};

// The registry throws at registration k of a first run, for every k in turn,
// each on a freshly loaded library: the exception reaches the caller, exactly
// the k entries before it are recorded and no registry call follows, a later
// call returns 0 and registers nothing, and each other entry point still
// registers its whole share.
TEST_P(FaultSweep, EachRegistrationThrowsInTurn)
{
    const EntryPoint& ep = std::get<0>(GetParam());
    const Fault& fault = std::get<1>(GetParam());
    const std::span<const tesvo::Entry> mine = test::share(ep);
    std::size_t runs = 0, survived = 0;
    for (std::size_t k = 0; k < mine.size() && !HasFailure(); ++k) {
        Library lib;
        const test::EntryFn fn = lib.entry(ep);
        std::size_t seen = 0;
        Recorder rec([&](tesvo::Call c, const tesvo::Entry*) {
            if (c == fault.call && seen++ == k)
                throw RegistryFault();
        });
        ++runs;
        EXPECT_THROW(fn(), RegistryFault) << "at " << k;
        EXPECT_EQ(rec.calls.size(), 2 * k + fault.callsOfFailingEntry) << "registry calls, fault at " << k;
        EXPECT_TRUE(test::registeredFrom(0, mine.first(k))) << "entries kept, fault at " << k;

        rec.calls.clear();
        EXPECT_EQ(fn(), 0) << "at " << k;
        EXPECT_EQ(rec.calls, "") << "a later call made registry calls, fault at " << k;

        for (const EntryPoint& other : test::entryPoints) {
            if (other.symbol == ep.symbol)
                continue;
            const std::size_t before = tesvo::entries().size();
            EXPECT_EQ(lib.entry(other)(), 0);
            EXPECT_TRUE(test::registeredFrom(before, test::share(other)))
                << other.name << " after a fault at " << k;
        }
        survived += !HasFailure();
    }
    std::printf("%s, %s throwing: %zu runs, %zu faults survived\n", ep.name, fault.name, runs, survived);
    RecordProperty("runs", static_cast<int>(runs));
    RecordProperty("survived", static_cast<int>(survived));
    EXPECT_EQ(runs, static_cast<std::size_t>(ep.entries));
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, FaultSweep,
                         ::testing::Combine(::testing::ValuesIn(test::entryPoints), ::testing::ValuesIn(faults)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class FaultTest : public ::testing::TestWithParam<EntryPoint> {};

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

// Every other entry point, called from inside the registry during the first
// run, runs in full there; the first run then completes.
TEST_P(FaultTest, OtherEntryPointCalledFromInsideTheRegistryRunsFully)
{
    const EntryPoint& ep = GetParam();
    for (const EntryPoint& other : test::entryPoints) {
        if (other.symbol == ep.symbol)
            continue;
        SCOPED_TRACE(other.name);
        Library lib;
        bool nested = false;
        Recorder rec([&](tesvo::Call c, const tesvo::Entry*) {
            if (c == tesvo::Call::registerEnum && !nested) {
                nested = true;
                EXPECT_EQ(lib.entry(other)(), 0);
            }
        });
        EXPECT_EQ(lib.entry(ep)(), 0);
        ASSERT_EQ(tesvo::entries().size(), static_cast<std::size_t>(ep.entries + other.entries));
        // The nested run's entries arrive before the first entry of the outer one.
        EXPECT_EQ(test::digest(tesvo::entries(), 0, other.entries), other.digest);
        EXPECT_EQ(test::digest(tesvo::entries(), other.entries), ep.digest);
    }
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, FaultTest, ::testing::ValuesIn(test::entryPoints),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
