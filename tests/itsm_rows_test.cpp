// Single rows of the service-management catalog (regist_ItsmEnums): the
// permission catalog's 991 entries in console-tree order with its values
// registered twice and its empty labels, workflows out of value order, menus
// and templates whose values follow no stride.

#include <map>

#include "rows.h"

namespace {

// Pins one registered catalog to expected figures, partly through constant tables handed to
// rows::checkAll and partly through tests that scan a type's entries in registration order. The
// scanning tests fetch the entries by type name through rows::of, check the size where they index
// or rely on it, then derive counts, steps and label sets. The tables overlap: one entry can stand
// as a row, inside a run and in a total, so a change to the catalog usually has to be carried into
// several of them. No test in the file hands a result to another.
class ItsmRows : public rows::Catalog<3> {};

// Each row gives type, position, value and label. Positions count from 1 within the type, not
// across the catalog: EQvSysStatusType holds 0, 1, 2, 3, 4 at its start, so value 4 stands at
// position 5. An entry inserted into a type shifts the position of every later row of that type.
const rows::Row entries[] = {
    // Workflows: the extra "风控员->平仓员" entries, 模版 beside 模板.
    {"WorkflowType", 14, 151, "风控员->平仓员"},
    {"WorkflowType", 20, 153, "风控员->平仓员"},
    {"WorkflowType", 38, 159, "风控员->平仓员"},
    {"WorkflowType", 9, 101, "独立投顾流程模版"},
    {"WorkflowType", 10, 103, "风控员->独立投顾流程模板"},
    // Approvals and templates.
    {"EQVRCApprovalType", 12, 60, "深港通账号"},
    {"EQVRCApprovalType", 13, 4, "全局风控"},
    {"EQVRCApprovalType", 33, 50, "机构风控"},
    {"EQvRcTemplateType", 23, 233, "期货外盘账号交易合规模板"},
    {"EQvRcTemplateType", 24, 235, "期货外盘账号资产比例模板"},
    {"EQvRcTemplateType", 25, 237, "IB账号交易合规模板"},
    {"EQvRcTemplateType", 26, 241, "IB账号资产比例模板"},
    // Console status, statistics and menus.
    {"EQvSysStatusType", 2, 1, "基础服务-核心服务"},
    {"EQvSysStatusType", 5, 4, "基础服务-任务服务"},
    {"EQvSysStatusType", 13, 13, "VaViziv状态"},
    {"EQvTradeStatisticsType", 11, 12, ""},
    {"EQvITSMMenu", 3, 259, "信用账号"},
    {"EQvITSMMenu", 31, 1306, "交易设置"},
    {"EQvITSMMenu", 32, 36, "机构管理"},
    // Reference data.
    {"EQvPbManagerType", 7, 6, "其他公司"},
    {"EQvOtherRightFileType", 5, 4, "恒生1.0"},
    // Permission catalog: the areas that open its sections.
    {"EQvITSMAuth", 2, 10003, "基础管理"},
    {"EQvITSMAuth", 3, 12177, "首页管理"},
    {"EQvITSMAuth", 161, 10006, "账号管理"},
    {"EQvITSMAuth", 649, 10013, "行情源管理"},
    {"EQvITSMAuth", 692, 10017, "全局风控管理"},
    {"EQvITSMAuth", 824, 10021, "数据管理"},
    {"EQvITSMAuth", 919, 10025, "系统监控"},
    {"EQvITSMAuth", 936, 10085, "系统设置"},
    {"EQvITSMAuth", 983, 10094, "分布式管理"},
    // ... the twelve account pages, each closed by "输入账号密码".
    {"EQvITSMAuth", 163, 10037, "期货账号"},
    {"EQvITSMAuth", 203, 15001, "输入账号密码"},
    {"EQvITSMAuth", 204, 10041, "证券账号"},
    {"EQvITSMAuth", 246, 15003, "输入账号密码"},
    {"EQvITSMAuth", 247, 10089, "信用账号"},
    {"EQvITSMAuth", 290, 15005, "输入账号密码"},
    {"EQvITSMAuth", 291, 10657, "股票期权账号"},
    {"EQvITSMAuth", 332, 15007, "输入账号密码"},
    {"EQvITSMAuth", 333, 10745, "沪港通账号"},
    {"EQvITSMAuth", 374, 15009, "输入账号密码"},
    {"EQvITSMAuth", 375, 11501, "深港通账号"},
    {"EQvITSMAuth", 416, 15011, "输入账号密码"},
    {"EQvITSMAuth", 417, 10871, "期货期权账号"},
    {"EQvITSMAuth", 456, 15013, "输入账号密码"},
    {"EQvITSMAuth", 457, 10953, "新三板账号"},
    {"EQvITSMAuth", 480, 10957, "创建股票期权账号"},
    {"EQvITSMAuth", 496, 15015, "输入账号密码"},
    {"EQvITSMAuth", 497, 12091, "贵金属账号"},
    {"EQvITSMAuth", 537, 15017, "输入账号密码"},
    {"EQvITSMAuth", 538, 12001, "IB外盘账号"},
    {"EQvITSMAuth", 572, 15019, "输入账号密码"},
    {"EQvITSMAuth", 573, 10817, "外盘期货账号"},
    {"EQvITSMAuth", 607, 15021, "输入账号密码"},
    {"EQvITSMAuth", 608, 13091, "银行间账号"},
    {"EQvITSMAuth", 648, 15023, "输入账号密码"},
    // ... values registered twice: first as an account page's query, then
    // as an approval detail; 12340 in two areas.
    {"EQvITSMAuth", 507, 11091, "查询"},
    {"EQvITSMAuth", 548, 11093, "查询"},
    {"EQvITSMAuth", 583, 11095, "查询"},
    {"EQvITSMAuth", 618, 11097, "查询"},
    {"EQvITSMAuth", 696, 11091, "产品风控审批详情"},
    {"EQvITSMAuth", 697, 11093, "期货账号风控审批详情"},
    {"EQvITSMAuth", 698, 11095, "股票账号风控审批详情"},
    {"EQvITSMAuth", 699, 11097, "信用账号风控审批详情"},
    {"EQvITSMAuth", 918, 12340, "柜台原始数据"},
    {"EQvITSMAuth", 962, 12340, "事前公平交易"},
    // ... the two empty labels and their neighbours.
    {"EQvITSMAuth", 678, 11223, "编辑"},
    {"EQvITSMAuth", 679, 11224, ""},
    {"EQvITSMAuth", 680, 11017, ""},
    {"EQvITSMAuth", 681, 11019, "添加"},
    {"EQvITSMAuth", 682, 11021, "编辑"},
    {"EQvITSMAuth", 683, 11023, "删除"},
    // ... labels of areas and pages standing at two values.
    {"EQvITSMAuth", 821, 13031, "分布式管理"},
    {"EQvITSMAuth", 872, 11035, "数据统计"},
    {"EQvITSMAuth", 917, 12339, "数据统计"},
    {"EQvITSMAuth", 943, 12397, "邮件设置"},
    {"EQvITSMAuth", 965, 10640, "邮件设置"},
};

TEST_F(ItsmRows, EntriesStandAtTheirPositionsWithTheirLabels)
{
    rows::checkAll(entries);
}

// A run names its starting position and the values that follow without a break. WorkflowType from
// 13 reads 109, 151, 111, which puts 151 at position 14, as the row table has it. Runs that touch
// a type's end also fix its length: EQvRcTemplateType from 23 lists eight values and so ends at
// position 30, the count given in the shapes.
const rows::Run runs[] = {
    {"WorkflowType", 1, {1, 3, 5, 7, 9, 11, 13, 15, 101}},
    {"WorkflowType", 13, {109, 151, 111}},
    {"WorkflowType", 43, {169, 173}},
    {"WorkflowType", 48, {181, 185}},
    {"EQVRCApprovalType", 12, {60, 4}},
    {"EQVRCApprovalType", 33, {50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
    {"EQvRcTemplateType", 1, {200, 201, 205, 206, 202, 203, 204, 210, 207, 208, 209, 211}},
    {"EQvRcTemplateType", 23, {233, 235, 237, 241, 243, 245, 247, 248}},
    {"EQvMarginFeeTemplatesType", 1, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {"EQvSysStatusType", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17, 19, 23, 25}},
    {"EQvTradeStatisticsType", 1, {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13}},
    {"EQvITSMMenu", 1, {17, 21, 259}},
    {"EQvITSMMenu", 31, {1306, 36, 2095}},
    {"EQvOtherRightFileType", 1, {0, 1, 2, 3, 4, 10000}},
    {"EQVPortStatusType", 1, {-1, 0, 1}},
    {"EQVStationRemindConditionType", 1, {-1, 0, 1}},
    {"EQvITSMAuth", 46, {12059, 12153, 12155, 12157}},
    {"EQvITSMAuth", 0, {11121, 11351, 11353, 11115, 11355}},
};

// First and last value are both part of the range: EQVBackupDBType 0 to 3 covers four values, the
// same four that the empty-label table lists.
const rows::Range ranges[] = {
    {"EQVBackupDBType", 0, 3},
    {"EQVBackupDBStatus", 0, 6},
    {"EQvPbManagerType", 0, 7},
    {"EQvCategoryUsedType", 0, 13},
};

// Values that must not occur, both bounds included. EQvOtherRightFileType steps from 4 straight to
// 10000 in its run, hence the gap 5 to 9999; EQvTradeStatisticsType steps from 7 to 10, hence 8 to
// 9.
const rows::Gap gaps[] = {
    {"WorkflowType", 171, 171},
    {"WorkflowType", 183, 183},
    {"EQVRCApprovalType", 24, 24},
    {"EQvRcTemplateType", 239, 239},
    {"EQvSysStatusType", 12, 12},
    {"EQvTradeStatisticsType", 8, 9},
    {"EQvUserInfoListQuery", 0, 0},
    {"EQvOtherRightFileType", 5, 9999},
};

TEST_F(ItsmRows, ValuesFollowOneAnotherAsListed)
{
    rows::checkAll(runs);
    rows::checkAll(ranges);
    rows::checkAll(gaps);
}

// Entries come first, then distinct values. The 991 permission entries hold 986 values because
// five values are registered twice; the other types listed here repeat none, so their two numbers
// agree.
const rows::Shape shapes[] = {
    {"WorkflowType", 53, 53, -1},
    {"EQVRCApprovalType", 42, 42, -1},
    {"EQvRcTemplateType", 30, 30, -1},
    {"EQvITSMMenu", 33, 33, -1},
    {"EQvITSMAuth", 991, 986, 181},
};

// Listed by value, not by position: 11224 and 11017 are the permission entries at positions 679
// and 680. For EQVBackupDBType the list covers the whole range 0 to 3, so none of those values has
// a label.
const rows::EmptyLabels empties[] = {
    {"EQvTradeStatisticsType", {12}},
    {"EQvPbManagerType", {7}},
    {"EQVBackupDBType", {0, 1, 2, 3}},
    {"EQVBackupDBStatus", {0, 1, 2, 3, 4, 5, 6}},
    {"EQVPortStatusType", {-1, 0, 1}},
    {"EQVStationRemindConditionType", {-1, 0, 1}},
    {"EQvITSMAuth", {11224, 11017}},
};

// These five pairs account for the whole difference between 991 entries and 986 values, so no
// other permission value can recur. A new duplicate needs a row here and a change to the shape
// above.
const rows::Times times[] = {
    {"EQvITSMAuth", 11091, 2},
    {"EQvITSMAuth", 11093, 2},
    {"EQvITSMAuth", 11095, 2},
    {"EQvITSMAuth", 11097, 2},
    {"EQvITSMAuth", 12340, 2},
};

// Each row pairs two values whose labels must be equal, without spelling the label out. Permission
// values 13031 and 10094, for instance, are the rows at positions 821 and 983, both labelled
// "分布式管理".
const rows::SameLabel sameLabels[] = {
    {"WorkflowType", 1, "WorkflowType", 101},
    {"WorkflowType", 3, "WorkflowType", 111},
    {"WorkflowType", 5, "WorkflowType", 121},
    {"WorkflowType", 7, "WorkflowType", 131},
    {"WorkflowType", 9, "WorkflowType", 141},
    {"WorkflowType", 11, "WorkflowType", 161},
    {"WorkflowType", 13, "WorkflowType", 173},
    {"WorkflowType", 15, "WorkflowType", 185},
    {"WorkflowType", 151, "WorkflowType", 157},
    {"EQvITSMAuth", 12081, "EQvITSMAuth", 12083},
    {"EQvITSMAuth", 12219, "EQvITSMAuth", 12221},
    {"EQvITSMAuth", 13031, "EQvITSMAuth", 10094},
    {"EQvITSMAuth", 12397, "EQvITSMAuth", 10640},
    {"EQvITSMAuth", 11035, "EQvITSMAuth", 12339},
    {"EQvITSMAuth", 10957, "EQvITSMAuth", 10697},
};

const rows::Holds holds[] = {
    {"WorkflowType", 107, "->"},
    {"EQvUserAuthType", 0, "server"},
    {"EQvLockVerboseType", 1, "ip"},
};

TEST_F(ItsmRows, CountsOfEntriesValuesAndEmptyLabels)
{
    rows::checkAll(shapes);
    rows::checkAll(empties);
    rows::checkAll(times);
    rows::checkAll(sameLabels);
    rows::checkAll(holds);
}

TEST_F(ItsmRows, WorkflowAndTemplateValues)
{
    const rows::Entries workflows = rows::of("WorkflowType");
    // The remainder has to be exactly 1, so a negative odd value would fail as well as an even
    // one, since C++ gives it a remainder of -1.
    for (const tesvo::Entry& e : workflows)
        EXPECT_EQ(e.value % 2, 1) << e.value;
    EXPECT_EQ(std::count_if(workflows.begin(), workflows.end(),
                            [](const tesvo::Entry& e) { return e.label == "风控员->平仓员"; }),
              5);
    for (const tesvo::Entry& e : rows::of("EQvRcTemplateType")) {
        EXPECT_GE(e.value, 200);
        EXPECT_LE(e.value, 248);
        // Between 212 and 246 only odd values may occur. 210 lies below that stretch and 248 above
        // it, so both pass although even, while 235 passes because it is odd.
        EXPECT_FALSE(e.value >= 212 && e.value <= 246 && e.value % 2 == 0) << e.value;
    }
    for (const tesvo::Entry& e : rows::of("EQvMarginFeeTemplatesType")) {
        const std::size_t at = e.label.find(" - ");
        EXPECT_NE(at, std::string::npos) << e.label;
        // The npos check before this one is needed: npos is the largest size_t, so a label without
        // the separator would pass a bare "greater than 0". Together they demand some text in
        // front of " - ".
        EXPECT_GT(at, 0u) << e.label;
    }
}

// Menus: the smallest value first, the largest last; no menu value is a
// permission value; 22 of the 33 menu labels also stand in the permission
// catalog.
TEST_F(ItsmRows, MenusStandApartFromThePermissionCatalog)
{
    const rows::Entries menu = rows::of("EQvITSMMenu");
    const rows::Entries auth = rows::of("EQvITSMAuth");
    // Stops the test on a wrong size, so that the iterators below never come from an empty menu,
    // where end() - 1 would be invalid.
    ASSERT_EQ(menu.size(), 33u);
    // On ties minmax_element returns the first smallest and the last largest element. The two
    // checks therefore hold exactly when no value is below the first entry's and none above the
    // last one's.
    const auto [lowest, highest] = std::minmax_element(
        menu.begin(), menu.end(), [](const tesvo::Entry& a, const tesvo::Entry& b) { return a.value < b.value; });
    EXPECT_EQ(lowest, menu.begin());
    EXPECT_EQ(highest, menu.end() - 1);
    std::set<int> authValues;
    std::set<std::string> authLabels;
    for (const tesvo::Entry& e : auth) {
        authValues.insert(e.value);
        authLabels.insert(e.label);
    }
    int shared = 0;
    for (const tesvo::Entry& e : menu) {
        EXPECT_EQ(authValues.count(e.value), 0u) << e.value;
        // Adds one per menu entry, not per distinct label, so a label standing twice in the menu
        // would count twice.
        shared += authLabels.count(e.label) > 0;
    }
    EXPECT_EQ(shared, 22);
}

// The permission catalog as a whole: where its values lie, how they step
// from one entry to the next, how often its short labels recur.
TEST_F(ItsmRows, PermissionCatalogProfile)
{
    const rows::Entries e = rows::of("EQvITSMAuth");
    ASSERT_EQ(e.size(), 991u);

    struct Band {
        int first, last, entries;
    };
    // Both ends of a band belong to it and the bands do not overlap, so no entry is counted twice.
    // The counts 448, 207, 247, 64, 8, 12 and 5 add up to 991.
    const Band bands[] = {{10001, 10999, 448}, {11001, 11999, 207}, {12001, 12703, 247}, {13005, 13999, 64},
                          {14005, 14382, 8},   {15001, 15023, 12},  {21345, 21352, 5}};
    int inBands = 0;
    for (const Band& b : bands) {
        SCOPED_TRACE(b.first);
        const auto n = std::count_if(e.begin(), e.end(),
                                     [&](const tesvo::Entry& x) { return x.value >= b.first && x.value <= b.last; });
        EXPECT_EQ(n, b.entries);
        inBands += static_cast<int>(n);
    }
    // With disjoint bands, a full total means that no permission value lies outside them.
    EXPECT_EQ(inBands, 991);

    int odd = 0, plusTwo = 0, plusOne = 0, rises = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        // Counted before the first entry is skipped: parity concerns all 991 entries, steps only
        // the 990 that have a predecessor.
        odd += e[i].value % 2 != 0;
        if (i == 0)
            continue;
        const int step = e[i].value - e[i - 1].value;
        plusTwo += step == 2;
        plusOne += step == 1;
        rises += step > 0;
    }
    EXPECT_EQ(odd, 874);
    EXPECT_EQ(plusTwo, 430);
    EXPECT_EQ(plusOne, 95);
    // Steps of 1 and 2 are among the rises: 430 + 95 = 525, which leaves 284 larger ones. The
    // other 181 of the 990 steps do not rise.
    EXPECT_EQ(rises, 809);

    std::map<std::string, int> labels;
    for (const tesvo::Entry& x : e)
        ++labels[x.label];
    // Has to precede the loop below, whose labels[label] inserts any label it does not find and
    // would enlarge the map. The empty label counts as one of the 421.
    EXPECT_EQ(labels.size(), 421u);
    const std::pair<const char*, int> recurring[] = {
        {"保存", 71}, {"删除", 29}, {"添加", 26}, {"列表详情", 22}, {"编辑", 21},
        {"设置", 16}, {"风控设置", 15}, {"查询", 15}, {"输入账号密码", 12}, {"", 2},
    };
    // A label that is absent yields 0 and fails its comparison instead of throwing.
    for (const auto& [label, n] : recurring)
        EXPECT_EQ(labels[label], n) << label;

    // Twelve "输入账号密码" entries, 15001, 15003, ... 15023 in page order.
    std::vector<int> passwords;
    for (const tesvo::Entry& x : e)
        if (x.label == "输入账号密码")
            passwords.push_back(x.value);
    std::vector<int> expected;
    for (int v = 15001; v <= 15023; v += 2)
        expected.push_back(v);
    // Comparing the vectors checks number, values and order at once: 15001 to 15023 in steps of 2
    // makes twelve.
    EXPECT_EQ(passwords, expected);

    // No label holds a blank, a full-width form (U+FF01 to U+FF5E) or an
    // ideographic comma or full stop.
    for (const tesvo::Entry& x : e) {
        // The searches work on UTF-8 bytes: E3 80 81 is the ideographic comma U+3001, E3 80 82 the
        // full stop U+3002.
        EXPECT_EQ(x.label.find(' '), std::string::npos) << x.value;
        EXPECT_EQ(x.label.find("\xE3\x80\x81"), std::string::npos) << x.value;
        EXPECT_EQ(x.label.find("\xE3\x80\x82"), std::string::npos) << x.value;
        // Written as i + 2 < size() because size() - 2 would wrap around for the two empty labels.
        for (std::size_t i = 0; i + 2 < x.label.size(); ++i) {
            const auto b0 = static_cast<unsigned char>(x.label[i]);
            const auto b1 = static_cast<unsigned char>(x.label[i + 1]);
            const auto b2 = static_cast<unsigned char>(x.label[i + 2]);
            // Joins the 4, 6 and 6 payload bits of a three-byte UTF-8 sequence: EF BC 81 gives
            // F000 + 0F00 + 01 = FF01. The result means something only if b0 is a lead byte of the
            // form 1110xxxx, which the next condition tests; continuation bytes never match it, so
            // advancing one byte at a time is harmless.
            const unsigned code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            if ((b0 & 0xF0u) == 0xE0u)
                EXPECT_FALSE(code >= 0xFF01 && code <= 0xFF5E) << x.value << " " << x.label;
        }
    }
}

// 12153 and 12155 carry labels of our own wording: the query and the save of
// a user's setting of one client feature, "查询用户" and "保存用户" followed by
// the same feature name, which no other pair of the page uses.
TEST_F(ItsmRows, UserSettingLabelsOfOurOwnWordingNameOneFeature)
{
    const rows::Entries e = rows::of("EQvITSMAuth");
    // Covers the highest index used below, 57 at most, before anything is read.
    ASSERT_GE(e.size(), 60u);
    // Indices here start at 0 while the tables count from 1: the run from position 46 opens with
    // 12059, so 12153 is at position 47, index 46.
    ASSERT_EQ(e[46].value, 12153);
    ASSERT_EQ(e[47].value, 12155);
    const std::string query = "查询用户";
    const std::string save = "保存用户";
    ASSERT_TRUE(e[46].label.starts_with(query)) << e[46].label;
    ASSERT_TRUE(e[47].label.starts_with(save)) << e[47].label;
    // Cutting by byte length is right only because the prefix was asserted first; on a label
    // shorter than the prefix substr would throw.
    const std::string feature = e[46].label.substr(query.size());
    EXPECT_FALSE(feature.empty());
    EXPECT_EQ(e[47].label.substr(save.size()), feature);
    EXPECT_EQ(feature.find(' '), std::string::npos);
    // The pairs that follow, 12157 to 12175, name other features.
    for (std::size_t i = 48; i < 58; i += 2) {
        SCOPED_TRACE(e[i].value);
        ASSERT_TRUE(e[i].label.starts_with(query)) << e[i].label;
        EXPECT_NE(e[i].label.substr(query.size()), feature);
    }
}

TEST_F(ItsmRows, CatalogProfile)
{
    // The figures are matched to the members of rows::Profile by position alone, so their order
    // matters.
    rows::check(rows::Profile{21, 4, 0, 0, 0, 5});
}

} // namespace
