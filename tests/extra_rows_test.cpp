// Single rows of the extended catalog (regist_ExtraEnums) where a
// transcription goes wrong most easily: block openers registered twice, values
// registered several times, entries out of order, gaps, labels with blanks,
// Greek letters, comparison signs, comments and full-width marks, empty labels.

#include "rows.h"

namespace {

// Checks the registered entries of the extended catalog in two ways. Most tests pass a table of
// literal facts to rows::checkAll, covering positions, sequences, absent numbers, counts,
// repetitions and the make-up of labels. The others fetch a type's entries with rows::of and test
// a rule that its labels or values follow, such as a fixed number of fields or a closing count.
// The tables overlap, and their numbers have to agree: a newly repeated value, for instance,
// changes the counts of its type as well as the list of repetitions.
class ExtraRows : public rows::Catalog<1> {};

// The columns are type, position counted from 1, value and label. The position is what separates
// entries of equal value: 1801 of EQVRcCategoryID stands at 256 without a label and at 257 with
// one, and 16 of EQvTradeLimitFlag recurs under different operations. It also records places where
// registration leaves numeric order, such as 7 at position 6 and 6 at position 7 in
// EQvGlobalRiskType. Inserting an entry shifts the later positions of its type, so the rows after
// it need adjusting together.
const rows::Row entries[] = {
    // Risk-control categories: the only registration lower than the one
    // before, empty closing and dividing rows, the extension rows.
    {"EQVRcCategoryID", 254, 1701, "所有沪港通股票"},
    {"EQVRcCategoryID", 255, 1901, "所有深港通股票"},
    {"EQVRcCategoryID", 256, 1801, ""},
    {"EQVRcCategoryID", 257, 1801, "贵金属现货"},
    {"EQVRcCategoryID", 340, 5500, ""},
    {"EQVRcCategoryID", 341, 5501, "场外开放式基金"},
    {"EQVRcCategoryID", 359, 59999, ""},
    {"EQVRcCategoryID", 365, 65000, ""},
    {"EQVRcCategoryID", 407, 81051, "东京证券交易所"},
    {"EQVRcCategoryID", 415, 90151, "IB芝加哥期货交易所"},
    {"EQVRcCategoryID", 417, 100001, "行业分类开始"},
    // Platform list: a divider as an ordinary entry, live twins with empty
    // labels after their simulated rows, a comment in a label.
    {"EQVPlatForm", 166, 10000, "岚柯高级行情"},
    {"EQVPlatForm", 167, 19999, "股票分界线"},
    {"EQVPlatForm", 168, 20001, "CTP期货实盘"},
    {"EQVPlatForm", 257, 11185, "风控总线模拟平台"},
    {"EQVPlatForm", 258, 10185, ""},
    {"EQVPlatForm", 259, 111046, "dkw深港通集中交易接口"},
    {"EQVPlatForm", 244, 150001, "场外托管平台 // 废弃不用"},
    {"EQVPlatForm", 252, 1110003, "银行间平台"},
    // Platform kinds and connections.
    {"EQVQueryMode", 5, 4, "只查深港通市场针对ggt"},
    {"EQVQueryMode", 6, 5, "只查沪港通市场针对ggt"},
    {"EQVPlatformType", 1, 0, "恒生"},
    {"EQVPlatformType", 2, 1, "金证"},
    {"EQVPlatformType", 3, 2, "顶点"},
    // Assets, scopes and rule states.
    {"EQVRCBrokerTypeTradeLimit", 13, 18, ""},
    {"EQVRCStatusType", 34, 33, "对手交易自卖自卖"},
    // Return codes: warning and prohibition of the same check.
    {"EQVRCReturnType", 16, 10016, "账号组对手交易自卖自卖警告"},
    {"EQVRCReturnType", 17, 11001, "数量合规禁止"},
    {"EQVRCReturnType", 32, 11016, "账号组对敲禁止"},
    {"EQVRCReturnType", 33, 11017, "账号组对手交易自卖自卖禁止"},
    // Order service: labels with comments after blanks; the four fields.
    {"EQueryBizMod", 1, 0, "包含撤单、废单 对于委托来说，是所有委托"},
    {"EQueryBizMod", 2, 1, "只有成交  对于委托来说，就是希望普通的委托查询，不包含撤单委托，如果柜台没有这种参数，那就是普通的查询委托"},
    {"EQVOrderServiceOrderType", 3, 1113, "单股、单账号、总资产、比例-0~1方式下单"},
    {"EQVOrderServiceOrderType", 4, 1123, "单股、单账号、可用、比例-0~1方式下单"},
    {"EQVOrderServiceOrderType", 5, 1201, "单股、账号组-无权重、普通、股/手 方式下单"},
    {"EQVOrderServiceOrderType", 11, 2203, "组合、账号组-无权重、普通、按账号可用 方式下单  只对股票篮子支持"},
    {"EQVOrderServiceOptType", 7, 6, "平多,优先平今"},
    {"EQVOrderServiceOptType", 25, 46, "组合平多,优先平今"},
    {"EHedgeOperate", 6, 4, "套利完成"},
    {"EItemProperty", 8, 7, "限制某列不得显示小于0的数值，如果小于0，则显示0，注意，这只影响显示，对实际的数据不做任何改动"},
    // Field catalog: doubled and empty openers, blanks between scope and
    // field, formula characters and Greek letters.
    {"EQVRcFieldID", 174, 4000, ""},
    {"EQVRcFieldID", 175, 4001, ""},
    {"EQVRcFieldID", 176, 4002, "动态权益"},
    {"EQVRcFieldID", 294, 16300, ""},
    {"EQVRcFieldID", 295, 16301, ""},
    {"EQVRcFieldID", 296, 16302, "总资产"},
    {"EQVRcFieldID", 298, 16400, ""},
    {"EQVRcFieldID", 286, 16001, "银行账号"},
    {"EQVRcFieldID", 299, 17001, "动态指标开始"},
    {"EQVRcFieldID", 255, 12007, "外盘账号 净资产"},
    {"EQVRcFieldID", 256, 11001, ""},
    {"EQVRcFieldID", 61, 71, "|认购期权多头标的市值*δ|"},
    {"EQVRcFieldID", 64, 74, "|认沽期权空头标的市值*δ|"},
    {"EQVRcFieldID", 102, 2017, "发行规模（张/股）"},
    {"EQVRcFieldID", 112, 2028, "年日均换手率*流通股本"},
    {"EQVRcFieldID", 140, 3027, "产品 外盘期货总权益"},
    {"EQVRcFieldID", 225, 8008, "$δ"},
    {"EQVRcFieldID", 227, 8010, "$ν"},
    {"EQVRcFieldID", 233, 8016, "Cash ν"},
    {"EQVRcFieldID", 234, 8017, "Cash θ"},
    {"EQVRcFieldID", 250, 12002, "外盘账号 动态权益"},
    {"EQVRcFieldID", 285, 15009, "期货期权账号 总资产"},
    {"EQVRcFieldID", 315, 19211, "max 市场当日交易量, 市场前N交易日量平均"},
    {"EQVRcFieldID", 91, 2006, "期货总持仓量"},
    // Dynamic and condition fields.
    {"EQVRcDynamicFieldID", 3, 1, "卖出"},
    {"EQvCategoryConditionFieldID", 22, 18002, "行权期限"},
    {"EQvCategoryConditionFieldID", 23, 3055, "近期披露净值"},
    {"EQvCategoryConditionFieldID", 7, 2006, "总市值（港币）"},
    {"EQvFieldType", 5, 4, "产品 - 计算指标需扫描产品数据"},
    // Trade-limit flags: one bit, several operations; hidden fields.
    {"EQvTradeLimitFlag", 5, 16, "买开"},
    {"EQvTradeLimitFlag", 23, 16, "确认买入"},
    {"EQvTradeLimitFlag", 29, 16, "质押入库"},
    {"EQvTradeLimitFlag", 33, 16, "贵金属开仓"},
    {"EQvTradeLimitFlag", 65, 16, "质押式融资回购"},
    {"EQvTradeLimitFlag", 71, 16, "报价回购取消预约"},
    {"EQvTradeLimitFlag", 98, 16, "询价成交询价申报"},
    {"EQvTradeLimitFlag", 139, 1073741824, "盘后定价卖出"},
    {"EQvTradeLimitFlag", 81, 16384, "协议回购意向申报"},
    {"EQvTradeLimitFlag", 82, 32768, "协议回购意向申报"},
    {"EQvTradeLimitFlag", 106, 134217728, "理财产品"},
    {"EQvTradeLimitFlag", 107, 268435456, "理财产品"},
    {"EQvTradeLimitFlag", 108, 536870912, "理财产品"},
    {"EQvHiddenFieldType", 1, 1, "全价价格（上交所固收平台）"},
    {"EQvHiddenFieldType", 4, 1, "意向申报（深交所上交所大宗）"},
    {"EQvHiddenFieldType", 8, 1, "托管场所（银行间交易）"},
    {"EQvHiddenFieldType", 30, 1, "银行账号（交易资金划转）"},
    {"EQvHiddenFieldType", 14, 64, "交易方式 - 二级交易（银行间交易）"},
    // Transfers and watch queries.
    {"EQVTRANSFERSTATUSTYPE", 8, 56, "已冲正"},
    {"EQVTRANSFERSTATUSTYPE", 9, 65, "待报"},
    {"EQVTRANSFERSTATUSTYPE", 12, 88, "待确认"},
    {"EQvQuickTradeType", 2, 0, "星空图"},
    {"EQvTaskOpRecordType", 2, 0, "改单"},
    // Rule settings: comparison signs outside ASCII, a label naming a
    // constant, markets out of order, ideographic and full-width commas.
    {"EQVRcLimitTypeEx", 2, 0, ">"},
    {"EQVRcLimitTypeEx", 4, 2, "≥"},
    {"EQVRcLimitTypeEx", 5, 3, "≤"},
    {"EQVRcLimitTypeEx", 6, 4, "!="},
    {"EQvRcAssetsPbfullMarket", 5, 5, "沪港通"},
    {"EQvRcAssetsPbfullMarket", 6, 4, "深港通"},
    {"EQVSingleRCBreak", 2, 1, "占比、倍数告警皆违规"},
    {"EQVSingleRCBreak", 3, 2, "占比不违规，倍数告警违规"},
    {"EQvRcOpCtrlType", 2, 0, "禁止操作（没选择范围允许操作）"},
    {"EQvRcOpCtrlType", 7, 5, "允许操作（没选择范围禁止操作）"},
    // Global risk and business numbering: the Shenzhen-Hong Kong connect.
    {"EQvGlobalRiskType", 6, 7, "全局沪港通风控"},
    {"EQvGlobalRiskType", 7, 6, "全局股票期权"},
    {"EQvGlobalRiskType", 10, 12, "全局ib风控"},
    {"EQvGlobalRiskType", 11, 11, "全局深港通风控"},
    {"EQvGlobalRiskType", 12, 13, ""},
    {"EQvAccountCategoryIndexType", 11, 13, "深港通"},
    {"EQvRcOperationLimitType", 8, 11, "深港通"},
    // Error codes: a long label with a full-width comma; out of order.
    {"EQVStkBrokerError", 31, 404, "委托失败特别的恒生系的所有委托失败都会到这个错误，包括未做指定"},
    {"EQVStkBrokerError", 45, 605, "银行不存在"},
    {"EQVStkBrokerError", 46, 604, "转帐失败"},
    {"EQvGgtOrderErr", 2, 1, "钱不够"},
    {"EQvGgtCancelErr", 2, 1, "找不到对应SYSId"},
    // Credit compacts, accounts and product rights.
    {"EQvOtherRightType", 16, 20001, "估值修正"},
    {"EQvAccountStatus", 5, 4, "被系统停用。如产品冻结，机构冻结等"},
    {"EQvAccountStatus", 6, 5, "被注销。如产品注销和机构注销导致的停用。"},
    {"EQvAccountStatus", 7, 6, "停用 账号适当性评级低"},
    {"EQvAccountStatus", 8, 7, "停用 账号适当性评级到期"},
    // Delay probes: each series ends with the number of points before it.
    {"EQvDelayTimeType", 3, 2, "send:task->algo"},
    {"EQvDelayTimeType", 5, 4, "algo->strategy"},
    {"EQvSubOrderDelayTimeType", 9, 8, "send:task->algo"},
    {"EQvSubOrderDelayTimeType", 11, 10, "algo->strategy"},
    {"EQvPushSubOrderDelayTimeType", 4, 3, "send:task->algo"},
    {"EQvPushSubOrderDelayTimeType", 6, 5, "algo->strategy"},
    {"EQvSendEmailType", 3, 2, "发送 写入redis"},
};

// Reads entries by place, so an exchange of two neighbours shows even when the type still holds
// the same values and labels. The return codes show why labels are pinned too: warning 10016 and
// prohibition 11017 name the same check, while 11016 names another, so adding 1000 to a warning
// does not always give its prohibition.
TEST_F(ExtraRows, EntriesStandAtTheirPositionsWithTheirLabels)
{
    rows::checkAll(entries);
}

// A second column of 0 leaves the place open and asks only that the values follow one another
// directly; any other number is the position of the first value. The run 59999 to 65000 of
// EQVRcCategoryID has seven values, which fits the rows that put 59999 at 359 and 65000 at 365.
// Several runs record a step back, such as 11185 before 10185, and must not be sorted. Nor can a
// flag list be continued by doubling: EQVRCHedgeFlagType ends in 7, which is 1 + 2 + 4, where 8
// might be expected.
const rows::Run runs[] = {
    {"EQVRcCategoryID", 0, {1701, 1901, 1801, 1801}},
    {"EQVRcCategoryID", 0, {10001, 20001, 40001, 50001, 59999, 60001, 61001, 62001, 63001, 64001, 65000, 70001}},
    {"EQVRcCategoryID", 0, {80501, 80601}},
    {"EQVRcCategoryID", 0, {81101, 81201}},
    {"EQVDynamicIndexType", 1, {1, 2, 4, 8}},
    {"EQVRcAssetFactorType", 1, {-1, 0, 1, 2, 3}},
    {"EQVPlatForm", 166, {10000, 19999, 20001}},
    {"EQVPlatForm", 0, {11185, 10185}},
    {"EQVPlatForm", 0, {111046, 110046}},
    {"EQVPlatForm", 0, {51059, 50059}},
    {"EQVPlatForm", 0, {11149, 10149}},
    {"EQVPlatForm", 0, {150012, 1110003, 121001}},
    {"EQVConnectStatusType", 1, {-1, 0, 1, 2, 3}},
    {"EQVRCBrokerTypeTradeLimit", 1, {0, 1, 3, 4, 5, 7, 9, 12, 14, 11, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    {"EQVAssetsCategoryType", 1, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    {"EQVRCHedgeFlagType", 1, {1, 2, 4, 7}},
    {"EQVRCRunningStatus", 1, {0, 100, 101, 102, 200, 300}},
    {"EQVRCReturnType", 1, {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011,
                            10012, 10013, 10014, 10015, 10016, 11001, 11002, 11003, 11004, 11005, 11006,
                            11007, 11008, 11009, 11010, 11011, 11012, 11013, 11014, 11015, 11016, 11017}},
    {"EQVRCAuctionDataIndex", 1, {0, 1, 2, 3, 4, 100, 101, 102, 103, 104, 105, 106, 200, 201, 202, 203,
                                  204, 205, 206, 207, 208, 209, 210, 211}},
    {"EQVCompactType", 1, {32, 48, 49}},
    {"EQVCompactStatus", 1, {32, 48, 49, 50, 51, 52, 53, 54}},
    {"EQVCompactChangeType", 1, {32, 48, 49, 50, 51, 52, 53, 54}},
    {"EHedgeOperate", 1, {-1, 0, 1, 2, 3, 4, 5, 6}},
    {"EQVOrderServiceOrderType", 6, {1202, 1213, 1223, 2201}},
    {"EQVOrderOperationType", 1, {-1, 0, 1, 2, 3, 4, 5}},
    {"EQVCommandFrozenCheckOption", 1, {1, 2}},
    {"EQVDebugId", 1, {0, 130}},
    {"EXOtherRightCorrectType", 1, {1, 2}},
    {"EQVRcFieldID", 0, {12007, 11001}},
    {"EQVRcFieldID", 0, {11501, 11501, 13001}},
    {"EQVRcDynamicFieldID", 1, {-1, 0, 1, 2, 3, 4, 5, 6, 7}},
    {"EQvCategoryConditionFieldID", 0, {18002, 3055}},
    {"EQvTradeWayType", 1, {1, 2, 1073741824}},
    {"EQvTradeWayLimit", 1, {1, 2, 4, 8, 16}},
    {"EQvMarketTradeFlag", 1, {1, 2}},
    {"EQVSortDirection", 1, {48, 49}},
    {"EQvBlockPriceType", 1, {49, 50}},
    {"EQVTRANSFERSTATUSTYPE", 0, {56, 65, 80, 81, 88}},
    {"EQVWatchQueryType", 1, {-1, 1, 2, 3, 4, 5, 6, 7}},
    {"EQvBizFlag", 1, {1, 2, 15, 18, 56, 57, 73, 74, 75, 81, 82, 83, 84}},
    {"EQVRcLimitTypeEx", 1, {-1, 0, 1, 2, 3, 4, 5}},
    {"EQvRcAssetsPbfullMarket", 5, {5, 4}},
    {"EQvGlobalRiskType", 1, {1, 2, 3, 4, 5, 7, 6, 8, 9, 12, 11, 13, 14, 15, 16, 17, 18}},
    {"EQVStkBrokerError", 0, {603, 605, 604, 701}},
    {"EQVRealStatus", 1, {48, 50, 52}},
    {"EQVSellSecutitesFlag", 1, {0, 1}},
    {"EQvOtherRightType", 15, {14, 20001, 10001}},
    {"EQvCloudDataType", 1, {-1, 0, 1, 2}},
};

// First and last value of an unbroken rise by one, both included. EQvFieldType from 0 to 6 makes
// seven entries with value v at position v + 1, which agrees with the row that puts 4 at position
// 5.
const rows::Range ranges[] = {
    {"EQVQueryMode", 0, 5},
    {"EQVClientServerStatus", 0, 1},
    {"EQVQuoterServerType", 0, 1},
    {"EQVQuoterServerStatus", 0, 1},
    {"EQVAssetsRcType", 0, 3},
    {"EQVRCStatusType", 0, 37},
    {"EQVCrdtrateKind", 49, 52},
    {"EQVClearFlag", 49, 51},
    {"EQVOrderTagProperty", 0, 1},
    {"EAdSpace", 1, 3},
    {"EItemProperty", 0, 14},
    {"EQvFieldType", 0, 6},
    {"EQVTimeStatus", 0, 2},
    {"EQvStopLossCategory", 0, 7},
    {"EQvRiskCheckLayer", 1, 3},
    {"EQvKlineDataStatus", 0, 3},
};

// Runs and ranges state the same kind of fact, so a type that gains a jump moves from the second
// table to the first without a change here.
TEST_F(ExtraRows, ValuesFollowOneAnotherAsListed)
{
    rows::checkAll(runs);
    rows::checkAll(ranges);
}

// Both ends are included. The lowest int as a lower end leaves that side open: EQvQvErrorType may
// hold nothing below 10000, negative numbers included. Paired gaps guard types registered by
// character code: in EQVRealStatus the values are 48, 50 and 52, the ASCII codes of 0, 2 and 4, so
// 0 to 2 and 4 must be absent as plain numbers, and so must 49 and 51 between the codes. Filling a
// number inside a gap calls for splitting the row in two.
const rows::Gap gaps[] = {
    {"EQVRcCategoryID", 2, 1000},
    {"EQVRcCategoryID", 20002, 40000},
    {"EQVRcCategoryID", 80502, 80600},
    {"EQVRcCategoryID", 81102, 81200},
    {"EQVPlatForm", 21026, 21026},
    {"EQVAssetsCategoryType", 10, 10},
    {"EQVAssetsType", 0, 0},
    {"EQVRCReturnType", 10017, 11000},
    {"EQVCrdtrateKind", 48, 48},
    {"EQVClearFlag", 48, 48},
    {"EQVOrderServiceOptType", 10, 22},
    {"EQVOrderServiceOptType", 35, 39},
    {"EQVOrderServiceOptType", 41, 42},
    {"EQVOrderServiceOptType", 44, 45},
    {"EQVOrderServiceOptType", 60, 1090},
    {"EQVCounterPartyBusinessType", 0, 0},
    {"EDurationType", 0, 0},
    {"EXOtherRightCorrectType", 0, 0},
    {"EAdSpace", 0, 0},
    {"EQVRcFieldID", 38, 38},
    {"EQVRcFieldID", 51, 59},
    {"EQVRcFieldID", 69, 69},
    {"EQVRcFieldID", 79, 79},
    {"EQVRcFieldID", 83, 89},
    {"EQVRcFieldID", 2018, 2018},
    {"EQvCategoryConditionFieldID", 2906, 2907},
    {"EQvMarketTradeFlag", 0, 0},
    {"EQVSortDirection", 0, 1},
    {"EQvBlockPriceType", 48, 48},
    {"EQVTRANSFERSTATUSTYPE", 54, 54},
    {"EQVTRANSFERSTATUSTYPE", 57, 57},
    {"EQVWatchQueryType", 0, 0},
    {"EQvRiskCheckLayer", 0, 0},
    {"EQvGlobalRiskType", 0, 0},
    {"EQvGlobalRiskType", 10, 10},
    {"EQvRcOperationLimitType", 2, 2},
    {"EQvRcOperationLimitType", 6, 6},
    {"EQvRcOperationLimitType", 8, 8},
    {"EQvRcOperationLimitType", 10, 10},
    {"EQvRcOperationLimitType", 13, 13},
    {"EQvAccountCategoryIndexType", 0, 0},
    {"EQvAccountCategoryIndexType", 4, 4},
    {"EQvAccountCategoryIndexType", 10, 10},
    {"EQVStkBrokerError", 112, 300},
    {"EQvQvErrorType", std::numeric_limits<int>::min(), 9999},
    {"EQvQvErrorType", 10008, 19999},
    {"EQVSubjectsStatus", 0, 2},
    {"EQVSubjectsStatus", 4, 4},
    {"EQVSpecialAssure", 0, 2},
    {"EQVSpecialAssure", 4, 4},
    {"EQVSMTQueryMode", 0, 2},
    {"EQVSMTQueryMode", 4, 4},
    {"EQVRealStatus", 0, 2},
    {"EQVRealStatus", 4, 4},
    {"EQVRealStatus", 49, 49},
    {"EQVRealStatus", 51, 51},
    {"EQVSloTypeQueryMode", 0, 2},
    {"EQVSloTypeQueryMode", 4, 4},
};

// Absence needs a table of its own: the rows and open-placed runs would still hold if a type
// gained an extra number somewhere else.
TEST_F(ExtraRows, GapsStayUnregistered)
{
    rows::checkAll(gaps);
}

// The numbers are entries, different values, and steps to a lower value. EQVRcCategoryID has 432
// entries for 422 values, and its single step back is from 1901 to 1801. EQvHiddenFieldType starts
// again at 1 at positions 4, 8 and 30, which makes its three steps back. The -1 for EQVPlatForm
// cannot be a number of steps, so do not read it as one. Equal neighbours do not count as a step
// back.
const rows::Shape shapes[] = {
    {"EQVRcCategoryID", 432, 422, 1},
    {"EQVPlatForm", 271, 270, -1},
    {"EQVRCBrokerTypeTradeLimit", 19, 19, 1},
    {"EQVOrderServiceOptType", 40, 40, 0},
    {"EQVOrderServiceOrderType", 14, 14, 0},
    {"EQVRcFieldID", 327, 322, 1},
    {"EQvCategoryConditionFieldID", 29, 28, 1},
    {"EQvTradeLimitFlag", 146, 31, 14},
    {"EQvHiddenFieldType", 32, 22, 3},
    {"EQvRcAssetsPbfullMarket", 6, 6, 1},
    {"EQvGlobalRiskType", 17, 17, 2},
    {"EQvRcOperationLimitType", 20, 20, 0},
    {"EQvAccountCategoryIndexType", 13, 13, 0},
    {"EQVStkBrokerError", 49, 49, 1},
    {"EQvQvErrorType", 54, 54, 0},
    {"EQvOtherRightType", 17, 17, 1},
};

// Names values that have an entry without text, whether or not another entry of the same value is
// labelled: 1801 of EQVRcCategoryID appears here and again, with both its labels, in the next
// table. For that type the openers of blocks come first and the dividing and closing numbers after
// them, so the list is not in numeric order.
const rows::EmptyLabels empties[] = {
    {"EQVRcCategoryID", {1001, 1501, 1801, 2001, 3001, 4001, 5000, 5601, 80001, 90001, 5500, 1231, 1508,
                         1808, 2352, 2501, 4999, 5099, 5600, 5700, 59999, 65000, 81201, 90201, 129999,
                         130999, 131999}},
    {"EQVPlatForm", {121002, 121003, 121004, 10185, 110046, 50059, 10149}},
    {"EQVConnectStatusType", {-1}},
    {"EQVRCBrokerTypeTradeLimit", {18}},
    {"EQVRCHedgeFlagType", {1, 2, 4, 7}},
    {"EQVAssetsRcType", {0, 1, 2, 3}},
    {"EQVRCGROUPMODE", {-1}},
    {"EHedgeOperate", {-1, 0, 1, 2, 3}},
    {"EQVOrderTagProperty", {0, 1}},
    {"EQVCommandFrozenCheckOption", {1, 2}},
    {"EQVOrderOperationType", {-1}},
    {"EQVDebugId", {0, 130}},
    {"EQVRcFieldID", {1, 1001, 2001, 3001, 11501, 5001, 6001, 7001, 8001, 9001, 10001, 11001, 12001, 13001,
                      14001, 15001, 4000, 4001, 16300, 16301, 16400}},
    {"EQVRcDynamicFieldID", {-1, 0}},
    {"EQvCategoryConditionFieldID", {2001}},
    {"EQVTimeStatus", {0, 1, 2}},
    {"EQvMarketTradeFlag", {1, 2}},
    {"EQvQuickTradeType", {-1}},
    {"EQvTaskOpRecordType", {-1}},
    {"EQVRcLimitTypeEx", {-1}},
    {"EQvRcControlLevelType", {-1}},
    {"EQVRcFrozenIndexDirection", {0}},
    {"EQVRcDiffType", {0}},
    {"EQVRcOrderDirection", {0}},
    {"EQvRcAssetsPbfullMarket", {0}},
    {"EQvGlobalRiskType", {13}},
    {"EQvKlineDataStatus", {0, 1, 2, 3}},
    {"EQvCloudDataType", {-1}},
};

// The counts cover stretches that no row names. An entry lost there would leave the rows before it
// intact, but not the total.
TEST_F(ExtraRows, CountsOfEntriesValuesAndEmptyLabels)
{
    rows::checkAll(shapes);
    rows::checkAll(empties);
}

// First label, then second, in order of registration. Sixteen of the pairs are an empty opener
// followed by the first real entry; 20026 of EQVPlatForm is the exception, with two different
// texts. The table agrees with the counts above: ten rows for EQVRcCategoryID (432 less 422), one
// for EQVPlatForm (271 less 270), five for EQVRcFieldID (327 less 322) and one for
// EQvCategoryConditionFieldID (29 less 28). A new repetition has to be entered in both places.
const rows::Doubled doubled[] = {
    {"EQVRcCategoryID", 1001, "", "所有证券"},
    {"EQVRcCategoryID", 1501, "", "全部股票期权"},
    {"EQVRcCategoryID", 1801, "", "贵金属现货"},
    {"EQVRcCategoryID", 2001, "", "所有期货"},
    {"EQVRcCategoryID", 3001, "", "产品"},
    {"EQVRcCategoryID", 4001, "", "所有期货期权"},
    {"EQVRcCategoryID", 5000, "", "所有期权"},
    {"EQVRcCategoryID", 5601, "", "SOTC场外"},
    {"EQVRcCategoryID", 80001, "", "所有外盘期货"},
    {"EQVRcCategoryID", 90001, "", "所有IB外盘"},
    {"EQVPlatForm", 20026, "Mini柜台期货实盘", "Mini柜台期货模拟"},
    {"EQVRcFieldID", 1, "", "市值"},
    {"EQVRcFieldID", 1001, "", "锁定单价值"},
    {"EQVRcFieldID", 2001, "", "流通股本"},
    {"EQVRcFieldID", 3001, "", "净值"},
    {"EQVRcFieldID", 11501, "", "账号组 总资产"},
    {"EQvCategoryConditionFieldID", 2001, "", "流通股本"},
};

// Value 16 of the trade-limit flags stands for seven operations, 1 of the
// hidden fields for four.
const rows::Times times[] = {
    {"EQvTradeLimitFlag", 1, 5},          {"EQvTradeLimitFlag", 2, 5},
    {"EQvTradeLimitFlag", 4, 5},          {"EQvTradeLimitFlag", 8, 4},
    {"EQvTradeLimitFlag", 16, 7},         {"EQvTradeLimitFlag", 32, 7},
    {"EQvTradeLimitFlag", 64, 7},         {"EQvTradeLimitFlag", 128, 7},
    {"EQvTradeLimitFlag", 256, 7},        {"EQvTradeLimitFlag", 512, 7},
    {"EQvTradeLimitFlag", 1024, 5},       {"EQvTradeLimitFlag", 2048, 5},
    {"EQvTradeLimitFlag", 4096, 6},       {"EQvTradeLimitFlag", 8192, 5},
    {"EQvTradeLimitFlag", 16384, 7},      {"EQvTradeLimitFlag", 32768, 6},
    {"EQvTradeLimitFlag", 65536, 5},      {"EQvTradeLimitFlag", 131072, 5},
    {"EQvTradeLimitFlag", 262144, 5},     {"EQvTradeLimitFlag", 524288, 5},
    {"EQvTradeLimitFlag", 1048576, 5},    {"EQvTradeLimitFlag", 2097152, 4},
    {"EQvTradeLimitFlag", 4194304, 3},    {"EQvTradeLimitFlag", 8388608, 3},
    {"EQvTradeLimitFlag", 16777216, 3},   {"EQvTradeLimitFlag", 33554432, 3},
    {"EQvTradeLimitFlag", 67108864, 3},   {"EQvTradeLimitFlag", 134217728, 2},
    {"EQvTradeLimitFlag", 268435456, 2},  {"EQvTradeLimitFlag", 536870912, 2},
    {"EQvTradeLimitFlag", 1073741824, 1},
    {"EQvHiddenFieldType", 1, 4},         {"EQvHiddenFieldType", 2, 4},
    {"EQvHiddenFieldType", 4, 4},         {"EQvHiddenFieldType", 8, 2},
    {"EQvHiddenFieldType", 16, 1},        {"EQvHiddenFieldType", 2097152, 1},
};

// Two entries, each given by type and value, with one text between them. The numbers do not always
// run in parallel: in EQVRCAuctionDataIndex 105 pairs with 211 and 106 with 210, so the order is
// crossed. The delay series share texts at shifted values, 2 with 8 and 3, and 4 with 10 and 5.
// EQVRcFieldID 1 and 3001 are registered twice with different labels, so just one of their two
// entries can carry the shared text.
const rows::SameLabel sameLabels[] = {
    {"EQVRcCategoryID", 80020, "EQVRcCategoryID", 81051},
    {"EQVRcCategoryID", 80021, "EQVRcCategoryID", 81101},
    {"EQVRcCategoryID", 90003, "EQVRcCategoryID", 90151},
    {"EQVRcCategoryID", 1994, "EQVRcCategoryID", 3015},
    {"EQVRcCategoryID", 2101, "EQVRcCategoryID", 60001},
    {"EQVRcCategoryID", 2151, "EQVRcCategoryID", 61001},
    {"EQVRcCategoryID", 2201, "EQVRcCategoryID", 62001},
    {"EQVRcCategoryID", 2251, "EQVRcCategoryID", 63001},
    {"EQVPlatForm", 10008, "EQVPlatForm", 10075},
    {"EQVPlatForm", 11008, "EQVPlatForm", 11075},
    {"EQVPlatForm", 61003, "EQVPlatForm", 61006},
    {"EQVPlatForm", 60003, "EQVPlatForm", 60006},
    {"EQVRCAuctionDataIndex", 106, "EQVRCAuctionDataIndex", 210},
    {"EQVRCAuctionDataIndex", 105, "EQVRCAuctionDataIndex", 211},
    {"EQVRcFieldID", 9, "EQVRcFieldID", 15},
    {"EQVRcFieldID", 10, "EQVRcFieldID", 16},
    {"EQVRcFieldID", 11, "EQVRcFieldID", 17},
    {"EQVRcFieldID", 12, "EQVRcFieldID", 18},
    {"EQVRcFieldID", 3001, "EQVRcFieldID", 10002},
    {"EQVRcDynamicFieldID", 4, "EQVRcFieldID", 3044},
    {"EQVRcDynamicFieldID", 7, "EQVRcFieldID", 1},
    {"EQvCategoryConditionFieldID", 2002, "EQVRcFieldID", 2002},
    {"EQvCategoryConditionFieldID", 18002, "EQVRcFieldID", 18002},
    {"EQvQvErrorType", 10000, "EQvQvErrorType", 20000},
    {"EQvGgtOrderErr", 0, "EQvGgtCancelErr", 0},
    {"EQvDelayTimeType", 2, "EQvSubOrderDelayTimeType", 8},
    {"EQvDelayTimeType", 2, "EQvPushSubOrderDelayTimeType", 3},
    {"EQvDelayTimeType", 4, "EQvSubOrderDelayTimeType", 10},
    {"EQvDelayTimeType", 4, "EQvPushSubOrderDelayTimeType", 5},
};

// Bytes first, then characters; comparing the two exposes a look-alike. The sign ≥ is 3 bytes and
// 1 character, where >= would be 2 and 2. The Greek letter in 8010 takes two bytes, so with the
// dollar sign it makes 3 bytes and 2 characters; a Latin v would give 2 and 2. The label of 404
// has 31 characters of three bytes each, hence 93.
const rows::LabelSize sizes[] = {
    {"EQVStkBrokerError", 404, 93, 31},
    {"EQvStopLossCategory", 0, 84, 48},
    {"EQVRcLimitTypeEx", 2, 3, 1},
    {"EQVRcLimitTypeEx", 3, 3, 1},
    {"EQVRcFieldID", 8010, 3, 2},
    {"EQVRcFieldID", 8016, 7, 6},
};

// Characters beyond ASCII, by their UTF-8 bytes: Greek small delta, gamma,
// nu (not the Latin v) and theta; full-width parentheses and comma; the
// ideographic comma.
const rows::Holds holds[] = {
    {"EQVRcFieldID", 71, "\xCE\xB4|"},
    {"EQVRcFieldID", 74, "*\xCE\xB4"},
    {"EQVRcFieldID", 8008, "$\xCE\xB4"},
    {"EQVRcFieldID", 8009, "$\xCE\xB3"},
    {"EQVRcFieldID", 8010, "$\xCE\xBD"},
    {"EQVRcFieldID", 8014, "Cash \xCE\xB4"},
    {"EQVRcFieldID", 8016, "Cash \xCE\xBD"},
    {"EQVRcFieldID", 8017, "Cash \xCE\xB8"},
    {"EQVRcFieldID", 91, "\xEF\xBC\x88"},
    {"EQVRcFieldID", 2017, "\xEF\xBC\x88"},
    {"EQVRcFieldID", 2017, "/"},
    {"EQVRcFieldID", 3056, "\xEF\xBC\x89"},
    {"EQvCategoryConditionFieldID", 2006, "\xEF\xBC\x88"},
    {"EQVRcLimitTypeEx", 2, "\xE2\x89\xA5"},
    {"EQVRcLimitTypeEx", 3, "\xE2\x89\xA4"},
    {"EQvStopLossCategory", 0, "QV_STOPLOSS_CATEGORY_COUNT"},
    {"EQvStopLossCategory", 0, "\xEF\xBC\x8C"},
    {"EQVSingleRCBreak", 1, "\xE3\x80\x81"},
    {"EQVSingleRCBreak", 2, "\xEF\xBC\x8C"},
    {"EQvRcOpCtrlType", 0, "\xEF\xBC\x88"},
    {"EQvRcOpCtrlType", 5, "\xEF\xBC\x89"},
    {"EQVStkBrokerError", 404, "\xEF\xBC\x8C"},
    {"EQvHiddenFieldType", 1, "\xEF\xBC\x88"},
    {"EQvHiddenFieldType", 64, " - "},
};

TEST_F(ExtraRows, RepeatedValuesAndLabelsAreRegisteredEachTime)
{
    rows::checkAll(doubled);
    // For EQvTradeLimitFlag the counts add up to 146 over 31 values, the figures given in the
    // shapes. For EQvHiddenFieldType six of the 22 values are listed and cover 16 of the 32
    // entries, so the other 16 values occur once each. A flag added to an operation changes both
    // tables.
    rows::checkAll(times);
    rows::checkAll(sameLabels);
    rows::checkAll(sizes);
    // Pieces are searched for in the label, not compared with the whole of it, so surrounding
    // words may change while the listed character has to stay in its exact form.
    rows::checkAll(holds);
}

// 1213 and 1223 carry labels of our own wording: single-stock modes for an
// account group without weights, sized by a ratio from 0 to 1 of total assets
// and of available funds, written in the four fields of the other labels.
TEST_F(ExtraRows, OrderServiceLabelsOfOurOwnWordingFollowTheFourFieldForm)
{
    // Kept in a local variable because both helpers' results derive from it: the lambda below
    // looks values up in this list each time it is called.
    const rows::Entries e = rows::of("EQVOrderServiceOrderType");
    auto label = [&](int value) {
        const tesvo::Entry* x = rows::find(e, value);
        // A value that is not registered gives an empty text instead of a null dereference. That
        // text splits into one field, so the size checks below report it.
        return x ? x->label : std::string();
    };
    // Cuts a text at each ideographic comma. The label of 1113 yields 单股, 单账号, 总资产 and 比例-0~1方式下单.
    // A text without the separator comes back as one field, and an empty text as one empty field,
    // so the result always has at least one element.
    auto fields = [](const std::string& s) {
        std::vector<std::string> out;
        const std::string sep = "、";
        std::size_t from = 0;
        // The condition sets the position before the body uses it. The next search starts behind
        // the whole separator, which is three bytes long in UTF-8; stepping by one would leave
        // part of the character at the head of the next field.
        for (std::size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + sep.size())
            out.push_back(s.substr(from, at - from));
        // What follows the last separator is a field too; without this line a four-field label
        // would give three.
        out.push_back(s.substr(from));
        return out;
    };
    // 1201 supplies the wording for an account group without weights, its second field 账号组-无权重.
    // Its other fields are not used.
    const std::vector<std::string> group = fields(label(1201));
    // Ends the test before group[1] is read from a list that may be too short.
    ASSERT_EQ(group.size(), 4u);
    // Each pair sets a group mode beside the single-account mode with the same sizing base: 1213
    // with 1113 for total assets, 1223 with 1123 for available funds. The expected text is thus
    // put together from registered labels: fields 1, 3 and 4 from the partner and field 2 from
    // 1201.
    for (const auto& [ours, single] : {std::pair{1213, 1113}, std::pair{1223, 1123}}) {
        SCOPED_TRACE(ours);
        const std::vector<std::string> f = fields(label(ours));
        const std::vector<std::string> g = fields(label(single));
        // This check and the next must stop the test, not just record a failure, because the lines
        // below index up to element 3 of both lists.
        ASSERT_EQ(f.size(), 4u) << label(ours);
        ASSERT_EQ(g.size(), 4u);
        EXPECT_EQ(f[0], g[0]);     // a single stock
        EXPECT_EQ(f[1], group[1]); // an account group without weights
        EXPECT_EQ(f[2], g[2]);     // the sizing base of its single-account mode
        EXPECT_EQ(f[3], g[3]);     // a ratio from 0 to 1
        EXPECT_TRUE(f[3].ends_with("方式下单")) << f[3];
        // No ASCII blank in the last field, unlike 1201, whose own last field has one before 方式下单.
        EXPECT_EQ(f[3].find(' '), std::string::npos);
    }
    // The two labels share three of their four fields, so only the sizing base, 总资产 against 可用,
    // keeps them apart.
    EXPECT_NE(label(1213), label(1223));
}

// Each delay series closes with an end marker whose value is the number of
// points before it.
TEST_F(ExtraRows, DelaySeriesCloseWithTheirCount)
{
    for (const char* type : {"EQvDelayTimeType", "EQvSubOrderDelayTimeType", "EQvPushSubOrderDelayTimeType",
                             "EQvExtremaType"}) {
        SCOPED_TRACE(type);
        const rows::Entries e = rows::of(type);
        // Calling back() on an empty list is undefined, so a type without entries has to end the
        // test here.
        ASSERT_FALSE(e.empty());
        // With n entries the marker is the last one and has n - 1 before it. EQvDelayTimeType
        // closes with 4 at position 5, EQvSubOrderDelayTimeType with 10 at position 11. A new
        // point therefore goes in before the marker, and the marker's value rises by one.
        EXPECT_EQ(e.back().value, static_cast<int>(e.size()) - 1);
        // The list is indexed from 0, while the tables above count positions from 1. Values equal
        // to the index mean that the series starts at 0 and has no jumps or repeats, which is what
        // makes the marker a true count.
        for (std::size_t i = 0; i < e.size(); ++i)
            EXPECT_EQ(e[i].value, static_cast<int>(i));
    }
}

// The labels of the field kinds read scope, " - ", then what the indicator
// has to scan.
TEST_F(ExtraRows, FieldTypeLabelsPartScopeAndTextWithABlankHyphenBlank)
{
    for (const tesvo::Entry& e : rows::of("EQvFieldType")) {
        const std::size_t at = e.label.find(" - ");
        // Has to stop the test: npos + 3 wraps round to 2, and the checks below would then read
        // from an arbitrary place in the label.
        ASSERT_NE(at, std::string::npos) << e.label;
        // A separator at the very start would mean an empty scope.
        EXPECT_GT(at, 0u);
        // Skips the three bytes of the separator and compares as many bytes as the expected
        // opening has. In 产品 - 计算指标需扫描产品数据 the separator is at byte 6, so 21 bytes from byte 9 are
        // compared.
        EXPECT_EQ(e.label.substr(at + 3, std::string("计算指标需扫描").size()), "计算指标需扫描") << e.label;
        // The search begins behind the separator, whose own blanks would otherwise be found; the
        // remaining text must have none.
        EXPECT_EQ(e.label.find(' ', at + 3), std::string::npos) << e.label;
    }
}

TEST_F(ExtraRows, CatalogProfile)
{
    // Totals for the catalog as a whole, assigned to the members of Profile by place, so the order
    // of the six numbers matters as much as their values.
    rows::check(rows::Profile{110, 8, 0, 12, 6, 11});
}

} // namespace
