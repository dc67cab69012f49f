// Single rows of the bank and OTC product catalog (regist_BankEnums): the
// types that open with -1 "无", labels with blanks, ASCII codes, slashes and
// full-width brackets, values that are codes rather than counts, gaps.

#include "rows.h"

namespace {

class BankRows : public rows::Catalog<2> {};

const rows::Row entries[] = {
    // Deposit terms: tenor code, one blank, unit word; notice-day codes.
    {"EYearLimitType", 13, 12, "11M 月"},
    {"EYearLimitType", 14, 13, "1Y 年"},
    {"EYearLimitType", 15, 14, "18M 月"},
    {"EYearLimitType", 24, 23, "10Y 年"},
    {"ENoticeDays", 2, 0, "1天"},
    {"ENoticeDays", 3, 1, "7天"},
    {"EDateDueType", 2, 0, "确定日期"},
    {"EDrawType", 3, 1, "确定日期"},
    // Interest and rates: square brackets, ASCII codes, full-width
    // parentheses, a lower-case f.
    {"EBaseRateType", 9, 7, "LIBOR[6个月]"},
    {"EBaseRateType", 15, 13, "SHIBOR[1年]30日均值"},
    {"EBaseRateType", 16, 14, "SHIBOR[1周]120日算术平均"},
    {"EBaseRateType", 17, 15, "SHIBOR[1年]10日均值"},
    {"EBaseRateType", 19, 17, "B_2W银行间7天回购[10日指数加权]"},
    {"EBaseRateType", 23, 21, "六个月以内[含6个月]贷款"},
    {"EPaymentFrequency", 5, 4, "2W 两周"},
    {"EInterestType", 2, 1, "复利（含利差）"},
    {"EInterestDays", 6, 4, "ACT/360F"},
    {"EInterestDays", 8, 6, "ACT/365F"},
    {"EInterestDays", 9, 7, "30/360"},
    {"EInterestDays", 10, 8, "实际天数/实际天数倒轧"},
    {"EInterestBenchmark", 5, 4, "实际/365f"},
    {"EInterestBenchmark", 6, 5, "实际/实际（债券）"},
    {"EInterestBenchmark", 7, 6, "30/360"},
    // OTC funds and plans: one label at -1 and 0, notes after one blank.
    {"EOTCFundConfirmType", 13, 12, "存款-交收确认"},
    {"EOTCBaseInfoType", 2, 0, "资管计划信息"},
    {"EOTCOrderStatus", 2, 0, "审批中"},
    {"EOTCAssetPlanType", 2, 1, "商业银行 不用"},
    {"EOTCAssetPlanType", 4, 3, "证券 不用"},
    {"EOTCMakeUpInvestType", 2, 2, "股权收益权类（带回购）"},
    {"EOTCMakeUpInvestType", 8, 8, "股权收益权类（非回购）"},
    // Bond tenders: an empty label of length zero, plus signs.
    {"ETenderPurchaseType", 2, 1, "一级分销"},
    {"ETenderPreMarket", 2, 1, "深交所"},
    {"ETenderPreMarket", 6, 5, "上交所+深交所+银行间"},
    {"ETenderMarket", 3, 1, "上海证券交易所"},
    // Interbank bonds: the same value, different kinds in the two types.
    {"EIbBondType", 5, 4, "金融债"},
    {"EIbBondType", 14, 13, "可转债"},
    {"EIbBondTypeDetail", 5, 4, "政策银行债"},
    {"EIbBondTypeDetail", 14, 13, "一般公司债"},
    {"EIbBondTypeDetail", 23, 22, "证监会主管ABS"},
    {"EIbBondTypeDetail", 30, 29, "可转债"},
};

TEST_F(BankRows, EntriesStandAtTheirPositionsWithTheirLabels)
{
    rows::checkAll(entries);
}

const rows::Run runs[] = {
    {"ENoticeDays", 1, {-1, 0, 1}},
    {"EInterestAdjustMethod", 1, {1, 2, 3}},
    {"EOTCFundConfirmType", 0, {15, 20}},
    {"EOTCFundConfirmType", 0, {36, 50, 51}},
    {"EOTCBaseInfoType", 1, {-1, 0, 1, 2, 3}},
    {"EOTCOrderStatus", 1, {-1, 0}},
    {"EOTCSubInvestType", 1, {8, 11, 13, 14, 15}},
    {"EOTCAssetPlanType", 0, {7, 21, 22}},
    {"ETenderPurchaseType", 1, {0, 1, 2}},
    {"EBondOtherProp", 1, {1, 2}},
    {"EIbBondRaiseType", 1, {0, 1}},
    {"EMutiOtcPositionType", 1, {1}},
};

const rows::Range ranges[] = {
    {"EYearLimitType", 0, 24},
    {"EBaseRateType", -1, 41},
    {"ETimeLimitOneYearType", 1, 2},
    {"EPaymentFrequency", 0, 7},
    {"EOTCMakeUpInvestType", 1, 10},
    {"EIbBondType", 0, 18},
    {"EIbBondTypeDetail", 0, 34},
    {"EQVIBankFrozenType", 0, 5},
};

TEST_F(BankRows, ValuesFollowOneAnotherAsListed)
{
    rows::checkAll(runs);
    rows::checkAll(ranges);
}

const rows::Gap gaps[] = {
    {"ENoticeDays", 7, 7},
    {"EDepositType", std::numeric_limits<int>::min(), -1},
    {"ERescission", std::numeric_limits<int>::min(), -1},
    {"EDepositBillState", std::numeric_limits<int>::min(), -1},
    {"EYearLimitType", std::numeric_limits<int>::min(), -1},
    {"ETimeLimitOneYearType", std::numeric_limits<int>::min(), 0},
    {"EBaseRateType", 42, std::numeric_limits<int>::max()},
    {"EInterestAdjustMethod", std::numeric_limits<int>::min(), 0},
    {"ECalculateInstitution", std::numeric_limits<int>::min(), -1},
    {"EOTCFundConfirmType", 16, 19},
    {"EOTCFundConfirmType", 37, 49},
    {"EOTCSubInvestType", 0, 7},
    {"EOTCSubInvestType", 9, 10},
    {"EOTCSubInvestType", 12, 12},
    {"EOTCMakeUpInvestType", 0, 0},
    {"EOTCAssetPlanType", 8, 20},
    {"ETenderPurchaseType", -1, -1},
    {"ETenderPreMarket", -1, -1},
    {"ETenderTarget", -1, -1},
    {"ETenderingType", -1, -1},
    {"EBondOtherProp", 0, 0},
    {"EIbBondRaiseType", -1, -1},
    {"EMutiOtcPositionType", 0, 0},
};

TEST_F(BankRows, GapsStayUnregistered)
{
    rows::checkAll(gaps);
}

const rows::EmptyLabels empties[] = {
    {"ETenderPurchaseType", {0}},
};

const rows::SameLabel sameLabels[] = {
    {"EDateDueType", 0, "EDrawType", 1},
    {"EPaymentFrequency", 7, "EYearLimitType", 0},
    {"EPaymentFrequency", 0, "EYearLimitType", 13},
    {"EInterestDays", 7, "EInterestBenchmark", 6},
    {"EOTCBaseInfoType", -1, "EOTCBaseInfoType", 0},
    {"EIbBondRaiseType", 0, "ETenderRaise", 0},
    {"EIbBondRaiseType", 1, "ETenderRaise", 1},
    {"EIbBondType", 0, "EIbBondTypeDetail", 0},
    {"EIbBondType", 2, "EIbBondTypeDetail", 2},
    {"EIbBondType", 3, "EIbBondTypeDetail", 3},
    {"EIbBondType", 9, "EIbBondTypeDetail", 19},
    {"EIbBondType", 10, "EIbBondTypeDetail", 20},
    {"EIbBondType", 11, "EIbBondTypeDetail", 21},
    {"EIbBondType", 13, "EIbBondTypeDetail", 29},
    {"EIbBondType", 14, "EIbBondTypeDetail", 30},
    {"EIbBondType", 15, "EIbBondTypeDetail", 31},
    {"EIbBondType", 16, "EIbBondTypeDetail", 32},
    {"EIbBondType", 17, "EIbBondTypeDetail", 33},
    {"EIbBondType", 18, "EIbBondTypeDetail", 34},
};

// Full-width parentheses (U+FF08, U+FF09), ASCII words and solidus.
const rows::Holds holds[] = {
    {"EOTCConfrimGenType", 0, "confirm"},
    {"EOTCConfrimGenType", 1, "confirm"},
    {"EInterestType", 1, "\xEF\xBC\x88"},
    {"EInterestType", 1, "\xEF\xBC\x89"},
    {"EInterestBenchmark", 5, "\xEF\xBC\x88"},
    {"EInterestBenchmark", 5, "\xEF\xBC\x89"},
    {"EOTCMakeUpInvestType", 2, "\xEF\xBC\x88"},
    {"EOTCMakeUpInvestType", 5, "\xEF\xBC\x89"},
    {"EOTCMakeUpInvestType", 7, "\xEF\xBC\x88"},
    {"EOTCMakeUpInvestType", 8, "\xEF\xBC\x89"},
    {"EInterestBenchmark", 4, "/365f"},
    {"EOTCSubInvestType", 8, "/"},
};

TEST_F(BankRows, EmptyAndRepeatedLabels)
{
    rows::checkAll(empties);
    rows::checkAll(sameLabels);
    rows::checkAll(holds);
}

// Exactly these 22 types open with -1 "无" (three bytes of UTF-8); every
// other type starts with an ordinary value or a state of its own.
TEST_F(BankRows, TypesOpeningWithNone)
{
    const std::set<std::string> expected = {
        "EDateDueType",       "EDrawLimitType",   "EAgreementTransferSave",    "EInterestTransferSave",
        "EDrawType",          "ENoticeDays",      "ERateType",                 "EBaseRateType",
        "EInterestCalMethod", "EInterestDays",    "EInterestRule",             "EPayCalMode",
        "EStartPayMode",      "EEndPayMode",      "EInterestDaysType",         "EFixedRateDateType",
        "EOTCBtnStatus",      "ETenderMarket",    "EOTCInvestTypeForInterest", "ETenderIssueType",
        "ETenderIssuer",      "ETenderRaise",
    };
    ASSERT_EQ(expected.size(), 22u);
    const std::string none = "\xE6\x97\xA0"; // 无
    std::set<std::string> opening;
    for (const std::string& type : tesvo::types()) {
        const tesvo::Entry first = tesvo::entries_of(type).front();
        if (first.value == -1 && first.label.starts_with(none)) {
            EXPECT_EQ(first.label, none) << type;
            opening.insert(type.substr(std::string("ttservice::").size()));
        }
    }
    EXPECT_EQ(opening, expected);
}

// Every bank type registers its values in ascending order, none twice.
TEST_F(BankRows, EveryTypeAscendsWithoutRepeatingAValue)
{
    for (const std::string& type : tesvo::types()) {
        SCOPED_TRACE(type);
        const rows::Entries e = tesvo::entries_of(type);
        for (std::size_t i = 1; i < e.size(); ++i)
            EXPECT_LT(e[i - 1].value, e[i].value) << "entry " << i + 1;
    }
}

// Tenors and payment periods: an ASCII code (a number and a unit letter),
// exactly one blank, then the Chinese word.
TEST_F(BankRows, PeriodLabelsPartCodeAndWordWithOneBlank)
{
    const std::pair<const char*, const char*> types[] = {{"EYearLimitType", "DMY"}, {"EPaymentFrequency", "DWMY"}};
    for (const auto& [type, units] : types) {
        for (const tesvo::Entry& e : rows::of(type)) {
            SCOPED_TRACE(testing::Message() << type << " " << e.value << " " << e.label);
            const std::size_t blank = e.label.find(' ');
            ASSERT_NE(blank, std::string::npos);
            EXPECT_EQ(e.label.find(' ', blank + 1), std::string::npos);
            ASSERT_GE(blank, 2u);
            for (std::size_t i = 0; i + 1 < blank; ++i)
                EXPECT_TRUE(e.label[i] >= '0' && e.label[i] <= '9');
            EXPECT_NE(std::string(units).find(e.label[blank - 1]), std::string::npos);
            ASSERT_GT(e.label.size(), blank + 1);
            EXPECT_GE(static_cast<unsigned char>(e.label[blank + 1]), 0x80);
        }
    }
}

TEST_F(BankRows, CatalogProfile)
{
    rows::check(rows::Profile{1, 0, 22, 0, 1, 0});
}

} // namespace
