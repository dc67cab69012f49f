// Single rows of the core catalog (regist_Enums) where a transcription goes
// wrong most easily: values registered twice or out of order, gaps, labels
// with commas, blanks, remarks, slashes and full-width marks, empty labels.

#include "rows.h"

namespace {

// Checks the registered entries of the core catalog against tables of literal facts, one kind of
// fact to a table. A table row names a type and states something about its entries: which entry
// stands where, how values follow one another, which numbers are absent, how many entries there
// are, or what a label is made of. The tests hand whole tables to rows::checkAll; the two that
// compare labels by a rule walk the entries from rows::of themselves. Several tables describe the
// same sequence from different sides, so a change to one type's registrations can touch its rows
// in more than one table.
class CoreRows : public rows::Catalog<0> {};

// The columns are type, position within the type counted from 1, value and label. The position
// tells entries apart where the value cannot: ELMTStatus has 0 at positions 2, 7 and 17. Position
// and value drift apart where the numbering jumps: in EStockType value 23 stands at 24, but 27 is
// absent, so 30 stands at 30. An entry inserted ahead of a listed one moves that type's later
// positions up by one. Labels are kept to the character, with their blanks, quotes and full-width
// or ASCII marks.
const rows::Row entries[] = {
    // Broker price types: 101 and 102 stand between 89 and 90; two labels
    // stand twice; the entrust property keeps the blanks around its hyphen.
    {"EBrokerPriceType", 40, 101, "直接还券"},
    {"EBrokerPriceType", 42, 90, "基金拆合"},
    {"EBrokerPriceType", 2, 50, "限价"},
    {"EBrokerPriceType", 63, 122, "限价"},
    {"EBrokerPriceType", 59, 118, "询价"},
    {"EBrokerPriceType", 72, 138, "询价"},
    {"EBrokerPriceType", 32, 82, "固定收益-现券交易"},
    {"EEntrustProp", 2, 48, "限价"},
    {"EEntrustProp", 17, 70, "解冻解押"},
    {"EEntrustProp", 18, 72, "投票"},
    {"EEntrustProp", 25, 79, "固定收益 - 现券交易"},
    {"EEntrustProp", 55, 114, "盘后定价申报,用于上海科创板"},
    {"EEntrustProp", 56, 117, "询价（新三板全国股转）"},
    // Order sides and flags: fifteen-word lists are one label each.
    {"EOffset_Flag_Type", 2, 48, "买入,开仓,买入,买入,开仓,买入,买入,开仓,开仓,买入,买入,开仓,开仓,开仓,买入"},
    {"EOffset_Flag_Type", 3, 49, "卖出,平仓,卖出,卖出,平仓,卖出,卖出,平仓,平仓,卖出,卖出,平仓,平仓,平仓,卖出"},
    {"EOffset_Flag_Type", 9, 81, "质押入库"},
    {"EEntrustBS", 1, 48, "买入,多,多,买入,买入,买入,买入,买入,买入,买入,买入,买入,买入,多,买入"},
    {"EEntrustBS", 2, 49, "卖出,空,空,卖出,卖出,卖出,卖出,卖出,卖出,卖出,卖出,卖出,卖出,空,卖出"},
    {"EEntrustStatus", 13, 59, "已确认"},
    {"EEntrustStatus", 14, 86, "已确认"},
    {"EHedge_Flag_Type", 4, 1000, "RISKY"},
    {"EHedge_Flag_Type", 5, 1001, "TRS"},
    {"EFutureTradeType", 2, 49, "期权成交ptionsExecution"},
    {"ENeeqStockType", 3, 3, "集合竞价+连续竞价转让方式（当前全国股转并未实现）"},
    {"ENeeqStockType", 4, 4, "集合竞价转让方式（用于两网及退市股票，闭盘前统一撮合成交）"},
    // Connections and logs: full-width brackets, a digit and one blank.
    {"EBROKER_LOGIN_STATUS", 10, 8, "系统停用（总线使用-密码错误超限）"},
    {"EBROKER_LOGIN_STATUS", 11, 9, "用户停用（总线使用）"},
    {"ELogType", 5, 3, "3 Ts日志"},
    {"ECtpDataType", 7, 6, "持仓统计，为兼容萧岭期货枫泾听涛"},
    // Operations: comma lists registered whole, a repeated phrase.
    {"EOperationType", 3, 1, "平昨多,平昨多,平昨多,平昨多,平昨多,平昨多,平昨多,平昨多,平多"},
    {"EOperationType", 6, 4, "平昨空,平昨空,平昨空,平昨空,平昨空,平昨空,平昨空,平昨空,平空"},
    {"EOperationType", 18, 16, "买入,开仓,买入"},
    {"EOperationType", 19, 17, "卖出,平仓,卖出"},
    {"EOperationType", 50, 48, "限价买入"},
    {"EOperationType", 104, 1013, "限价买入"},
    {"EOperationType", 107, 1016, "现券卖出"},
    {"EOperationType", 144, 1053, "现券卖出"},
    {"EOperationType", 235, 1144, "询价成交询价成交确认买入"},
    // Prices and volumes: the near ladder falls, the deep ladder rises;
    // circled digits; a leading slash.
    {"EPriceType", 2, 0, "卖5"},
    {"EPriceType", 6, 4, "卖1"},
    {"EPriceType", 32, 30, "卖6"},
    {"EPriceType", 36, 34, "卖10"},
    {"EVolumeType", 2, 0, "卖①+②+③+④+⑤量"},
    {"EVolumeType", 18, 16, ""},
    {"ETimeCondition", 4, 52, "/指定日期前有效"},
    // Hedging and ETF arbitrage: each step's completed form 8 higher.
    {"EtfHedgeStatus", 2, 0, "成份股买入"},
    {"EtfHedgeStatus", 10, 8, "成份股买入完成"},
    {"EtfHedgeStatus", 7, 5, "买入ETF"},
    {"EtfHedgeStatus", 15, 13, "买入ETF完成"},
    // Queries and data operations: remarks after full-width marks.
    {"EQueryDirection", 1, 48, "往后翻（指取比起始日期大的记录）"},
    {"EQueryDirection", 2, 49, "往前翻（指取比起始日期小的记录）"},
    {"ESortDirection", 1, 48, "顺序，升序，按记录操作时间排序越近越后"},
    {"ESortDirection", 2, 49, "倒序，降序，按记录操作时间排序越近越前，即最近的一条为第一条"},
    {"EQvDataOperation", 1, 0, "更新：只更新和新增，用于更新单条数据"},
    {"EQvDataOperation", 2, 1, "替换：可能删除旧数据，用于批量更新某个account某个meta所有数据"},
    {"EProtocolType", 2, 0, "FIX协议"},
    // Order types and platforms keep separate numberings.
    {"EOrderType", 7, 5, "隔时交易"},
    {"EOrderType", 27, 103, "条件单"},
    {"ETradePlatform", 5, 4, ""},
    {"ETradePlatform", 6, 5, "隔时交易"},
    {"ETradePlatform", 20, 19, "条件单"},
    // Order commands: two states share a label; empty labels.
    {"EOrderCommandStatus", 6, 4, "已完成"},
    {"EOrderCommandStatus", 28, 201, "已完成"},
    {"EOrderCommandStatus", 38, 1300, "撤销委托,目前只作留痕用"},
    {"ETaskStatus", 3, 2, ""},
    // Conditions: the single quotes belong to the labels.
    {"ECommandConditionOperator", 2, 1, "'=='"},
    {"ECommandConditionOperator", 12, 11, "'||'"},
    {"ECommandConditionOperator", 13, 12, "'left parentheses'"},
    {"ECommandConditionTokenType", 11, 10, ""},
    {"ECommandConditionTokenType", 12, 11, ""},
    {"ECommandConditionTokenType", 13, 12, ""},
    // Markets and securities: a hyphen alone, notes in brackets, ASCII
    // spaces kept or absent.
    {"EReplaceFlag", 8, 55, "港市退补现金替代（仅适用于跨沪深ETF产品）"},
    {"EReplaceFlag", 9, 56, "港市必须现金替代（仅适用于跨沪深港ETF产品）"},
    {"EStockType", 2, 1, "主板 A 股"},
    {"EStockType", 15, 14, "本市场股票 ETF"},
    {"EStockType", 20, 19, "黄金ETF"},
    {"EStockType", 24, 23, "标准 LOF"},
    {"EStockType", 30, 30, "ETF期权"},
    {"EQvSuspendedType", 2, -1, "复牌"},
    // Accounts and freezes.
    {"EAssetProp", 9, 89, "Hource Account"},
    // Margin and valuation: leading slashes, a trailing full-width comma.
    {"EOptionRoyaltyPriceType", 3, 53, "/期权保证金使用最新价、昨结算最大值，"},
    {"EStructuredFundFeeChargeType", 1, 49, "/利率"},
    {"EProfitCalcAlgorithm", 2, 50, "/浮盈不计，浮亏计"},
    {"EProfitCalcAlgorithm", 4, 52, "/浮盈浮亏都不计算"},
    // Users and broker types: two blanks and a comment; trailing semicolons.
    {"EQVBrokerType", 18, 15001, "场外托管  // 废弃不用"},
    {"EQvSigningSettings", 1, 0, "允许签署;"},
    {"EQvSigningSettings", 2, 1, "不允许签署;"},
    // Credit: a note after a full-width comma.
    {"ETransTypeCreditFlag", 1, 0, "操作客户股份划拨，默认送0"},
    // Refinancing: 0 three times and 6 twice, square brackets.
    {"ELMTStatus", 2, 0, "未归还"},
    {"ELMTStatus", 7, 0, "未申请"},
    {"ELMTStatus", 17, 0, "未申请"},
    {"ELMTStatus", 13, 6, "部分通过[确认数量小于申请数量]"},
    {"ELMTStatus", 23, 6, "废单"},
    {"ELMTStatus", 18, 1, "已申请，待处理"},
    {"ELMTCompactType", 2, 49, "权益补偿合约"},
    {"ELMTCompactType", 6, 98, "权益补偿合约"},
    {"ELoanTradeTypeMain", 3, 51, "机构经济"},
    {"ELoanTradeTypeMain", 4, 52, "个人经济"},
    // Interbank: one label twice; ASCII labels.
    {"EIBankDealStatus", 2, 1, "已交收"},
    {"EIBankDealStatus", 3, 2, "已交收"},
    {"EIBankClearRate", 1, 0, "T+0"},
    {"EIBankClearRate", 2, 1, "T+1"},
    {"EIBankClearRate", 3, 2, "T+N"},
    // Products and OTC funds.
    {"EPosiDirection", 1, 49, "净"},
    {"EPosiDirection", 2, 50, "多头"},
    {"EPosiDirection", 3, 51, "空头"},
    {"EOTCFundBonusType", 2, 0, "现金分红"},
    {"EProductStrategy", 2, 1, "对冲"},
    {"EProductStrategy", 3, 2, "趋势"},
    // Risk-control classification: runs of two blanks; quotation modes.
    {"EQvCategoryTradeType", 12, 13, "持仓资产分类集：期货期权,  和QV_ASSETS_CATEGORY_TYPE_FUT_OPTION一致"},
    {"EQvCategoryTradeType", 17, 18, "持仓资产分类集: 其他类，一般是行情里取不到的  未上市可转债或者是场外"},
    {"EQuoteReceiveType", 1, 1, "智能"},
    {"EQuoteReceiveType", 3, 3, "订阅"},
    {"EQuoterDivisionType", 1, 0, "智能"},
    {"EQuoterDivisionType", 3, 2, "订阅"},
    {"EQuoterPushType", 1, 0, "全推"},
    {"EQuoterPushType", 2, 1, "智能全推"},
};

// Pins single entries by position, value and label together. What lies between the listed
// positions is covered by the runs, ranges and counts further down.
TEST_F(CoreRows, EntriesStandAtTheirPositionsWithTheirLabels)
{
    rows::checkAll(entries);
}

// The second column is the position of the run's first value. Since positions start at 1, a 0
// there stands for no position: the values follow one another directly, wherever in the type that
// is. The run of EBrokerPriceType from 39 puts 89 at 39, 101 at 40, 102 at 41 and 90 at 42, which
// agrees with the rows for 40 and 42 above. A value registered twice is written twice, as in 74,
// 200, 200. Flag types need not hold every power of two: EQvLimitedPriceTypeFlag goes from 16 to
// 96, which is 32 + 64.
const rows::Run runs[] = {
    {"EBrokerPriceType", 39, {89, 101, 102, 90}},
    {"EEntrustProp", 0, {70, 72}},
    {"EEntrustBS", 1, {48, 49, 81, 66, 50}},
    {"EOffset_Flag_Type", 1, {-1, 48, 49, 50, 51, 52, 53, 54, 81, 66, 67, 68, 69, 70, 71, 72, 73, 74}},
    {"EHedge_Flag_Type", 1, {49, 50, 51, 1000, 1001}},
    {"EBusinessStatus", 1, {48, 50, 52}},
    {"EAmpModule", 1, {-2, 0, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}},
    {"EOperationType", 0, {74, 200, 200}},
    {"EOperationType", 0, {210, 230}},
    {"EOperationType", 0, {231, 1001, 1001}},
    {"EStockListPriceTickType", 1, {0, 1, 3, 4, 5}},
    {"ERouteUnitType", 1, {-1, 0, 1, 2, 3, 4, 5, 100, 101, 102, 200, 300, 301}},
    {"ERouteUnitKeyTimetag", 1, {0, 100000, 100001, 200000, 200001}},
    {"EOrderType", 22, {20, 21, 100, 101, 102, 103, 104, 105}},
    {"QvErrorType", 0, {100017, 100498, 100499, 100500}},
    {"EQvExtraOrderParamType", 1, {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384,
                                   32768, 65536, 131072, 262144, 524288, 1048576, 2097152}},
    {"EOrderServerType", 1, {-1, 0, 1, 2, 3}},
    {"EOrderCommandStatus", 0, {15, 101}},
    {"EOrderCommandStatus", 46, {1407, -2}},
    {"EQvLimitedPriceTypeFlag", 1, {1, 2, 4, 8, 16, 96, 128, 256}},
    {"EAlgoMarginTradeType", 1, {-1, 49, 50, 51, 52, 53, 54}},
    {"ECmdType", 1, {-1, 0, 1, 2, 3, 4, 5, 8, 9}},
    {"ECommandConditionStatus", 1, {-1, 100, 200, 300, 400, 500, 600}},
    {"EQvSuspendedType", 1, {0, -1, 1}},
    {"ETradeIPODate", 1, {-2, -1, -3, -4}},
    {"EOtherRightRestrictedStockType", 1, {-1, 0, 1, 2}},
    {"EStockType", 0, {26, 28}},
    {"EStockType", 0, {30, 33}},
    {"EStockType", 0, {36, 200}},
    {"EAccountRiskLevel", 1, {-1, 0, 1, 2, 3, 4, 5}},
    {"EAppropInvestKind", 1, {1, 2, 4, 8, 16}},
    {"EAssetProp", 1, {48, 55, 56, 57, 65, 66, 67, 88, 89, 90}},
    {"EHolderRights", 1, {48, 49, 50, 80}},
    {"ECCBValuationType", 1, {-1, 0, 1, 2, 3, 4, 5, 6, 7}},
    {"EIncludeCloseProfitType", 1, {48, 50}},
    {"EOptionRoyaltyPriceType", 1, {49, 52, 53}},
    {"EExecSide", 1, {66, 83}},
    {"EQVBrokerType", 1, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 1001, 1002,
                          15001, 15002, 15003, 15005, 15006}},
    {"EQvUserType", 1, {-1, 10, 11, 20, 30, 80, 90, 91, 100, 101, 102, 200, 300, 400, 500, 301, 600, 700,
                        800, 900, 3000, 92, 9999}},
    {"EQVAssetProp", 1, {48, 55}},
    {"EQVPayType", 1, {48, 55}},
    {"ERepaymentType", 1, {49, 50, 51, 52, 53, 54, 55, 56, 57, 65, 66, 67, 68, 83, 90}},
    {"EThirdExpireContinue", 1, {48, 49}},
    {"EStkProp", 1, {48, 49}},
    {"EPledgeSide", 1, {48, 49}},
    {"ELMTStatus", 1, {-1, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6}},
    {"ELMTCompactType", 0, {51, 97}},
    {"ELoanTradeReportType", 1, {50, 51}},
    {"EIBankInterestTypeStatus", 1, {505003000, 505001000, 505002000}},
    {"EIBankInterestRateTypeStatus", 1, {10, 20, 21, 22, 99}},
    {"ESOTCPrdTrdSts", 1, {0, 1, 2, 3, 4, 5, 6, 9, 10, 11}},
    {"EOTCFundBonusType", 1, {-1, 0, 1}},
    {"EQvCategorySysType", 1, {0, 1, 2, 3, 12, 13, 6, 4, 8, 14}},
    {"EQvCategoryTradeType", 1, {-1, 0, 1, 2, 3, 4, 7, 8, 9, 12, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                 23, 24, 25, 26, 27}},
    {"EQuoterPushLevel", 1, {0, 1, 3, 5}},
};

// A range is a run that rises by one, given by its first and last value, both included.
// EtfHedgeStatus from -1 to 14 makes sixteen entries with value v at position v + 2, so 5 stands
// at 7 and 13 at 15, as the rows say. A type with a jump or a step back belongs among the runs
// instead.
const rows::Range ranges[] = {
    {"EEntrustTypes", 48, 73},
    {"EBROKER_LOGIN_STATUS", -1, 9},
    {"EExchangeStatus", 48, 64},
    {"EMsgTypeDef", -1, 6},
    {"EFtSpecBtnBarType", 0, 4},
    {"EPriceType", -1, 60},
    {"EVolumeType", -1, 16},
    {"EPriceFlag", 0, 5},
    {"EVolumeCondition", 49, 51},
    {"EQvBasketHedgeType", -1, 4},
    {"EQvBasketHedgePriorType", 0, 1},
    {"EQvFutureHedgePriorType", 0, 1},
    {"EtfHedgeStatus", -1, 14},
    {"EQvStopLossType", 0, 11},
    {"EQvHedgeType", 0, 8},
    {"EQVMySqlType", 0, 27},
    {"MsgLevel", -1, 2},
    {"ETradePlatform", 0, 20},
    {"ETimeRangeType", 0, 1},
    {"ETotalNumType", 0, 1},
    {"EQvOverFreqOrderMode", 0, 1},
    {"EQvFlowControlMode", 0, 4},
    {"ETaskStatus", 0, 12},
    {"ETaskFlowOperation", 0, 16},
    {"ECommandConditionOperator", 0, 13},
    {"EFieldDesFunc", 1, 19},
    {"EGradedFundType", 0, 2},
    {"ETransDirection", 49, 53},
    {"ERepayType", 48, 52},
    {"EQuotationRepurchaseStatus", 0, 3},
    {"ETenderOperation", 0, 5},
    {"ELoanTradeTypeMain", 49, 52},
    {"EIBankDealStatus", 0, 6},
    {"EContractStatus", 49, 56},
    {"EProductNetValueType", 0, 3},
    {"EProfitCalcAlgorithm", 49, 52},
    {"ERCReportModule", 48, 51},
    {"ERCMsgRunningType", 48, 50},
};

// Checks order as well as presence. Comparing sets of values would accept 90 before 101 in
// EBrokerPriceType, or 92 in its numeric place in EQvUserType, where it is registered after 3000.
TEST_F(CoreRows, ValuesFollowOneAnotherAsListed)
{
    rows::checkAll(runs);
    rows::checkAll(ranges);
}

// Both ends belong to the gap, so a single absent number is written twice, as in 67, 67. Many gaps
// fill the space between neighbours of a run: 231 is followed by 1001 in EOperationType, hence 232
// to 1000. Gaps of small numbers rule out a digit registered as itself where the type uses its
// character code: EContractStatus runs from 49 to 56, the ASCII codes of 1 to 8, and 1 to 8 must
// be absent. Registering a number inside a gap means splitting it; 240 in EOperationType would
// leave 232 to 239 and 241 to 1000.
const rows::Gap gaps[] = {
    {"EBrokerPriceType", 67, 67},
    {"EBrokerPriceType", 74, 74},
    {"EBrokerPriceType", 95, 100},
    {"EBrokerPriceType", 103, 105},
    {"EBrokerPriceType", 123, 129},
    {"EEntrustProp", 58, 64},
    {"EEntrustProp", 71, 71},
    {"EEntrustProp", 96, 97},
    {"EEntrustProp", 110, 112},
    {"EEntrustProp", 115, 116},
    {"EOffset_Flag_Type", 65, 65},
    {"EBusinessStatus", 49, 49},
    {"EBusinessStatus", 51, 51},
    {"EOperationType", 75, 199},
    {"EOperationType", 211, 229},
    {"EOperationType", 232, 1000},
    {"ETimeCondition", 48, 48},
    {"EStockListPriceTickType", 2, 2},
    {"EQueryDirection", 0, 1},
    {"ESortDirection", 0, 1},
    {"QvErrorType", 100018, 100497},
    {"EQvLimitedPriceTypeFlag", 32, 32},
    {"EQvLimitedPriceTypeFlag", 64, 64},
    {"ECmdType", 6, 7},
    {"EFieldDesFunc", 0, 0},
    {"EStockType", 27, 27},
    {"EStockType", 31, 32},
    {"EStockType", 37, 199},
    {"EStockExchangeType", 53, 55},
    {"EVotePreference", 48, 48},
    {"EStructuredFundFeeChargeType", 48, 48},
    {"EStructefundCalcuseType", 0, 0},
    {"EQVPositionMainContractType", 0, 0},
    {"EStockCovered", 0, 0},
    {"EAccountType", 48, 48},
    {"EIncludeCloseProfitType", 49, 49},
    {"EQVBrokerType", 9, 9},
    {"EQVBrokerType", 15004, 15004},
    {"ETransDirection", 48, 48},
    {"ERepaymentType", 48, 48},
    {"EThirdExpireContinue", 0, 1},
    {"EStkProp", 0, 1},
    {"EPledgeSide", 0, 1},
    {"ELMTCompactType", 52, 96},
    {"EContractStatus", 1, 8},
    {"EContractStatus", 48, 48},
    {"EProfitCalcAlgorithm", 1, 4},
    {"EProfitCalcAlgorithm", 48, 48},
    {"EProductTotalSource", 0, 0},
    {"ECouponMode", 0, 0},
    {"EQvCategoryTradeType", 5, 6},
    {"EQvCategoryTradeType", 11, 11},
    {"ERCReportModule", 0, 3},
    {"ERCMsgRunningType", 0, 2},
};

// Covers what the positive tables cannot show. A run without a position only says that its values
// stand together, so a stray entry elsewhere in the type would still satisfy it.
TEST_F(CoreRows, GapsStayUnregistered)
{
    rows::checkAll(gaps);
}

// After the type come the number of entries, the number of different values, and how often a value
// is lower than the one before it. ELMTStatus has 23 entries but only the 11 values from -1 to 9,
// and falls twice, from 4 to 0 and from 9 to 0. Equal neighbours are no fall: EOperationType
// repeats 200 and 1001, so 249 entries hold 247 values and the last number stays 0.
const rows::Shape shapes[] = {
    {"EBrokerPriceType", 135, 135, 1},
    {"EEntrustProp", 88, 88, 0},
    {"EOffset_Flag_Type", 18, 18, 1},
    {"EEntrustStatus", 21, 21, 0},
    {"EOperationType", 249, 247, 0},
    {"EOrderCommandStatus", 47, 47, 1},
    {"EQvUserType", 23, 23, 2},
    {"ELMTStatus", 23, 11, 2},
    {"EQvCategorySysType", 10, 10, 2},
    {"EQvCategoryTradeType", 26, 26, 1},
};

// Lists values that have an entry with an empty label. The value may have a labelled entry too:
// 200 in EOperationType is registered once without text and once with 认购. The values stand in
// order of registration, not of size, as -2, -1, -3, -4 in ETradeIPODate shows. The table does not
// name every type with an empty label; the one of EVolumeType 16 is held by the rows at the top.
const rows::EmptyLabels empties[] = {
    {"EBrokerPriceType", {201}},
    {"EEntrustProp", {-1}},
    {"ENumberType", {0, 1}},
    {"EEntrustOption", {-1}},
    {"EAmpModule", {-2, 0, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}},
    {"EOperationType", {200, 1158}},
    {"EPriceType", {-1, 60}},
    {"EPriceFlag", {1, 2, 3, 4, 5}},
    {"EOrderType", {-1, 105}},
    {"EPositionType", {-1, 11}},
    {"ETradePlatform", {0, 1, 2, 3, 4, 20}},
    {"EQvExtraOrderParamType", {0}},
    {"EOrderCommandStatus", {-2}},
    {"ETaskStatus", {2}},
    {"ECommandConditionOperator", {0}},
    {"ECommandConditionTokenType", {0, 10, 11, 12}},
    {"ECommandConditionStatus", {-1, 600}},
    {"ETradeIPODate", {-2, -1, -3, -4}},
    {"EOtherRightRestrictedStockType", {-1}},
    {"EGradedFundType", {0, 1, 2}},
    {"ELMTStatus", {-1}},
    {"EProductStrategy", {0}},
};

// Counts reveal an entry added, lost or merged at a place that no row or run names. The two tables
// also support each other: EEntrustProp has 88 entries and one empty label, which leaves the 87
// labelled ones counted further down.
TEST_F(CoreRows, CountsOfEntriesValuesAndEmptyLabels)
{
    rows::checkAll(shapes);
    rows::checkAll(empties);
}

// The two labels stand in the order in which they are registered. These two rows account for the
// whole difference between the 249 entries and 247 values of EOperationType. A lookup by value
// alone meets two entries here, so code that expects one label for each number has to choose.
const rows::Doubled doubled[] = {
    {"EOperationType", 200, "", "认购"},
    {"EOperationType", 1001, "场外操作", "入金"},
};

// Each row names two entries, by type and value, that carry the same text. The values of a pair
// need not keep a fixed distance: from EPriceType 18 to 29 the partner in EBrokerPriceType is 113
// higher, 18 with 131 and 29 with 142, but 12 goes with 130. A text can also join more than two
// entries: 询价 stands at 118 and 138 of EBrokerPriceType, and EPriceType 25 shares it. Rewording
// one label of a pair breaks the row unless the other follows.
const rows::SameLabel sameLabels[] = {
    {"EBrokerPriceType", 50, "EBrokerPriceType", 122},
    {"EBrokerPriceType", 118, "EBrokerPriceType", 138},
    {"EEntrustStatus", 59, "EEntrustStatus", 86},
    {"EOperationType", 48, "EOperationType", 1013},
    {"EOperationType", 49, "EOperationType", 1014},
    {"EOperationType", 63, "EOperationType", 1043},
    {"EOperationType", 64, "EOperationType", 1044},
    {"EOperationType", 1015, "EOperationType", 1052},
    {"EOperationType", 1016, "EOperationType", 1053},
    {"EPriceType", 12, "EBrokerPriceType", 130},
    {"EPriceType", 18, "EBrokerPriceType", 131},
    {"EPriceType", 19, "EBrokerPriceType", 132},
    {"EPriceType", 20, "EBrokerPriceType", 133},
    {"EPriceType", 21, "EBrokerPriceType", 134},
    {"EPriceType", 22, "EBrokerPriceType", 135},
    {"EPriceType", 23, "EBrokerPriceType", 136},
    {"EPriceType", 24, "EBrokerPriceType", 137},
    {"EPriceType", 25, "EBrokerPriceType", 138},
    {"EPriceType", 26, "EBrokerPriceType", 139},
    {"EPriceType", 27, "EBrokerPriceType", 140},
    {"EPriceType", 28, "EBrokerPriceType", 141},
    {"EPriceType", 29, "EBrokerPriceType", 142},
    {"EOrderType", 5, "ETradePlatform", 5},
    {"EOrderType", 103, "ETradePlatform", 19},
    {"EOrderInfoExtraParam", 1, "EQvExtraOrderParamType", 4096},
    {"EOrderCommandStatus", 4, "EOrderCommandStatus", 201},
    {"EOptionRoyaltyPriceType", 49, "EMarginPriceType", 49},
    {"EOptionRoyaltyPriceType", 52, "EMarginPriceType", 52},
    {"ELMTCompactType", 49, "ELMTCompactType", 98},
    {"EIBankDealStatus", 1, "EIBankDealStatus", 2},
    {"EOTCFundBonusType", 0, "ECouponMode", 1},
    {"EQuoteReceiveType", 1, "EQuoterDivisionType", 0},
    {"EQuoteReceiveType", 2, "EQuoterDivisionType", 1},
    {"EQuoteReceiveType", 3, "EQuoterDivisionType", 2},
    {"EQuoterPushType", 0, "EQuoterDivisionType", 1},
};

// The last two numbers are the label's length in bytes and in characters. For '==' both are 4,
// which holds only while the quotes are plain ASCII; typographic quotes take three bytes each in
// UTF-8 and would make it 8 bytes. A single Chinese character gives 3 and 1.
const rows::LabelSize sizes[] = {
    {"ECommandConditionOperator", 1, 4, 4},
    {"ECommandConditionOperator", 11, 4, 4},
    {"EStockOptionStatus", 0, 1, 1},
    {"EFrozenBusinessType", -1, 3, 1},
};

// Characters beyond ASCII, by their UTF-8 bytes: full-width brackets and
// comma, circled digits one and five.
const rows::Holds holds[] = {
    {"EBROKER_LOGIN_STATUS", 8, "\xEF\xBC\x88"},
    {"EBROKER_LOGIN_STATUS", 8, "-"},
    {"EBROKER_LOGIN_STATUS", 9, "\xEF\xBC\x89"},
    {"EOptionRoyaltyPriceType", 53, "\xEF\xBC\x8C"},
    {"EVolumeType", 0, "\xE2\x91\xA0"},
    {"EVolumeType", 0, "\xE2\x91\xA4"},
    {"EQueryDirection", 48, "\xEF\xBC\x88"},
    {"ETransTypeCreditFlag", 0, "\xEF\xBC\x8C"},
};

// Repetition is part of the catalog: neither a value seen before nor a text seen before may cause
// an entry to be dropped or merged.
TEST_F(CoreRows, RepeatedValuesAndLabelsAreRegisteredEachTime)
{
    rows::checkAll(doubled);
    rows::checkAll(sameLabels);
    rows::checkAll(sizes);
    // A row asks for one piece of text inside a label, so several rows may name the same entry.
    // Value 8 of EBROKER_LOGIN_STATUS must contain both the full-width bracket and the ASCII
    // hyphen, a mixture that a tidy-up of punctuation would destroy.
    rows::checkAll(holds);
}

// Of the 87 labelled entries of the entrust property, 74 recur word for word
// among the broker price types' labels.
TEST_F(CoreRows, EntrustPropertiesShareMostLabelsWithBrokerPriceTypes)
{
    // A set is enough, because the question is whether a text occurs at all; price labels that
    // stand twice, such as 限价 at 50 and 122, collapse into one. The empty label of
    // EBrokerPriceType 201 goes in as well, which matters for the skip below.
    std::set<std::string> priceLabels;
    for (const tesvo::Entry& e : rows::of("EBrokerPriceType"))
        priceLabels.insert(e.label);
    int labelled = 0;
    int shared = 0;
    // Counts entries, not different texts: an entrust label that occurred twice would add two to
    // the totals.
    for (const tesvo::Entry& e : rows::of("EEntrustProp")) {
        // Without this skip the unlabelled entry -1 would be counted, and would match the empty
        // text in the set, turning 87 and 74 into 88 and 75.
        if (e.label.empty())
            continue;
        ++labelled;
        // The comparison yields 0 or 1. 限价 matches, but 固定收益 - 现券交易 is not the same text as the
        // price label 固定收益-现券交易, because of the blanks around the hyphen.
        shared += priceLabels.count(e.label) > 0;
    }
    EXPECT_EQ(labelled, 87);
    // Leaves 13 labelled entries whose text is not among the price labels. Rewording a label in
    // either type can move this number while the one above stays the same.
    EXPECT_EQ(shared, 74);
}

// Labels that begin with their own value and one blank.
TEST_F(CoreRows, SomeLabelsOpenWithTheirValue)
{
    for (const char* type : {"ELogType", "EGetType", "EAlgoPermissionControlType"}) {
        // The three types share one expectation, so a failure has to say which of them it came
        // from.
        SCOPED_TRACE(type);
        // Entries without a label are passed over, since an empty text cannot open with a number.
        // For the rest the prefix is built from the value itself: ELogType 3 gives "3 ", which
        // opens 3 Ts日志. Including the blank in the prefix keeps a label that starts with 30 from
        // passing for value 3.
        for (const tesvo::Entry& e : rows::of(type))
            if (!e.label.empty())
                EXPECT_TRUE(e.label.starts_with(std::to_string(e.value) + " ")) << e.label;
    }
}

TEST_F(CoreRows, CatalogProfile)
{
    // The figures describe the catalog as a whole and are matched to the members of Profile by
    // place alone. Exchanging two of them still compiles, so keep their order when updating one.
    rows::check(rows::Profile{184, 20, 6, 17, 6, 11});
}

} // namespace
