// Checks of single rows of the catalog and of facts about one type: where an
// entry stands, which values follow one another, which values are never
// registered, how many entries, values and empty labels a type has. Each
// catalog's suite runs its entry point once into the registry and checks its
// tables against what the registry received.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace rows {

using Entries = std::vector<tesvo::Entry>;

// Runs one entry point of a freshly loaded library once for the whole suite;
// the registry keeps what it received until the suite ends.
template <std::size_t EntryPointIndex>
class Catalog : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        library_ = new test::Library;
        recorder_ = new test::Recorder;
        library_->entry(test::entryPoints[EntryPointIndex])();
    }
    static void TearDownTestSuite()
    {
        delete recorder_;
        delete library_;
        recorder_ = nullptr;
        library_ = nullptr;
    }

private:
    static inline test::Library* library_ = nullptr;
    static inline test::Recorder* recorder_ = nullptr;
};

// The entries of one type, by its name without "ttservice::".
inline Entries of(const std::string& type)
{
    return tesvo::entries_of("ttservice::" + type);
}

inline std::string valuesText(const std::vector<int>& values)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? " " : "") << values[i];
    return out.str();
}

inline std::vector<int> valuesOf(const Entries& entries)
{
    std::vector<int> values;
    for (const tesvo::Entry& e : entries)
        values.push_back(e.value);
    return values;
}

// The entry at a 1-based position of its type.
struct Row {
    const char* type;
    int position;
    int value;
    const char* label;
};

inline void check(const Row& r)
{
    SCOPED_TRACE(testing::Message() << r.type << " #" << r.position << " " << r.value);
    const Entries e = of(r.type);
    ASSERT_GE(r.position, 1);
    ASSERT_LE(static_cast<std::size_t>(r.position), e.size());
    EXPECT_EQ(e[r.position - 1].value, r.value);
    EXPECT_EQ(e[r.position - 1].label, r.label);
}

// Values registered one directly after the other: from a 1-based position,
// or anywhere in the type (position 0).
struct Run {
    const char* type;
    int position;
    std::vector<int> values;
};

inline void check(const Run& r)
{
    SCOPED_TRACE(testing::Message() << r.type << " #" << r.position << ": " << valuesText(r.values));
    const std::vector<int> all = valuesOf(of(r.type));
    if (r.position > 0) {
        ASSERT_LE(r.position - 1 + r.values.size(), all.size());
        const std::vector<int> got(all.begin() + (r.position - 1),
                                   all.begin() + (r.position - 1 + r.values.size()));
        EXPECT_EQ(got, r.values);
    } else {
        EXPECT_NE(std::search(all.begin(), all.end(), r.values.begin(), r.values.end()), all.end())
            << "registered: " << valuesText(all);
    }
}

// Every value of a type from `first` to `last`, once each and ascending, and
// nothing else.
struct Range {
    const char* type;
    int first;
    int last;
};

inline void check(const Range& r)
{
    SCOPED_TRACE(r.type);
    std::vector<int> expected;
    for (int v = r.first; v <= r.last; ++v)
        expected.push_back(v);
    EXPECT_EQ(valuesOf(of(r.type)), expected);
}

// No value from `first` to `last` is registered for the type.
struct Gap {
    const char* type;
    int first;
    int last;
};

inline void check(const Gap& g)
{
    SCOPED_TRACE(testing::Message() << g.type << " " << g.first << ".." << g.last);
    EXPECT_FALSE(of(g.type).empty());
    for (const tesvo::Entry& e : of(g.type))
        EXPECT_FALSE(e.value >= g.first && e.value <= g.last) << e.value << " is registered";
}

// Entries, distinct values, and the number of registrations whose value is
// lower than the one before (-1: not checked).
struct Shape {
    const char* type;
    int entries;
    int distinct;
    int falls;
};

inline void check(const Shape& s)
{
    SCOPED_TRACE(s.type);
    const std::vector<int> values = valuesOf(of(s.type));
    EXPECT_EQ(values.size(), static_cast<std::size_t>(s.entries));
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), static_cast<std::size_t>(s.distinct));
    if (s.falls >= 0) {
        int falls = 0;
        for (std::size_t i = 1; i < values.size(); ++i)
            falls += values[i] < values[i - 1];
        EXPECT_EQ(falls, s.falls);
    }
}

// Exactly these registrations carry an empty label (in any order; a value
// listed twice stands for two such registrations).
struct EmptyLabels {
    const char* type;
    std::vector<int> values;
};

inline void check(const EmptyLabels& x)
{
    SCOPED_TRACE(x.type);
    std::vector<int> got;
    for (const tesvo::Entry& e : of(x.type))
        if (e.label.empty())
            got.push_back(e.value);
    std::vector<int> expected = x.values;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

// A value registered twice in a row, first with one label, then another.
struct Doubled {
    const char* type;
    int value;
    const char* first;
    const char* second;
};

inline void check(const Doubled& d)
{
    SCOPED_TRACE(testing::Message() << d.type << " " << d.value);
    const Entries e = of(d.type);
    auto at = std::find_if(e.begin(), e.end(), [&](const tesvo::Entry& x) { return x.value == d.value; });
    ASSERT_NE(at, e.end());
    ASSERT_NE(at + 1, e.end());
    EXPECT_EQ(at[0].label, d.first);
    EXPECT_EQ(at[1].value, d.value);
    EXPECT_EQ(at[1].label, d.second);
}

// The labelled entry with `value` in `type` has the same label as the one with
// `otherValue` in `otherType` (for a value registered twice, the first entry
// with a label).
struct SameLabel {
    const char* type;
    int value;
    const char* otherType;
    int otherValue;
};

// The first entry with `value` that has a label, else the first with it.
inline const tesvo::Entry* find(const Entries& e, int value)
{
    const tesvo::Entry* found = nullptr;
    for (const tesvo::Entry& x : e) {
        if (x.value != value)
            continue;
        if (!x.label.empty())
            return &x;
        if (!found)
            found = &x;
    }
    return found;
}

inline void check(const SameLabel& s)
{
    SCOPED_TRACE(testing::Message() << s.type << " " << s.value << " / " << s.otherType << " " << s.otherValue);
    const Entries a = of(s.type);
    const Entries b = of(s.otherType);
    const tesvo::Entry* x = find(a, s.value);
    const tesvo::Entry* y = find(b, s.otherValue);
    ASSERT_TRUE(x && y);
    EXPECT_FALSE(x->label.empty());
    EXPECT_EQ(x->label, y->label);
}

// The size of the label of the entry with `value` (see find()): bytes, and
// characters as UTF-8 counts them.
struct LabelSize {
    const char* type;
    int value;
    std::size_t bytes;
    std::size_t characters;
};

inline void check(const LabelSize& s)
{
    SCOPED_TRACE(testing::Message() << s.type << " " << s.value);
    const Entries e = of(s.type);
    const tesvo::Entry* x = find(e, s.value);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->label.size(), s.bytes);
    std::size_t characters = 0;
    for (unsigned char c : x->label)
        characters += (c & 0xC0) != 0x80;
    EXPECT_EQ(characters, s.characters);
}

// The label of the entry with `value` (see find()) holds these bytes.
struct Holds {
    const char* type;
    int value;
    const char* bytes;
};

inline void check(const Holds& h)
{
    SCOPED_TRACE(testing::Message() << h.type << " " << h.value);
    const Entries e = of(h.type);
    const tesvo::Entry* x = find(e, h.value);
    ASSERT_TRUE(x);
    EXPECT_NE(x->label.find(h.bytes), std::string::npos) << x->label;
}

// How many registrations of the type carry `value`.
struct Times {
    const char* type;
    int value;
    int times;
};

inline void check(const Times& t)
{
    SCOPED_TRACE(testing::Message() << t.type << " " << t.value);
    const Entries e = of(t.type);
    EXPECT_EQ(std::count_if(e.begin(), e.end(), [&](const tesvo::Entry& x) { return x.value == t.value; }),
              t.times);
}

template <typename Table>
void checkAll(const Table& table)
{
    for (const auto& row : table)
        check(row);
}

// Counts over every type of one entry point. Types whose labels are all
// empty are counted apart and left out of the counts of opening entries.
struct Profile {
    int emptyLabels;
    int typesWithoutLabels;
    int typesOpeningWithNone;       // -1 "无"
    int typesOpeningWithMinusOne;   // -1 with an empty label
    int typesOpeningWithZero;       // 0 with an empty label
    int typesNotAscending;          // some value lower than the one before
};

inline void check(const Profile& p)
{
    Profile got{};
    for (const std::string& type : tesvo::types()) {
        const Entries e = tesvo::entries_of(type);
        bool allEmpty = true;
        bool falls = false;
        for (std::size_t i = 0; i < e.size(); ++i) {
            got.emptyLabels += e[i].label.empty();
            allEmpty = allEmpty && e[i].label.empty();
            falls = falls || (i > 0 && e[i].value < e[i - 1].value);
        }
        got.typesNotAscending += falls;
        if (allEmpty) {
            ++got.typesWithoutLabels;
            continue;
        }
        got.typesOpeningWithNone += e[0].value == -1 && e[0].label == "无";
        got.typesOpeningWithMinusOne += e[0].value == -1 && e[0].label.empty();
        got.typesOpeningWithZero += e[0].value == 0 && e[0].label.empty();
    }
    EXPECT_EQ(got.emptyLabels, p.emptyLabels);
    EXPECT_EQ(got.typesWithoutLabels, p.typesWithoutLabels);
    EXPECT_EQ(got.typesOpeningWithNone, p.typesOpeningWithNone);
    EXPECT_EQ(got.typesOpeningWithMinusOne, p.typesOpeningWithMinusOne);
    EXPECT_EQ(got.typesOpeningWithZero, p.typesOpeningWithZero);
    EXPECT_EQ(got.typesNotAscending, p.typesNotAscending);
}

} // namespace rows
