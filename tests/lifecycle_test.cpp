// The library over its lifetime in a process: loaded and unloaded many
// times, and called from many threads once its first runs have returned.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <climits>
#include <cstdlib>
#endif

#include "constants.h"
#include "support.h"

namespace {

using test::EntryPoint;
using test::Library;
using test::Recorder;

struct Constant {
    std::string symbol; // the exported (mangled) name
    const char* text;
};

std::vector<Constant> constants()
{
    std::vector<Constant> all;
#define ROW(name, text) all.push_back({"_ZN9ttservice" + std::to_string(sizeof #name - 1) + #name "B5cxx11E", text});
    TTENUMS_CONSTANTS(ROW)
#undef ROW
    return all;
}

// The number of constants whose exported object does not hold its text.
int wrongConstants(const Library& lib, const std::vector<Constant>& all)
{
    int wrong = 0;
    for (const Constant& c : all)
        wrong += *static_cast<const std::string*>(lib.symbol(c.symbol.c_str())) != c.text;
    return wrong;
}

// Whether the library's file is mapped into the process.
bool mapped()
{
#ifdef __linux__
    char real[PATH_MAX];
    if (!realpath(Library::path(), real))
        return false;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.ends_with(std::string(" ") + real))
            return true;
    return false;
#else
    return Library::resident();
#endif
}

// Bytes of heap in use, where the C library tells (0 elsewhere).
std::size_t heapInUse()
{
#ifdef __GLIBC__
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// Each load starts with every flag at 0 and the constants in place, and
// registers nothing by itself; each unload takes the library out of the
// process and leaves nothing allocated behind.
TEST(Lifecycle, LoadAndUnloadHundredTimes)
{
    const std::vector<Constant> all = constants();
    ASSERT_EQ(all.size(), 49u);
    std::size_t catalog = 0;
    for (const EntryPoint& ep : test::entryPoints)
        catalog += test::share(ep).size();
    ASSERT_FALSE(Library::resident());

    constexpr int cycles = 100, warmUp = 10;
    std::size_t heapAfterWarmUp = 0;
    int clean = 0;
    for (int cycle = 0; cycle < cycles && !HasFailure(); ++cycle) {
        {
            Recorder rec;
            Library lib;
            EXPECT_EQ(rec.calls, "") << "loading made registry calls, cycle " << cycle;
            EXPECT_EQ(wrongConstants(lib, all), 0) << "right after load, cycle " << cycle;
            for (const EntryPoint& ep : test::entryPoints) {
                const std::size_t before = tesvo::entries().size();
                EXPECT_EQ(lib.entry(ep)(), 0);
                EXPECT_TRUE(test::registeredFrom(before, test::share(ep))) << ep.name << ", cycle " << cycle;
            }
            rec.calls.clear();
            for (const EntryPoint& ep : test::entryPoints)
                EXPECT_EQ(lib.entry(ep)(), 0);
            EXPECT_EQ(rec.calls, "") << "a second call made registry calls, cycle " << cycle;
            EXPECT_EQ(wrongConstants(lib, all), 0) << "after the calls, cycle " << cycle;
        }
        EXPECT_FALSE(Library::resident()) << "still loaded after unload, cycle " << cycle;
        EXPECT_FALSE(mapped()) << "still mapped after unload, cycle " << cycle;
        // The dynamic loader's own bookkeeping settles in the first cycles;
        // from then on a cycle that leaked would show as growth.
        if (cycle == warmUp)
            heapAfterWarmUp = heapInUse();
        if (cycle >= warmUp)
            EXPECT_EQ(heapInUse(), heapAfterWarmUp) << "heap in use grew by cycle " << cycle;
        clean += !HasFailure();
    }
    std::printf("%d load/unload cycles, %d clean: %zu entries registered and %zu constants read in each; "
                "heap in use %zu bytes after cycle %d and after each later one\n",
                cycles, clean, catalog, all.size(), heapAfterWarmUp, warmUp);
    EXPECT_EQ(clean, cycles);
}

// Once the first call of each entry point has returned, 16 threads calling
// every entry point at once get 0 and make no registry call.
TEST(Threads, CallsAfterTheFirstRunMakeNoRegistryCall)
{
    constexpr int threads = 16, rounds = 1000;
    Library lib;
    std::vector<test::EntryFn> fns;
    {
        Recorder rec;
        for (const EntryPoint& ep : test::entryPoints) {
            fns.push_back(lib.entry(ep));
            EXPECT_EQ(fns.back()(), 0);
        }
        ASSERT_EQ(tesvo::entries().size(), 5864u);
    }

    std::atomic<int> registryCalls{0}, nonZero{0};
    tesvo::set_hook([&](tesvo::Call, const tesvo::Entry*) { ++registryCalls; });
    std::latch start(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            start.arrive_and_wait();
            for (int r = 0; r < rounds; ++r)
                for (const test::EntryFn fn : fns)
                    nonZero += fn() != 0;
        });
    for (std::thread& t : pool)
        t.join();
    tesvo::set_hook({});

    EXPECT_EQ(nonZero, 0);
    EXPECT_EQ(registryCalls, 0);
    EXPECT_EQ(tesvo::instance_calls(), 0u);
    std::printf("%d threads x %d rounds x 4 entry points: %d registry calls\n", threads, rounds, registryCalls.load());
}

} // namespace
