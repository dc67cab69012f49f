// What each entry point hands to the registry: the types in order, each
// type's entries, the whole sequence byte for byte, and the call pattern.

#include <gtest/gtest.h>

#include "support.h"

namespace {

using test::EntryPoint;
using test::Library;
using test::Recorder;

class CatalogTest : public ::testing::TestWithParam<EntryPoint> {};

TEST_P(CatalogTest, RegistersEveryTypeInOrderWithItsEntries)
{
    const EntryPoint& ep = GetParam();
    Library lib;
    Recorder rec;
    EXPECT_EQ(lib.entry(ep)(), 0);

    const auto& all = tesvo::entries();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(ep.entries));
    EXPECT_EQ(test::digest(all), ep.digest) << "some entry differs in type, value, label or order";

    // Each type arrives whole, in the listed order.
    std::size_t at = 0;
    for (const TypeRow& t : ep.types) {
        SCOPED_TRACE(t.type);
        ASSERT_LE(at + t.count, all.size());
        for (int i = 0; i < t.count; ++i)
            ASSERT_EQ(all[at + i].type, t.type) << "entry " << i;
        EXPECT_EQ(all[at].value, t.firstValue);
        EXPECT_EQ(all[at].label, t.firstLabel);
        EXPECT_EQ(all[at + t.count - 1].value, t.lastValue);
        EXPECT_EQ(all[at + t.count - 1].label, t.lastLabel);
        at += t.count;
    }
    EXPECT_EQ(at, all.size());
    EXPECT_EQ(tesvo::types().size(), ep.types.size()) << "a type name was registered twice";

    // instance() directly before every registerEnum.
    std::string expected;
    for (int i = 0; i < ep.entries; ++i)
        expected += "IR";
    EXPECT_EQ(rec.calls, expected);
}

TEST_P(CatalogTest, SecondCallRegistersNothing)
{
    const EntryPoint& ep = GetParam();
    Library lib;
    Recorder rec;
    lib.entry(ep)();
    rec.calls.clear();
    EXPECT_EQ(lib.entry(ep)(), 0);
    EXPECT_EQ(lib.entry(ep)(), 0);
    EXPECT_EQ(rec.calls, "");
    EXPECT_EQ(tesvo::entries().size(), static_cast<std::size_t>(ep.entries));
}

// Calling one entry point first neither sets nor tests the flags of the
// others: each of them still registers its whole share afterwards.
TEST_P(CatalogTest, OtherEntryPointsKeepTheirOwnFlags)
{
    const EntryPoint& first = GetParam();
    Library lib;
    Recorder rec;
    lib.entry(first)();
    for (const EntryPoint& other : test::entryPoints) {
        if (&other == &first || other.symbol == first.symbol)
            continue;
        SCOPED_TRACE(other.name);
        const std::size_t before = tesvo::entries().size();
        EXPECT_EQ(lib.entry(other)(), 0);
        EXPECT_EQ(tesvo::entries().size() - before, static_cast<std::size_t>(other.entries));
        EXPECT_EQ(test::digest(tesvo::entries(), before), other.digest);
    }
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, CatalogTest, ::testing::ValuesIn(test::entryPoints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Catalog, WholeCatalogHas477TypesAnd5864Entries)
{
    Library lib;
    Recorder rec;
    for (const EntryPoint& ep : test::entryPoints)
        lib.entry(ep)();
    EXPECT_EQ(tesvo::types().size(), 477u);
    EXPECT_EQ(tesvo::entries().size(), 5864u);
}

TEST(Catalog, EmptyLabelArrivesAsStringOfLengthZero)
{
    Library lib;
    Recorder rec;
    lib.entry(test::entryPoints[0])();
    const auto status = tesvo::entries_of("ttservice::EBROKER_LOGIN_STATUS");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.front().value, -1);
    EXPECT_EQ(status.front().label.size(), 0u);
}

} // namespace
