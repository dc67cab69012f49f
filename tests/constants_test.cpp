// The exported string constants, read directly by a host that links the library.

#include <gtest/gtest.h>

#include <string>

#include "constants.h"
#include "ttenums/ttenums.h"

namespace {

struct Constant {
    const std::string& object;
    const char* text;
};

TEST(Constants, HoldTheirTexts)
{
    using namespace ttservice;
#define ROW(name, text) {name, text},
    const Constant constants[] = {TTENUMS_CONSTANTS(ROW)};
#undef ROW
    EXPECT_EQ(std::size(constants), 49u);
    for (const Constant& c : constants)
        EXPECT_EQ(c.object, c.text);
}

} // namespace
