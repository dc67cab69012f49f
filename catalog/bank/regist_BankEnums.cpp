// Bank and OTC product enumerations: deposits, interest and rates, OTC funds and
// asset plans, interbank bonds, tenders and issuance.
//
// One registration function per type; each line registers one entry
// (value, label) in the order the registry receives them.

#include "ttenums/ttenums.h"

#include "../entry.h"

namespace ttservice {
namespace {

using catalog::entry;

// Sends the value and label pairs of the bank and OTC product enumerations to the type registry.
// Each function in the anonymous namespace binds one type name to a callable and then makes one
// call per pair, and regist_BankEnums at the end runs those functions once per load, guarded by a
// file-local flag. The functions share no data and do not call each other, but the order of the
// calls, inside a function and in the entry point, is the order in which the registry receives the
// entries. A new type therefore needs both a function here and a call in regist_BankEnums.
void regist_EOTCConfrimGenType()
{
    // The array is static because it is used as a template argument, and that needs an object with
    // a fixed address; as a plain local array it would not compile. Its text is the type name the
    // entries are registered under, so a change of spelling here moves them to another type.
    static constexpr char type[] = "EOTCConfrimGenType";
    // Binds the type name at compile time, so the calls below pass just a value and a label. Every
    // function has its own type array, which makes entry<type> a different specialization in each
    // one although the local names are the same.
    constexpr auto e = entry<type>;
    e(0, "场外confirm生成委托");
    e(1, "场外confirm生成成交");
}

void regist_EPaymentType()
{
    static constexpr char type[] = "EPaymentType";
    constexpr auto e = entry<type>;
    e(0, "不调整");
    e(1, "下一个交易日");
    e(2, "调整的下一个交易日");
    e(3, "上一个交易日");
    e(4, "调整的上一个交易日");
}

// The values count down from the longest period, one year at 0, to one day at 6. The "0D" at 7 is
// not a period of zero days but payment at maturity. EYearLimitType has its "0D" at 0, so a number
// from one type cannot be read with the other.
void regist_EPaymentFrequency()
{
    static constexpr char type[] = "EPaymentFrequency";
    constexpr auto e = entry<type>;
    e(0, "1Y 年");
    e(1, "6M 半年");
    e(2, "3M 季");
    e(3, "1M 月");
    e(4, "2W 两周");
    e(5, "1W 周");
    e(6, "1D 天");
    e(7, "0D 到期支付");
}

// Two of the three values are compound interest: 1 includes the spread in the compounding and 2
// does not say so. A test for compound interest has to accept both.
void regist_EInterestType()
{
    static constexpr char type[] = "EInterestType";
    constexpr auto e = entry<type>;
    e(0, "单利");
    e(1, "复利（含利差）");
    e(2, "复利");
}

// The day-count conventions here are numbered differently from those in EInterestDays: 30E/360 is
// 1 here and 2 there, and 30/360 is 6 here and 7 there. The two conventions also give different
// results. From 15 January to 31 January, 30E/360 turns the 31st into the 30th and counts 15 days,
// while 30/360 keeps it and counts 16.
void regist_EInterestBenchmark()
{
    static constexpr char type[] = "EInterestBenchmark";
    constexpr auto e = entry<type>;
    e(0, "实际/365");
    e(1, "30E/360");
    e(2, "实际/实际");
    e(3, "实际/360");
    e(4, "实际/365f");
    e(5, "实际/实际（债券）");
    e(6, "30/360");
}

void regist_EIBankCalcInterestWay()
{
    static constexpr char type[] = "EIBankCalcInterestWay";
    constexpr auto e = entry<type>;
    e(0, "实际天数");
    e(1, "平均值");
    e(2, "未披露");
}

void regist_ETOCType()
{
    static constexpr char type[] = "ETOCType";
    constexpr auto e = entry<type>;
    e(0, "场外转场外");
    e(1, "场外转场内");
    e(2, "场内转场外");
}

void regist_EOTCFundConfirmType()
{
    static constexpr char type[] = "EOTCFundConfirmType";
    constexpr auto e = entry<type>;
    e(0, "基金认购");
    e(1, "基金成立");
    e(2, "基金申购");
    e(3, "基金赎回");
    e(4, "基金转换");
    e(5, "分红方式变更");
    e(6, "成交回溯");
    e(7, "交收确认");
    e(8, "添加分红");
    e(9, "添加账号");
    e(10, "非协议存款确认");
    e(11, "协议存款确认");
    e(12, "存款-交收确认");
    e(13, "基金转出");
    e(14, "基金转入");
    e(15, "基金转托管");
    // The values jump from 15 to 20 here and from 36 to 50 further down, so 16 to 19 and 37 to 49
    // have no label. A loop from 0 to 51 would visit 52 numbers for 35 entries.
    e(20, "定期存款询价");
    e(21, "通知存款询价");
    e(22, "活期存款询价");
    e(23, "活期存款");
    e(24, "定期存款");
    e(25, "通知存款");
    e(26, "协议存款询价");
    e(27, "协议存款");
    e(28, "普通存款");
    e(29, "保证金存款");
    e(30, "结构性存款");
    e(31, "存单支取确认");
    e(32, "存单支取-提前兑付");
    e(33, "存单支取-通知兑付");
    e(34, "存单支取-解约");
    e(35, "存单支取-到期兑付");
    e(36, "存单支取-活期兑付");
    e(50, "网下申购-询价");
    e(51, "网下新股申购");
}

void regist_EOTCFundType()
{
    static constexpr char type[] = "EOTCFundType";
    constexpr auto e = entry<type>;
    e(0, "股票型");
    e(1, "货币型");
    e(2, "债券型");
    e(3, "指数型");
    e(4, "理财型");
    e(5, "养老目标基金");
    e(6, "FOF基金");
    e(7, "混合型");
    e(8, "LOF基金");
    e(9, "其他类型");
}

void regist_EOTCAssetPlanType()
{
    static constexpr char type[] = "EOTCAssetPlanType";
    constexpr auto e = entry<type>;
    e(0, "信托计划");
    e(1, "商业银行 不用");
    e(2, "保险资管专项计划");
    e(3, "证券 不用");
    e(4, "基金专户");
    e(5, "券商专户");
    e(6, "券商定向");
    e(7, "期货资管");
    e(21, "非标准化债权类资产");
    e(22, "权益类投资");
}

void regist_EOTCBaseInfoType()
{
    static constexpr char type[] = "EOTCBaseInfoType";
    constexpr auto e = entry<type>;
    // Values -1 and 0 carry the same label, so a label cannot be turned back into one value here.
    // "None" is 3 in this type, not the -1 that several types below use.
    e(-1, "资管计划信息");
    e(0, "资管计划信息");
    e(1, "场外开放式基金基础信息");
    e(2, "非标准化资产");
    e(3, "无");
}

void regist_EOTCDealStatus()
{
    static constexpr char type[] = "EOTCDealStatus";
    constexpr auto e = entry<type>;
    e(0, "待交收");
    e(1, "已交收");
    e(2, "已回溯");
}

void regist_EOTCHugeAmtRedemptionType()
{
    static constexpr char type[] = "EOTCHugeAmtRedemptionType";
    constexpr auto e = entry<type>;
    e(0, "撤销");
    e(1, "顺延");
}

// The value -1 stands for "none" here and in many of the types that follow, so the field that
// holds it has to be signed. Stored in an unsigned 32-bit field it would become 4294967295, for
// which there is no entry.
void regist_EDateDueType()
{
    static constexpr char type[] = "EDateDueType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "确定日期");
    e(1, "确定期限");
}

void regist_EDrawLimitType()
{
    static constexpr char type[] = "EDrawLimitType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "不可提前支取");
    e(1, "有条件支取无利息损失");
    e(2, "有条件支取有利息损失");
    e(3, "无条件可提前支取");
}

// Agreement deposits come first here, 0 against 1 for the others. EOTCFundConfirmType has them the
// other way round, with 10 for the non-agreement confirmation and 11 for the agreement one, so
// adding 10 does not convert between the two.
void regist_EDepositType()
{
    static constexpr char type[] = "EDepositType";
    constexpr auto e = entry<type>;
    e(0, "场外协议存款");
    e(1, "场外非协议存款");
}

void regist_EAgreementTransferSave()
{
    static constexpr char type[] = "EAgreementTransferSave";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "不自动转存");
    e(1, "自动转存");
}

void regist_EInterestTransferSave()
{
    static constexpr char type[] = "EInterestTransferSave";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "利息结转");
    e(1, "利息转存");
}

void regist_EDrawType()
{
    static constexpr char type[] = "EDrawType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "另行通知");
    e(1, "确定日期");
}

// The value is an index and not a number of days: 0 is one day's notice and 1 is seven days'.
void regist_ENoticeDays()
{
    static constexpr char type[] = "ENoticeDays";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "1天");
    e(1, "7天");
}

void regist_ERateType()
{
    static constexpr char type[] = "ERateType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "固定利率");
    e(1, "浮动利率");
}

void regist_EBaseRateType()
{
    static constexpr char type[] = "EBaseRateType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "存款活期利率");
    e(1, "央行三月定期利率");
    e(2, "央行六月定期利率");
    e(3, "央行一年定期利率");
    e(4, "央行二年定期利率");
    e(5, "央行三年定期利率");
    e(6, "央行五年定期利率");
    e(7, "LIBOR[6个月]");
    e(8, "SHIBOR[6个月]5日均值");
    e(9, "SHIBOR[3个月]5日均值");
    e(10, "SHIBOR[3个月]10日均值");
    e(11, "SHIBOR[1年]5日均值");
    e(12, "SHIBOR[1年]20日均值");
    e(13, "SHIBOR[1年]30日均值");
    e(14, "SHIBOR[1周]120日算术平均");
    // The one-year SHIBOR averages are not in order of their window: 11 is 5 days, 12 is 20, 13 is
    // 30, 15 is 10 and 16 is 15. The window has to come from the label, not from the position.
    e(15, "SHIBOR[1年]10日均值");
    e(16, "SHIBOR[1年]15日均值");
    e(17, "B_2W银行间7天回购[10日指数加权]");
    e(18, "B_2W银行间7天回购[10日算术平均]");
    e(19, "B_1W银行间7天回购[20日算术平均]");
    e(20, "六个月贷款");
    e(21, "六个月以内[含6个月]贷款");
    e(22, "六个月至一年[含1年]贷款");
    e(23, "一年贷款");
    e(24, "一至三年贷款");
    e(25, "一至三年[含3年]贷款");
    e(26, "三至五年贷款");
    e(27, "三至五年[含5年]贷款");
    e(28, "五年以上贷款");
    e(29, "待偿期为五年的国债收益率平均值");
    e(30, "当次平均幅度");
    e(31, "自定义基准利率");
    e(32, "1天期回购利率");
    e(33, "7天回购利率");
    e(34, "14天回购利率");
    e(35, "28天回购利率");
    e(36, "91天回购利率");
    e(37, "182天回购利率");
    e(38, "1周回购利率平均值");
    e(39, "2周回购利率平均值");
    e(40, "7天通知存款利率");
    e(41, "3个月SHIBOR利率");
}

void regist_EInterestCalMethod()
{
    static constexpr char type[] = "EInterestCalMethod";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "分段计息");
    e(1, "下一付息日计息");
    e(2, "下一年度计算");
}

void regist_EInterestDays()
{
    static constexpr char type[] = "EInterestDays";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "ACT/365");
    e(1, "ACT/360");
    e(2, "30E/360");
    e(3, "ACT/ACT");
    e(4, "ACT/360F");
    e(5, "AVG/ACT");
    e(6, "ACT/365F");
    e(7, "30/360");
    e(8, "实际天数/实际天数倒轧");
    e(9, "360倒轧");
}

// Says whether the first and the last day of a period earn interest. For a deposit from the 1st to
// the 4th, 0 counts the 1st to the 3rd, 1 counts the 2nd to the 4th and 2 counts four days. Values
// 0 and 1 give the same number of days but not the same days, which matters when the rate changes
// on one of them.
void regist_EInterestRule()
{
    static constexpr char type[] = "EInterestRule";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "算头不算尾");
    e(1, "算尾不算头");
    e(2, "算头也算尾");
}

void regist_EPayCalMode()
{
    static constexpr char type[] = "EPayCalMode";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "起息日利率计算");
    e(1, "付息日前多少工作日利率");
    e(2, "调息日为基准分段计息");
    e(3, "固定日期为基准计息");
    e(4, "提前至到期日前一工作日");
    e(5, "延后至到期日前一工作日");
    // Moves a payment date later unless that crosses the end of the month, in which case it moves
    // earlier. A date on Saturday the 30th of a 30-day month would go to Monday the 2nd, so it
    // goes back to Friday the 29th instead. The next value is the mirror image.
    e(6, "不跨月延后跨月提前");
    e(7, "不跨月提前跨越延后");
    e(8, "固定");
}

void regist_EStartPayMode()
{
    static constexpr char type[] = "EStartPayMode";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "起息日至第一个固定付息日利息先付掉");
    e(1, "起息日至第一个固定付息日利息放到下一个固定付息日再付");
}

void regist_EEndPayMode()
{
    static constexpr char type[] = "EEndPayMode";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "第5年的利息先付掉");
    e(1, "最后一个月的利息在存款到期时支付");
    e(2, "第5年的利息和最后一个月的利息在存款到期时一起支付");
    e(3, "利随本清");
}

void regist_ETenderPurchaseType()
{
    static constexpr char type[] = "ETenderPurchaseType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "一级分销");
    e(2, "二级上市");
}

void regist_ERescission()
{
    static constexpr char type[] = "ERescission";
    constexpr auto e = entry<type>;
    e(0, "不可解约");
    e(1, "可解约");
}

// Values 0 to 3 follow a deposit from not yet placed to withdrawn, but 4 means rolled back. A test
// such as "at least 3" would take a rolled-back deposit for a withdrawn one.
void regist_EDepositBillState()
{
    static constexpr char type[] = "EDepositBillState";
    constexpr auto e = entry<type>;
    e(0, "未存入");
    e(1, "已存入");
    e(2, "待支取");
    e(3, "已支取");
    e(4, "已回溯");
}

// The numbers do not grow with the length of the unit: a year is 3, a quarter 4 and a half-year 5.
// Comparing two values says nothing about which period is longer.
void regist_ETimeType()
{
    static constexpr char type[] = "ETimeType";
    constexpr auto e = entry<type>;
    e(-1, "不适用");
    e(0, "天");
    e(1, "周");
    e(2, "月");
    e(3, "年");
    e(4, "季度");
    e(5, "半年");
    e(6, "一次性");
}

void regist_EInterestDaysType()
{
    static constexpr char type[] = "EInterestDaysType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "实际天数");
    e(1, "不调整");
}

void regist_EFixedRateDateType()
{
    static constexpr char type[] = "EFixedRateDateType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "前一工作日");
    e(1, "当日");
}

// Within runs the value follows from the term. One to eleven months are the number of months plus
// 1, so "6M" is 7, and two to ten years are the number of years plus 13, so "5Y" is 18. The "18M"
// at 14 sits between one and two years, and 24 jumps to twenty years.
void regist_EYearLimitType()
{
    static constexpr char type[] = "EYearLimitType";
    constexpr auto e = entry<type>;
    e(0, "0D 到期支付");
    e(1, "7D 天");
    e(2, "1M 月");
    e(3, "2M 月");
    e(4, "3M 月");
    e(5, "4M 月");
    e(6, "5M 月");
    e(7, "6M 月");
    e(8, "7M 月");
    e(9, "8M 月");
    e(10, "9M 月");
    e(11, "10M 月");
    e(12, "11M 月");
    e(13, "1Y 年");
    e(14, "18M 月");
    e(15, "2Y 年");
    e(16, "3Y 年");
    e(17, "4Y 年");
    e(18, "5Y 年");
    e(19, "6Y 年");
    e(20, "7Y 年");
    e(21, "8Y 年");
    e(22, "9Y 年");
    e(23, "10Y 年");
    e(24, "20Y 年");
}

void regist_EInquirySecuType()
{
    static constexpr char type[] = "EInquirySecuType";
    constexpr auto e = entry<type>;
    e(0, "非科创板");
    e(1, "科创板");
}

// The combined markets at 3 to 5 are plain values and not sums of flags. Shenzhen is 1 and
// interbank is 2, yet 3 means Shanghai with interbank, and Shenzhen with interbank is 4.
// ETenderMarket numbers the single markets from 1 instead of 0.
void regist_ETenderPreMarket()
{
    static constexpr char type[] = "ETenderPreMarket";
    constexpr auto e = entry<type>;
    e(0, "上交所");
    e(1, "深交所");
    e(2, "银行间");
    e(3, "上交所+银行间");
    e(4, "深交所+银行间");
    e(5, "上交所+深交所+银行间");
    e(6, "无法判断");
}

void regist_ETenderMarket()
{
    static constexpr char type[] = "ETenderMarket";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "未上市债券市场");
    e(1, "上海证券交易所");
    e(2, "深圳证券交易所");
    e(3, "银行间市场");
    e(4, "上交所固定收益平台");
    e(5, "债券柜台交易市场");
    e(6, "深交所综合协议交易平台");
    e(7, "机构间市场");
}

void regist_ETenderIssueType()
{
    static constexpr char type[] = "ETenderIssueType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "首发");
    e(1, "增发");
}

void regist_ETenderIssuer()
{
    static constexpr char type[] = "ETenderIssuer";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "中央银行");
    e(1, "政策性银行");
    e(2, "财政部");
    e(3, "铁道部");
    e(4, "其他部委");
    e(5, "证券公司");
    e(6, "信托公司");
    e(7, "保险公司");
    e(8, "其他非银行金融机构");
    e(9, "国际机构");
    e(10, "一般企业");
    e(11, "商业银行");
}

void regist_ETenderRaise()
{
    static constexpr char type[] = "ETenderRaise";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "公募");
    e(1, "私募");
}

void regist_ETenderTarget()
{
    static constexpr char type[] = "ETenderTarget";
    constexpr auto e = entry<type>;
    e(0, "利率");
    e(1, "价格");
    e(2, "数量");
    e(3, "利差");
    e(4, "不详");
}

// In a Dutch tender all winners pay the same cut-off price; in an American one each winner pays
// its own bid. With winning bids of 100 and 99, the Dutch form charges both 99 and the American
// form charges 100 and 99.
void regist_ETenderingType()
{
    static constexpr char type[] = "ETenderingType";
    constexpr auto e = entry<type>;
    e(0, "荷兰式");
    e(1, "美国式");
    e(2, "混合式");
    e(3, "簿记建档");
    e(4, "协议定价");
    e(5, "报价发行");
    e(6, "不招标");
    e(7, "未披露");
}

void regist_EOTCOrderStatus()
{
    static constexpr char type[] = "EOTCOrderStatus";
    constexpr auto e = entry<type>;
    e(-1, "风控审批中");
    e(0, "审批中");
    e(1, "待报");
    e(2, "已报");
    e(3, "已撤销");
    e(4, "已成");
    e(5, "已驳回");
    e(6, "风控驳回");
    e(7, "部成");
    e(8, "部撤");
    e(9, "废单");
}

void regist_EOTCBtnStatus()
{
    static constexpr char type[] = "EOTCBtnStatus";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "确认");
    e(1, "认购确认中");
    e(2, "TA确认中");
    e(3, "基金成立中");
    e(4, "置为完成");
    e(5, "成交已交收");
}

// Each value names an effect on two balances, frozen and available. Starting from 10 frozen and 90
// available with an amount of 5, the results are 15 and 85 for value 0, 5 and 95 for 1, 15 and 90
// for 2, 5 and 90 for 3, 10 and 95 for 4, and 10 and 85 for 5.
void regist_EQVIBankFrozenType()
{
    static constexpr char type[] = "EQVIBankFrozenType";
    constexpr auto e = entry<type>;
    e(0, "头寸冻结减少可用");
    e(1, "头寸解冻增加可用");
    e(2, "头寸冻结不变可用");
    e(3, "头寸解冻不变可用");
    e(4, "冻结不变可用增加");
    e(5, "冻结不变可用减少");
}

void regist_EIbBondRaiseType()
{
    static constexpr char type[] = "EIbBondRaiseType";
    constexpr auto e = entry<type>;
    e(0, "公募");
    e(1, "私募");
}

void regist_EIbBondType()
{
    static constexpr char type[] = "EIbBondType";
    constexpr auto e = entry<type>;
    e(0, "国债");
    e(1, "地方政府债");
    e(2, "央行票据");
    e(3, "同业存单");
    e(4, "金融债");
    e(5, "企业债");
    e(6, "公司债");
    e(7, "中期票据");
    e(8, "短期融资券");
    e(9, "定向工具");
    e(10, "国际机构债券");
    e(11, "政府支持机构债券");
    e(12, "资产支持证券");
    e(13, "可转债");
    e(14, "可交换债");
    e(15, "可分离转债存债");
    e(16, "资产支持票据");
    e(17, "项目收益票据");
    e(18, "大额存单");
}

// A finer split of EIbBondType. The first four values name the same kinds in both types, but the
// numbers then drift apart. From convertible bonds to large certificates of deposit the detail
// value is the coarse one plus 16, so 13 becomes 29 and 18 becomes 34.
void regist_EIbBondTypeDetail()
{
    static constexpr char type[] = "EIbBondTypeDetail";
    constexpr auto e = entry<type>;
    e(0, "国债");
    e(1, "地方政府债券");
    e(2, "央行票据");
    e(3, "同业存单");
    e(4, "政策银行债");
    e(5, "商业银行债");
    e(6, "商业银行次级债券");
    e(7, "保险公司债");
    e(8, "证券公司债");
    e(9, "证券公司短期融资券");
    e(10, "其他金融机构债");
    e(11, "一般企业债");
    e(12, "集合企业债");
    e(13, "一般公司债");
    e(14, "私募债");
    e(15, "一般中期票据");
    e(16, "集合票据");
    e(17, "超短期融资债券");
    e(18, "一般短期融资券");
    e(19, "定向工具");
    e(20, "国际机构债券");
    e(21, "政府支持机构债券");
    e(22, "证监会主管ABS");
    e(23, "银监会主管ABS");
    e(24, "交易商协会ABN");
    e(25, "信贷资产证券化");
    e(26, "住房抵押贷款证券化");
    e(27, "券商专项资产管理");
    e(28, "汽车抵押贷款证券化");
    e(29, "可转债");
    e(30, "可交换债");
    e(31, "可分离转债存债");
    e(32, "资产支持票据");
    e(33, "项目收益票据");
    e(34, "大额存单");
}

void regist_EIbBondIssuer()
{
    static constexpr char type[] = "EIbBondIssuer";
    constexpr auto e = entry<type>;
    e(0, "央企");
    e(1, "地方国企");
    e(2, "国有企业");
    e(3, "民营企业");
    e(4, "集体企业");
    e(5, "国有相对控股企业");
    e(6, "民营相对控股企业");
    e(7, "中资企业");
    e(8, "外资企业");
    e(9, "合资企业");
    e(10, "其他企业");
}

void regist_EIbOptionType()
{
    static constexpr char type[] = "EIbOptionType";
    constexpr auto e = entry<type>;
    e(0, "赎回");
    e(1, "回售");
}

void regist_EIbCapitalRepayType()
{
    static constexpr char type[] = "EIbCapitalRepayType";
    constexpr auto e = entry<type>;
    e(0, "面值还本");
    e(1, "持仓还本");
}

void regist_EBondOtherProp()
{
    static constexpr char type[] = "EBondOtherProp";
    constexpr auto e = entry<type>;
    e(1, "永续");
    e(2, "城投");
}

void regist_EOTCCashExchangeType()
{
    static constexpr char type[] = "EOTCCashExchangeType";
    constexpr auto e = entry<type>;
    e(0, "钞汇标识钞");
    e(1, "钞汇标识汇");
}

void regist_EOTCInvestTypeForInterest()
{
    static constexpr char type[] = "EOTCInvestTypeForInterest";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "利息投资成份额");
    e(1, "利息投资成退款");
}

void regist_EOTCInstrumentType()
{
    static constexpr char type[] = "EOTCInstrumentType";
    constexpr auto e = entry<type>;
    e(0, "非公开发行新股网下申购");
    e(1, "非科创板新股网下申购");
    e(2, "科创板新股网下申购");
    e(3, "非创业板新股网下申购");
    e(4, "创业板新股网下申购");
}

void regist_EOTCPurchaseLimiteType()
{
    static constexpr char type[] = "EOTCPurchaseLimiteType";
    constexpr auto e = entry<type>;
    e(0, "限制数量");
    e(1, "限制金额");
}

void regist_EInterestAdjustMethod()
{
    static constexpr char type[] = "EInterestAdjustMethod";
    constexpr auto e = entry<type>;
    e(1, "调息后整个期间");
    e(2, "调息后分段");
    e(3, "下一付息周期启动");
}

void regist_ETimeLimitOneYearType()
{
    static constexpr char type[] = "ETimeLimitOneYearType";
    constexpr auto e = entry<type>;
    e(1, "一年期以内");
    e(2, "一年期以上");
}

// The values are sparse, with 8, 11, 13, 14 and 15 in use, so they cannot serve as an index into a
// list of five.
void regist_EOTCSubInvestType()
{
    static constexpr char type[] = "EOTCSubInvestType";
    constexpr auto e = entry<type>;
    e(8, "收/受益权");
    e(11, "带回购条款的股权性融资");
    e(13, "其他非标准化债权类投资");
    e(14, "股权");
    e(15, "其他权益类投资");
}

void regist_EOTCMakeUpInvestType()
{
    static constexpr char type[] = "EOTCMakeUpInvestType";
    constexpr auto e = entry<type>;
    e(1, "资产收益权类");
    e(2, "股权收益权类（带回购）");
    e(3, "并购类");
    e(4, "券商融资");
    e(5, "股权投资类（带回购）");
    e(6, "股票质押式回购");
    e(7, "股权投资类（非回购）");
    e(8, "股权收益权类（非回购）");
    e(9, "可转债");
    e(10, "债转股");
}

void regist_EMutiOtcPositionType()
{
    static constexpr char type[] = "EMutiOtcPositionType";
    constexpr auto e = entry<type>;
    e(1, "网下新股");
}

void regist_ECalculateInstitution()
{
    static constexpr char type[] = "ECalculateInstitution";
    constexpr auto e = entry<type>;
    e(0, "未指定");
    e(1, "中国外汇交易中心");
    e(2, "交易双方");
    e(3, "买入方");
    e(4, "卖出方");
}

// Goes from 0 to 1 on the first call and is not reset, so it lasts as long as the loaded library.
// It is local to this file: the flag of the same name in the core file is another variable, and
// each entry point has to be called for itself.
unsigned char registered = 0;

} // namespace

// Registers the bank types on the first call and does nothing on later ones. Both paths return 0,
// so the result does not tell a caller which one ran. The flag is a plain byte without a lock, so
// the first call has to finish before another thread makes its own.
int regist_BankEnums()
{
    if (registered)
        return 0;
    // Set before the work starts, so a call that arrives while the list below is running returns
    // at once instead of registering everything twice. It also means that if one of the calls
    // threw an exception, a later call would not pick up the rest.
    registered = 1;

    // The calls follow the order of the definitions above. A function that is defined but not
    // called here would register nothing, and moving a call moves the whole block of that type's
    // entries in what the registry receives.
    regist_EOTCConfrimGenType();
    regist_EPaymentType();
    regist_EPaymentFrequency();
    regist_EInterestType();
    regist_EInterestBenchmark();
    regist_EIBankCalcInterestWay();
    regist_ETOCType();
    regist_EOTCFundConfirmType();
    regist_EOTCFundType();
    regist_EOTCAssetPlanType();
    regist_EOTCBaseInfoType();
    regist_EOTCDealStatus();
    regist_EOTCHugeAmtRedemptionType();
    regist_EDateDueType();
    regist_EDrawLimitType();
    regist_EDepositType();
    regist_EAgreementTransferSave();
    regist_EInterestTransferSave();
    regist_EDrawType();
    regist_ENoticeDays();
    regist_ERateType();
    regist_EBaseRateType();
    regist_EInterestCalMethod();
    regist_EInterestDays();
    regist_EInterestRule();
    regist_EPayCalMode();
    regist_EStartPayMode();
    regist_EEndPayMode();
    regist_ETenderPurchaseType();
    regist_ERescission();
    regist_EDepositBillState();
    regist_ETimeType();
    regist_EInterestDaysType();
    regist_EFixedRateDateType();
    regist_EYearLimitType();
    regist_EInquirySecuType();
    regist_ETenderPreMarket();
    regist_ETenderMarket();
    regist_ETenderIssueType();
    regist_ETenderIssuer();
    regist_ETenderRaise();
    regist_ETenderTarget();
    regist_ETenderingType();
    regist_EOTCOrderStatus();
    regist_EOTCBtnStatus();
    regist_EQVIBankFrozenType();
    regist_EIbBondRaiseType();
    regist_EIbBondType();
    regist_EIbBondTypeDetail();
    regist_EIbBondIssuer();
    regist_EIbOptionType();
    regist_EIbCapitalRepayType();
    regist_EBondOtherProp();
    regist_EOTCCashExchangeType();
    regist_EOTCInvestTypeForInterest();
    regist_EOTCInstrumentType();
    regist_EOTCPurchaseLimiteType();
    regist_EInterestAdjustMethod();
    regist_ETimeLimitOneYearType();
    regist_EOTCSubInvestType();
    regist_EOTCMakeUpInvestType();
    regist_EMutiOtcPositionType();
    regist_ECalculateInstitution();
    return 0;
}

} // namespace ttservice
