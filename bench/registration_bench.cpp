// What the catalog costs a process: one fresh registration of each entry
// point and of the whole catalog, each set against a floor measured in the
// same iterations (the same strings built from a plain array and handed to
// the same registry the same way), and loading and unloading the library.
//
//   ttenums_bench [benchmark options]
//
// Registration times are taken by hand: the fresh load that each one needs
// (the once-flags are per load) and the registry reset are left out.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TypeManager.h"
#include "support.h"
#include "tesvo/store.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t entryPointCount = std::size(test::entryPoints);
constexpr double floorBudget = 1.2;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

struct Row {
    const char* type;
    int value;
    const char* label;
};

// The floor's plain array: what the registry receives from a first run of
// each entry point. The rows of entry point i are [first[i], first[i + 1]).
struct Catalog {
    Catalog()
    {
        for (std::size_t i = 0; i < entryPointCount; ++i) {
            first[i] = rows.size();
            for (const tesvo::Entry& e : test::share(test::entryPoints[i]))
                rows.push_back({e.type.c_str(), e.value, e.label.c_str()});
        }
        first[entryPointCount] = rows.size();
    }

    std::vector<Row> rows;
    std::size_t first[entryPointCount + 1] = {};
};

const Catalog& catalog()
{
    static const Catalog c;
    return c;
}

// The floor: per row, the label string, then the type-name string, then the
// registry, then registerEnum with both strings by value.
void registerRows(const Row* begin, const Row* end)
{
    for (const Row* r = begin; r != end; ++r) {
        std::string label(r->label);
        std::string type(r->type);
        ttservice::TypeManager::instance()->registerEnum(std::move(type), r->value, std::move(label));
    }
}

// Registration and floor time of the whole catalog over every run, for the
// closing line.
double fullRegistration = 0;
double fullFloor = 0;

// Entry points [from, to), in order, on a fresh load per iteration; then the
// floor for the rows they register.
void registration(benchmark::State& state, std::size_t from, std::size_t to)
{
    const Catalog& c = catalog();
    const Row* begin = c.rows.data() + c.first[from];
    const Row* end = c.rows.data() + c.first[to];
    const auto expected = static_cast<std::size_t>(end - begin);
    double registering = 0;
    double floor = 0;
    for (auto _ : state) {
        test::Library lib;
        std::vector<test::EntryFn> run;
        for (std::size_t i = from; i < to; ++i)
            run.push_back(lib.entry(test::entryPoints[i]));

        tesvo::reset();
        const Clock::time_point t0 = Clock::now();
        for (test::EntryFn fn : run)
            fn();
        const Clock::time_point t1 = Clock::now();
        if (tesvo::entries().size() != expected) {
            state.SkipWithError("the registry did not receive the whole share");
            break;
        }

        tesvo::reset();
        const Clock::time_point t2 = Clock::now();
        registerRows(begin, end);
        const Clock::time_point t3 = Clock::now();

        state.SetIterationTime(seconds(t1 - t0));
        registering += seconds(t1 - t0);
        floor += seconds(t3 - t2);
    }
    tesvo::reset();
    if (floor > 0) {
        state.counters["floor_us"] = benchmark::Counter(floor * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = registering / floor;
    }
    if (from == 0 && to == entryPointCount) {
        fullRegistration += registering;
        fullFloor += floor;
    }
}

void loadUnload(benchmark::State& state)
{
    double load = 0;
    double unload = 0;
    for (auto _ : state) {
        std::optional<test::Library> lib;
        const Clock::time_point t0 = Clock::now();
        lib.emplace();
        const Clock::time_point t1 = Clock::now();
        lib.reset();
        const Clock::time_point t2 = Clock::now();
        state.SetIterationTime(seconds(t2 - t0));
        load += seconds(t1 - t0);
        unload += seconds(t2 - t1);
    }
    state.counters["load_us"] = benchmark::Counter(load * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["unload_us"] = benchmark::Counter(unload * 1e6, benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    for (std::size_t i = 0; i < entryPointCount; ++i)
        benchmark::RegisterBenchmark((std::string("registration/") + test::entryPoints[i].name).c_str(),
                                     registration, i, i + 1)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("registration/all", registration, 0, entryPointCount)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("load_unload", loadUnload)->UseManualTime()->Unit(benchmark::kMicrosecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (fullFloor > 0) {
        const double ratio = fullRegistration / fullFloor;
        std::printf("full registration / floor: %.3f (budget %.1f): %s\n", ratio, floorBudget,
                    ratio <= floorBudget ? "within budget" : "OVER BUDGET");
    }
    return 0;
}
