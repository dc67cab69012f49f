// Memory exhausted while an entry's strings are built. This executable
// replaces the global operator new with one that can be told to fail at
// its n-th allocation from now, and that counts live allocations.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

// For entries of each entry point, each allocation made while the entry's
// strings are built fails in turn: bad_alloc reaches the caller, no
// instance() call follows, nothing of the entry stays allocated, and the
// entries before it stay registered.
TEST(OutOfMemory, EachAllocationOfAnEntryFailsCleanly)
{
    // Grow the registry's storage once, so that it allocates nothing while
    // the catalog runs below.
    {
        Library lib;
        Recorder rec;
        for (const auto& ep : test::entryPoints)
            lib.entry(ep)();
    }
    int faults = 0;
    for (const auto& ep : test::entryPoints) {
        for (const int k : {0, 1, ep.entries / 2, ep.entries - 1}) {
            for (long j = 1;; ++j) {
                SCOPED_TRACE(::testing::Message() << ep.name << " entry " << k << " allocation " << j);
                Library lib;
                long liveAtArm = -1;
                int registered = 0;
                bool reachedInstance = false;
                Recorder rec([&](tesvo::Call c, const tesvo::Entry*) {
                    if (c == tesvo::Call::instance && registered == k && !reachedInstance) {
                        reachedInstance = true;
                        failAt = -1;
                    }
                    if (c == tesvo::Call::registerEnum && ++registered == k) {
                        liveAtArm = live;
                        failAt = allocations + j;
                    }
                });
                if (k == 0) {
                    liveAtArm = live;
                    failAt = allocations + j;
                }
                bool threw = false;
                try {
                    lib.entry(ep)();
                } catch (const std::bad_alloc&) {
                    threw = true;
                }
                failAt = -1;
                if (!threw) {
                    // The entry's strings took fewer than j allocations.
                    EXPECT_TRUE(reachedInstance);
                    EXPECT_EQ(tesvo::entries().size(), static_cast<std::size_t>(ep.entries));
                    EXPECT_GT(j, 1) << "every entry builds its type name on the heap";
                    break;
                }
                ++faults;
                EXPECT_FALSE(reachedInstance) << "instance() was called";
                EXPECT_EQ(tesvo::entries().size(), static_cast<std::size_t>(k));
                EXPECT_EQ(rec.calls.size(), static_cast<std::size_t>(2 * k));
                EXPECT_EQ(live, liveAtArm) << "the entry's strings were not released";
                ASSERT_LE(j, 2) << "an entry builds at most two strings";
            }
        }
    }
    EXPECT_GT(faults, 16);
}

} // namespace
