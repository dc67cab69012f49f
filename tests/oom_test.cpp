// Memory exhausted while an entry's strings are built. This executable
// replaces the global operator new with one that can be told to fail at
// its n-th allocation from now, and that counts live allocations.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <span>

#include "support.h"

namespace {

std::atomic<long> allocations{0}; // made so far
std::atomic<long> live{0};        // made and not yet released
std::atomic<long> failAt{-1};     // allocation number that fails, or -1
std::atomic<bool> recording{false};
std::size_t recorded[8];          // sizes of the allocations made while recording
std::atomic<int> recordedCount{0};

} // namespace

void* operator new(std::size_t size)
{
    const long n = ++allocations;
    if (n == failAt)
        throw std::bad_alloc();
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    ++live;
    if (recording && recordedCount < 8)
        recorded[recordedCount++] = size;
    return p;
}

void operator delete(void* p) noexcept
{
    if (p) {
        --live;
        std::free(p);
    }
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

using test::Library;
using test::Recorder;

// The first entry of the service-management catalog has a long label and a
// long type name, so both strings allocate: the label's buffer comes first.
TEST(OutOfMemory, LabelIsBuiltBeforeTypeName)
{
    Library lib;
    Recorder rec([](tesvo::Call c, const tesvo::Entry*) {
        if (c == tesvo::Call::instance)
            recording = false;
    });
    recordedCount = 0;
    recording = true;
    lib.entry(test::entryPoints[3])();
    recording = false;
    ASSERT_EQ(recordedCount, 2);
    EXPECT_EQ(recorded[0], sizeof "独立投顾流程模版");
    EXPECT_EQ(recorded[1], sizeof "ttservice::WorkflowType");
}

// Ends a run at the instance() call of the entry under test when none of its
// allocations failed.
struct EntryBuilt {};

class OutOfMemorySweep : public ::testing::TestWithParam<test::EntryPoint> {};

// For every entry of the entry point, each allocation made while the entry's
// strings are built fails in turn, on a freshly loaded library: bad_alloc
// reaches the caller, no instance() call follows, everything allocated for
// the entry is released, and the entries before it stay registered. The run
// in which no allocation of the entry fails shows that all were tried.
TEST_P(OutOfMemorySweep, EachAllocationOfEachEntryFailsInTurn)
{
    const test::EntryPoint& ep = GetParam();
    // Taking the shares grows the registry's storage, so that it allocates
    // nothing while the catalog runs below.
    const std::span<const tesvo::Entry> mine = test::share(ep);
    std::size_t runs = 0, faults = 0, survived = 0;
    for (std::size_t k = 0; k < mine.size() && !HasFailure(); ++k) {
        for (long j = 1;; ++j) {
            Library lib;
            const test::EntryFn fn = lib.entry(ep);
            long liveAtArm = -1;
            std::size_t registered = 0;
            bool reachedInstance = false;
            auto arm = [&] {
                liveAtArm = live;
                failAt = allocations + j;
            };
            Recorder rec([&](tesvo::Call c, const tesvo::Entry*) {
                if (c == tesvo::Call::instance && registered == k) {
                    reachedInstance = true;
                    if (failAt != -1) {
                        failAt = -1;
                        throw EntryBuilt();
                    }
                }
                if (c == tesvo::Call::registerEnum && ++registered == k)
                    arm();
            });
            if (k == 0)
                arm();
            ++runs;
            bool threw = false;
            try {
                fn();
            } catch (const std::bad_alloc&) {
                threw = true;
            } catch (const EntryBuilt&) {
            }
            failAt = -1;
            const long liveAfter = live;
            if (!threw) {
                // The entry's strings took fewer than j allocations.
                EXPECT_TRUE(reachedInstance) << "entry " << k;
                EXPECT_GT(j, 1) << "entry " << k << ": every entry builds its type name on the heap";
                break;
            }
            ++faults;
            EXPECT_FALSE(reachedInstance) << "instance() was called, entry " << k << " allocation " << j;
            EXPECT_EQ(rec.calls.size(), 2 * k) << "entry " << k << " allocation " << j;
            EXPECT_TRUE(test::registeredFrom(0, mine.first(k))) << "entry " << k << " allocation " << j;
            EXPECT_EQ(liveAfter, liveAtArm) << "not released, entry " << k << " allocation " << j;
            ASSERT_LE(j, 2) << "entry " << k << ": an entry builds at most two strings";
            survived += !HasFailure();
        }
    }
    std::printf("%s: %zu entries, %zu runs, %zu allocation failures, %zu survived\n", ep.name, mine.size(), runs,
                faults, survived);
    RecordProperty("runs", static_cast<int>(runs));
    RecordProperty("faults", static_cast<int>(faults));
    RecordProperty("survived", static_cast<int>(survived));
    EXPECT_EQ(survived, faults);
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, OutOfMemorySweep, ::testing::ValuesIn(test::entryPoints),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
