// Core trading enumerations: orders, prices, operations, accounts, markets, options,
// tasks and workflows, interbank deals, lending, offline IPO and algorithm settings.
//
// One registration function per type; each line registers one entry
// (value, label) in the order the registry receives them.

#include "ttenums/ttenums.h"

#include "../entry.h"

namespace ttservice {
namespace {

using catalog::entry;

// Sends the value and label pairs of the core trading enumerations to the type registry, one
// function per type and one call per pair. regist_Enums at the end of the file is the way in: it
// checks a file-local flag, sets it, and then runs the functions one after another. No data passes
// between the functions, so a number has a meaning just within its own type, and the same number
// or the same word often turns up in another type with another partner. The order of the calls is
// the order the registry sees, and in several types it is deliberately not numeric, so the lines
// should not be sorted.
void regist_EQVBrokerType()
{
    static constexpr char type[] = "EQVBrokerType";
    constexpr auto e = entry<type>;
    // The labels are ordinary narrow string literals with Chinese text, so the bytes that reach
    // the registry depend on the character set the compiler assumes for the source and for the
    // program. A build that changes either one changes the labels without an error.
    e(1, "期货账号");
    e(2, "股票账号");
    e(3, "信用账号");
    e(4, "贵金属账号");
    e(5, "期货期权账号");
    e(6, "股票期权账号");
    e(7, "沪港通账号");
    e(8, "美股收益互换账号");
    e(10, "全国股转账号");
    e(11, "深港通账号");
    e(12, "全业务账号");
    e(13, "场外理财账户");
    e(14, "期货电子盘账号");
    e(15, "利率电子盘账号");
    e(16, "外盘期货账号");
    // The values leave the small range here: 9 has no entry, 16 is followed by 1001 and 1002, and
    // then by 15001 to 15006 without 15004. They fit in 16 bits but not in one byte, and they are
    // too spread out for a table indexed by value.
    e(1001, "期货外盘");
    e(1002, "IB");
    // The two slashes are inside the quotes, so they do not start a comment. They and the words
    // after them, which say the value is no longer used, are part of the label that is registered.
    e(15001, "场外托管  // 废弃不用");
    e(15002, "银行间账号");
    e(15003, "银行账号");
    e(15005, "场外账号");
    e(15006, "场外综合业务账号");
}

// This is a numbering of its own, not that of EQVBrokerType. Stocks are 0 here and 2 there.
// Shanghai-Hong Kong Connect happens to be 7 in both, but Shenzhen-Hong Kong Connect is 14 here
// and 11 there.
void regist_EQvOrderType()
{
    static constexpr char type[] = "EQvOrderType";
    constexpr auto e = entry<type>;
    e(0, "股票");
    e(1, "期货投机");
    e(2, "期货套利");
    e(3, "期货展期");
    e(4, "组合");
    e(5, "融资融券");
    e(6, "黄金T+D");
    e(7, "沪港通");
    e(8, "场外转账");
    e(9, "场外债券");
    e(10, "债券分销");
    e(11, "大宗交易");
    e(12, "网下询价");
    e(13, "网下申购");
    e(14, "深港通");
}

void regist_ETaskFlowOperation()
{
    static constexpr char type[] = "ETaskFlowOperation";
    constexpr auto e = entry<type>;
    e(0, "接受");
    e(1, "拒绝");
    e(2, "执行");
    e(3, "停止");
    e(4, "异常终止");
    e(5, "暂停");
    e(6, "恢复");
    e(7, "放弃");
    e(8, "删除");
    e(9, "完成");
    e(10, "强制放弃");
    e(11, "等待中");
    // This pauses and also withdraws the orders, while 5 pauses alone. Code that reacts to a pause
    // has to consider both values.
    e(12, "暂停且撤单");
    e(13, "禁开-翠微");
    e(14, "触价 算法使用");
    e(15, "触价-暂停 算法使用");
    e(16, "运行-暂停 算法使用");
}

// These are the states of a task, while ETaskFlowOperation lists the operations on it, and the
// shared words have different numbers. Paused is 4 as a state and 5 as an operation, finished is 7
// against 9, and abnormal termination is 10 against 4.
void regist_ETaskStatus()
{
    static constexpr char type[] = "ETaskStatus";
    constexpr auto e = entry<type>;
    e(0, "未知");
    e(1, "等待");
    e(2, "");
    e(3, "执行中");
    e(4, "暂停");
    e(5, "撤销中");
    e(6, "异常撤销中");
    e(7, "完成");
    e(8, "已撤");
    e(9, "打回");
    e(10, "异常终止");
    e(11, "放弃，目前用于组合交易中，放弃补单");
    e(12, "强制终止");
}

void regist_ENumberType()
{
    static constexpr char type[] = "ENumberType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
    e(2, "指定区间");
    e(3, "最小价格");
    e(4, "前收为基准的rate");
    e(5, "今开为基准的rate");
}

void regist_ETimeRangeType()
{
    static constexpr char type[] = "ETimeRangeType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
}

void regist_EOrderType()
{
    static constexpr char type[] = "EOrderType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "常规");
    e(1, "算法交易");
    e(2, "随机量交易");
    e(3, "组合融券");
    e(4, "临峰泰和算法");
    e(5, "隔时交易");
    // Values 6 and 7 are the trigger-price forms of ordinary and of algorithm trading, which have
    // 0 and 1 above. A test for 1 alone therefore misses algorithm orders that wait for a trigger
    // price.
    e(6, "普通交易的触价单笔委托方式");
    e(7, "算法交易的触价单笔委托方式");
    e(8, "岳川证券算法");
    e(9, "澄禾算法");
    e(10, "云朔算法");
    e(11, "智能VWAP");
    e(12, "智能TWAP");
    e(13, "智能算法");
    e(14, "青岫算法");
    e(15, "栖梧算法");
    e(16, "回转算法");
    e(17, "主动算法");
    e(18, "雁汀算法");
    e(19, "算法总线");
    e(20, "溪亭算法");
    e(21, "ZEL算法");
    // The numbering jumps from 21 to 100 here, so 22 to 99 have no entry.
    e(100, "策略算法");
    e(101, "快速买卖");
    e(102, "融券对冲");
    e(103, "条件单");
    e(104, "松岑期权TWAP");
    e(105, "");
}

void regist_EPositionType()
{
    static constexpr char type[] = "EPositionType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "均分");
    e(1, "权重");
    e(2, "按可用比率分配");
    e(3, "产品净值");
    e(4, "账号权益");
    e(5, "账号可用");
    // The share of each account follows the larger of its available funds and its available
    // margin. With 100 and 60 in one account and 30 and 50 in another, the weights are 100 and 50,
    // so a volume of 300 is split into 200 and 100.
    e(6, "按MAX<账号可用资金, 可用保证金>比例分配");
    e(7, "篮子份数，组合交易用");
    e(8, "用户自定义分配量");
    e(9, "昨持仓");
    e(10, "昨持仓调整量");
    e(11, "");
}

void regist_EPriceType()
{
    static constexpr char type[] = "EPriceType";
    constexpr auto e = entry<type>;
    e(-1, "");
    // The first eleven values walk through the order book from the fifth sell level to the fifth
    // buy level, with the latest price in the middle at 5. For levels 1 to 5, sell level n is 5 -
    // n and buy level n is 5 + n, so sell 3 is 2 and buy 4 is 9.
    e(0, "卖5");
    e(1, "卖4");
    e(2, "卖3");
    e(3, "卖2");
    e(4, "卖1");
    e(5, "最新价");
    e(6, "买1");
    e(7, "买2");
    e(8, "买3");
    e(9, "买4");
    e(10, "买5");
    e(11, "指定价");
    e(12, "市价_涨跌停价");
    e(13, "挂单价");
    e(14, "对手价");
    e(15, "自动盘口");
    e(16, "昨收价");
    e(17, "大宗加权平均价");
    e(18, "市价_最优价");
    // The short labels differ in what happens to the part that does not fill at once. If 600 of
    // 1000 can trade, "即成剩撤" fills 600 and cancels 400, "剩转" fills 600 and leaves 400 as a limit
    // order, and "全额成交或撤" fills nothing and cancels the order.
    e(19, "市价_即成剩撤");
    e(20, "市价_全额成交或撤");
    e(21, "市价_最优1档即成剩撤");
    e(22, "市价_最优5档即成剩撤");
    e(23, "市价_最优1档即成剩转");
    e(24, "市价_最优5档即成剩转");
    e(25, "询价");
    e(26, "限价即时全部成交否则撤单");
    e(27, "市价即时成交剩余撤单");
    e(28, "市价即时全部成交否则撤单");
    e(29, "市价剩余转限价");
    // The rule for levels 1 to 5 does not carry on to the deeper ones. Sell level n is 24 + n for
    // 6 to 10, and buy level n is 29 + n, so buy 6 is 35. With the earlier rule buy 6 would give
    // 11, which is the specified price.
    e(30, "卖6");
    e(31, "卖7");
    e(32, "卖8");
    e(33, "卖9");
    e(34, "卖10");
    e(35, "买6");
    e(36, "买7");
    e(37, "买8");
    e(38, "买9");
    e(39, "买10");
    e(40, "涨停价");
    e(41, "跌停价");
    e(42, "最优五档即时成交剩余撤销");
    // The values from 42 to 48 describe several order kinds that the labels from 18 to 24 also
    // describe in shorter words, such as five levels with the rest cancelled at 22, 42 and 47.
    // They are separate values, and none of them replaces another.
    e(43, "最优五档即时成交剩转限价");
    e(44, "对手方最优价格委托");
    e(45, "本方最优价格委托");
    e(46, "即时成交剩余撤销委托");
    e(47, "最优五档即时成交剩余撤销委托");
    e(48, "全额成交或撤销委托");
    e(49, "盘后定价申报");
    e(50, "股票期权-认购牛市价差策略");
    e(51, "股票期权-认沽熊市价差策略");
    e(52, "股票期权-认沽牛市价差策略");
    e(53, "股票期权-认购熊市价差策略");
    e(54, "股票期权-跨式空头");
    e(55, "股票期权-宽跨式空头");
    e(56, "股票期权-保证金开仓转备兑开仓");
    e(57, "股票期权-备兑开仓转保证金开仓");
    e(58, "止损转市价");
    e(59, "止损转限价");
    e(60, "");
}

void regist_EBrokerPriceType()
{
    static constexpr char type[] = "EBrokerPriceType";
    constexpr auto e = entry<type>;
    e(49, "市价");
    e(50, "限价");
    e(51, "最优价");
    e(52, "配股");
    e(53, "转托");
    e(54, "申购");
    e(55, "回购");
    e(56, "配售");
    e(57, "指定");
    e(58, "转股");
    e(59, "回售");
    e(60, "股息");
    e(61, "报价回购买入");
    e(62, "报价回购终止续做");
    e(63, "报价回购提前购回");
    e(64, "报价回购购回预约");
    e(65, "报价回购取消预约");
    e(66, "上海lof转托管");
    e(68, "深圳配售确认");
    e(69, "配售放弃");
    e(70, "无冻质押");
    e(71, "冻结质押");
    e(72, "无冻解押");
    e(73, "解冻解押");
    e(75, "投票");
    e(76, "要约收购预售");
    e(77, "预售要约解除");
    e(78, "基金设红");
    e(79, "基金申赎");
    e(80, "跨市转托");
    e(81, "ETF申赎");
    e(82, "固定收益-现券交易");
    e(83, "权证行权");
    e(84, "对手方最优价格");
    e(85, "最优五档即时成交剩余转限价");
    e(86, "本方最优价格");
    e(87, "即时成交剩余撤销");
    e(88, "最优五档即时成交剩余撤销");
    e(89, "全额成交或撤单");
    // Values 101 and 102 are sent between 89 and 90, so this type does not reach the registry in
    // ascending order. The numbering also has holes, for example at 67, 74 and 95 to 100.
    e(101, "直接还券");
    e(102, "直接还款");
    e(90, "基金拆合");
    e(91, "债转股");
    e(92, "港股通竞价限价");
    e(93, "港股通增强限价");
    e(94, "港股通零股限价");
    e(106, "增发");
    e(107, "担保品划转");
    e(108, "意向申报");
    e(109, "定价申报");
    e(110, "成交申报");
    e(111, "盘后定价");
    e(112, "货币基金申赎");
    e(113, "黄金交割");
    e(114, "黄金中立");
    e(115, "集合竞价协议转让");
    e(116, "盘后协议转让");
    e(117, "盘后定价申报");
    // The same word can have two numbers in this type: inquiry is 118 here and 138 below, and
    // limit price is 50 and 122. The label alone does not give back the value.
    e(118, "询价");
    e(119, "定价");
    e(120, "成交确认");
    e(121, "互报成交确认");
    e(122, "限价");
    e(130, "市价_涨跌停价");
    // From here to 142 the labels are those of EPriceType 18 to 29 in the same order, so adding
    // 113 converts one into the other: 18 gives 131 and 29 gives 142. The entry just above does
    // not follow the rule, since its label is 12 in EPriceType and 130 here.
    e(131, "市价_最优价");
    e(132, "市价_即成剩撤");
    e(133, "市价_全额成交或撤");
    e(134, "市价_最优1档即成剩撤");
    e(135, "市价_最优5档即成剩撤");
    e(136, "市价_最优1档即成剩转");
    e(137, "市价_最优5档即成剩转");
    e(138, "询价");
    e(139, "限价即时全部成交否则撤单");
    e(140, "市价即时成交剩余撤单");
    e(141, "市价即时全部成交否则撤单");
    e(142, "市价剩余转限价");
    e(143, "成交申报配对");
    e(144, "协议申报成交申报正回购");
    e(145, "协议申报成交申报逆回购");
    e(146, "协议申报到期确认-上海深圳");
    e(147, "协议申报提前购回正回购");
    e(148, "协议申报提前购回逆回购");
    e(149, "协议申报到期续做正回购");
    e(150, "协议申报到期续做逆回购");
    e(151, "协议回购意向申报");
    e(152, "协议回购成交申报确认");
    e(153, "协议回购成交申报拒绝");
    e(154, "协议回购到期续做申报确认");
    e(155, "协议回购到期续做申报拒绝");
    e(156, "协议回购换券申报");
    e(157, "协议回购换券申报确认");
    e(158, "协议回购换券申报拒绝");
    e(159, "协议回购提前终止申报确认");
    e(160, "协议回购提前终止申报拒绝");
    e(161, "协议回购解除质押申报");
    e(162, "协议回购解除质押申报确认");
    e(163, "协议回购解除质押申报拒绝");
    e(164, "股票期权-组合行权");
    // The six option strategies stand in the same order three times: 50 to 55 in EPriceType, 165
    // to 170 here for building them, and 173 to 178 for releasing them. Building is the price type
    // plus 115 and releasing is plus 123, so the bear put spread at 51 becomes 166 and 174. An
    // insertion into one run breaks the match.
    e(165, "股票期权-构建认购牛市价差策略");
    e(166, "股票期权-构建认沽熊市价差策略");
    e(167, "股票期权-构建认沽牛市价差策略");
    e(168, "股票期权-构建认购熊市价差策略");
    e(169, "股票期权-构建跨式空头策略");
    e(170, "股票期权-构建宽跨式空头策略");
    e(171, "股票期权-普通转备兑");
    e(172, "股票期权-备兑转普通");
    e(173, "股票期权-解除认购牛市价差策略");
    e(174, "股票期权-解除认沽熊市价差策略");
    e(175, "股票期权-解除认沽牛市价差策略");
    e(176, "股票期权-解除认购熊市价差策略");
    e(177, "股票期权-解除跨式空头策略");
    e(178, "股票期权-解除宽跨式空头策略");
    e(179, "理财产品申购");
    e(180, "理财产品赎回");
    e(181, "理财产品认购");
    e(182, "连续竞价");
    e(183, "全国股转申购申报");
    e(184, "转融通非约定出借申报");
    e(185, "转融通约定出借申报");
    e(186, "转融通同意展期");
    e(187, "转融通提前了结");
    e(188, "达到止损转市价");
    e(189, "达到止损转限价");
    e(190, "点击成交报价申报");
    e(191, "点击成交报价确认");
    e(192, "协商成交协商申报");
    e(193, "协商成交协商确认");
    e(194, "询价成交询价申报");
    e(195, "询价成交询价回复");
    e(196, "询价成交询价成交");
    e(197, "竞买成交竞买预约");
    e(198, "竞买成交竞买申报");
    e(199, "竞买成交应价申报");
    e(200, "券源预约");
    e(201, "");
}

void regist_EVolumeType()
{
    static constexpr char type[] = "EVolumeType";
    constexpr auto e = entry<type>;
    e(-1, "未知量");
    // Each value is a sum over levels, not a single level. With 100, 200 and 300 on the first
    // three sell levels, value 2 stands for 600. A sum over n sell levels is 5 - n and over n buy
    // levels is 4 + n. The buy side starts at 5, one lower than in EPriceType, because no latest
    // price lies in between.
    e(0, "卖①+②+③+④+⑤量");
    e(1, "卖①+②+③+④量");
    e(2, "卖①+②+③量");
    e(3, "卖①+②量");
    e(4, "卖①量");
    e(5, "买①量");
    e(6, "买①+②量");
    e(7, "买①+②+③量");
    e(8, "买①+②+③+④量");
    e(9, "买①+②+③+④+⑤量");
    e(10, "目标量");
    e(11, "目标剩余量");
    e(12, "持仓数量");
    e(13, "实时成交量");
    e(14, "挂单量");
    e(15, "对手量");
    e(16, "");
}

void regist_ETotalNumType()
{
    static constexpr char type[] = "ETotalNumType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
}

void regist_EOperationType()
{
    static constexpr char type[] = "EOperationType";
    constexpr auto e = entry<type>;
    e(-1, "未知");
    e(0, "开多");
    // This is one label with commas in it, not a list of entries: the registry receives the whole
    // text for value 1. It has nine parts, of which the last differs from the rest, so code that
    // wants a single word has to split the text and know which part it needs.
    e(1, "平昨多,平昨多,平昨多,平昨多,平昨多,平昨多,平昨多,平昨多,平多");
    e(2, "平今多");
    e(3, "开空");
    e(4, "平昨空,平昨空,平昨空,平昨空,平昨空,平昨空,平昨空,平昨空,平空");
    e(5, "平今空");
    // The order of closing decides which positions are used up first. With 3 lots opened today and
    // 5 from earlier days, closing 4 takes all 3 of today's and 1 older lot under "today first",
    // but 4 older lots under "yesterday first".
    e(6, "平多优先平今");
    e(7, "平多优先平昨");
    e(8, "平空优先平今");
    e(9, "平空优先平昨");
    e(10, "卖出优先平今");
    e(11, "卖出优先平昨");
    e(12, "买入优先平今");
    e(13, "买入优先平昨");
    e(14, "平多");
    e(15, "平空");
    e(16, "买入,开仓,买入");
    e(17, "卖出,平仓,卖出");
    e(18, "买入");
    e(19, "卖出");
    e(20, "融资买入");
    e(21, "融券卖出");
    e(22, "买券还券");
    e(23, "直接还券");
    e(24, "卖券还款");
    e(25, "直接还款");
    e(26, "基金申购");
    e(27, "基金赎回");
    e(28, "基金合并");
    e(29, "基金分拆");
    e(30, "质押入库");
    e(31, "质押出库");
    e(32, "买入开仓");
    e(33, "卖出平仓");
    e(34, "卖出开仓");
    e(35, "买入平仓");
    e(36, "备兑开仓");
    e(37, "备兑平仓");
    e(38, "认购行权");
    e(39, "认沽行权");
    e(40, "证券锁定");
    e(41, "证券解锁");
    e(42, "定价买入");
    e(43, "定价卖出");
    e(44, "成交确认买入");
    e(45, "成交确认卖出");
    e(46, "互报成交确认买入");
    e(47, "互报成交确认卖出");
    e(48, "限价买入");
    e(49, "限价卖出");
    e(50, "期货期权行权");
    e(51, "可转债转股");
    e(52, "可转债回售");
    e(53, "股票配股");
    e(54, "股票增发");
    e(55, "担保品划入");
    e(56, "担保品划出");
    e(57, "意向申报买入");
    e(58, "意向申报卖出");
    e(59, "定价申报买入");
    e(60, "定价申报卖出");
    e(61, "成交申报买入");
    e(62, "成交申报卖出");
    e(63, "盘后定价买入");
    e(64, "盘后定价卖出");
    e(65, "黄金交割买");
    e(66, "黄金交割卖");
    e(67, "黄金中立仓买");
    e(68, "黄金中立仓卖");
    e(69, "组合交易一键买卖");
    e(70, "组合交易港股通买入");
    e(71, "组合交易港股通卖出");
    e(72, "零股卖出");
    e(73, "成份股买入");
    e(74, "成份股卖出");
    e(200, "");
    e(200, "认购");
    e(201, "申购");
    e(202, "赎回");
    e(203, "转换");
    e(204, "分红方式变更");
    e(205, "协议存款");
    e(206, "非协议存款");
    e(207, "协议存款询价");
    e(208, "非协议存款询价");
    e(209, "场外非协议活期存款");
    e(210, "存单支取");
    // The values run in blocks with wide gaps: 0 to 74, 200 to 210, then 230 and 231 here, and
    // from 1001 on. A range check that covers the whole type also lets through the numbers in the
    // gaps.
    e(230, "网下询价");
    e(231, "网下申购");
    e(1001, "场外操作");
    // Value 1001 goes to the registry twice, first with the label for an off-exchange operation
    // and then with the one for a deposit of funds. The two lines keep their order, since a
    // registry that treats the first or the last entry in a special way would otherwise give
    // another answer.
    e(1001, "入金");
    e(1002, "出金");
    e(1003, "互转");
    e(1004, "ETF申购");
    e(1005, "ETF赎回");
    e(1006, "外盘买入");
    e(1007, "外盘卖出");
    e(1008, "外盘可平买仓");
    e(1009, "外盘可平卖仓");
    e(1010, "专项融券卖出");
    e(1011, "专项买券还券");
    e(1012, "专项直接还券");
    e(1013, "限价买入");
    e(1014, "限价卖出");
    e(1015, "现券买入");
    e(1016, "现券卖出");
    // A repo has an opening and a closing leg. Values 1017 and 1018 open a pledged repo as
    // borrower and lender of cash, and 1019 and 1020 close it, so the closing value is the opening
    // one plus 2. The outright repos further down keep the same distance, from 1054 and 1055 to
    // 1056 and 1057.
    e(1017, "质押式融资回购");
    e(1018, "质押式融券回购");
    e(1019, "质押式融资购回");
    e(1020, "质押式融券购回");
    e(1021, "融券息费");
    e(1022, "专项融资买入");
    e(1023, "专项卖券还款");
    e(1024, "专项直接还款");
    e(1025, "货币基金申购");
    e(1026, "货币基金赎回");
    e(1027, "集合竞价买入");
    e(1028, "集合竞价卖出");
    e(1029, "盘后协议买入");
    e(1030, "盘后协议卖出");
    e(1031, "ETF套利");
    e(1032, "报价回购买入");
    e(1033, "报价回购终止续做");
    e(1034, "报价回购提前购回");
    e(1035, "报价回购购回预约");
    e(1036, "报价回购取消预约");
    e(1037, "成交申报配对买入");
    e(1038, "成交申报配对卖出");
    e(1039, "期货期权放弃行权");
    e(1040, "一键划转");
    e(1041, "一键划入");
    e(1042, "一键划出");
    e(1043, "盘后定价买入");
    e(1044, "盘后定价卖出");
    e(1045, "成交申报正回购");
    e(1046, "成交申报逆回购");
    e(1047, "到期确认");
    e(1048, "提前购回正回购");
    e(1049, "提前购回逆回购");
    e(1050, "到期续做正回购");
    e(1051, "到期续做逆回购");
    // The label repeats the one at 1015. Limit-price buying at 48 and 1013 and after-hours
    // fixed-price buying at 63 and 1043 are doubled in the same way. A choice made by label text
    // cannot tell such values apart, so the number has to travel with it.
    e(1052, "现券买入");
    e(1053, "现券卖出");
    e(1054, "买断式融资回购");
    e(1055, "买断式融券回购");
    e(1056, "买断式融资购回");
    e(1057, "买断式融券购回");
    e(1058, "分销买入");
    e(1059, "固定利率换浮动利率");
    e(1060, "浮动利率换固定利率");
    e(1061, "银行间转出托管");
    e(1062, "银行间转入托管");
    e(1063, "意向申报正回购买入");
    e(1064, "意向申报逆回购卖出");
    e(1065, "协议回购成交申报确认");
    e(1066, "协议回购成交申报拒绝");
    e(1067, "协议回购到期续做申报确认");
    e(1068, "协议回购到期续做申报拒绝");
    e(1069, "协议回购换券申报");
    e(1070, "协议回购换券申报确认");
    e(1071, "协议回购换券申报拒绝");
    e(1072, "协议回购正回购提前终止申报确认");
    e(1073, "协议回购正回购提前终止申报拒绝");
    e(1074, "协议回购正回购方解除质押申报");
    e(1075, "协议回购正回购解除质押申报确认");
    e(1076, "协议回购正回购解除质押申报拒绝");
    e(1077, "到期确认卖出");
    e(1078, "债券分销");
    e(1079, "优先股竞价买入");
    e(1080, "优先股竞价卖出");
    e(1081, "债券转托管");
    e(1082, "基金转托管");
    e(1083, "同业拆入");
    e(1084, "同业拆出");
    e(1085, "拆入还款");
    e(1086, "拆出还款");
    e(1087, "理财产品申购");
    e(1088, "理财产品赎回");
    e(1089, "组合行权");
    e(1090, "构建组合策略");
    e(1091, "解除组合策略");
    // These five values are the reverse-repo side of 1072 to 1076, each 20 higher, so the
    // confirmed early termination is 1072 for the one side and 1092 for the other. The two runs
    // are kept in step.
    e(1092, "协议回购逆回购提前终止申报确认");
    e(1093, "协议回购逆回购提前终止申报拒绝");
    e(1094, "协议回购逆回购方解除质押申报");
    e(1095, "协议回购逆回购解除质押申报确认");
    e(1096, "协议回购逆回购解除质押申报拒绝");
    e(1097, "债券投标");
    e(1098, "理财产品认购");
    e(1099, "北交所买入");
    e(1100, "北交所卖出");
    e(1101, "询价申报");
    e(1102, "申购申报");
    e(1103, "大宗交易买入");
    e(1104, "大宗交易卖出");
    e(1105, "转融通非约定出借申报");
    e(1106, "转融通约定出借申报");
    e(1107, "转融通出借展期");
    e(1108, "转融通出借提前了结");
    e(1109, "跨市场ETF场内申购");
    e(1110, "跨市场ETF场内赎回");
    e(1111, "跨市场ETF场外申购");
    e(1112, "跨市场ETF场外赎回");
    e(1113, "券源预约");
    e(1114, "网下申购-公开发行询价");
    e(1115, "网下申购-公开发行申购");
    e(1116, "网下申购-非公开发行询价");
    e(1117, "网下申购-非公开发行申购");
    e(1118, "债券回售");
    e(1119, "债券借贷融入");
    e(1120, "债券借贷融出");
    e(1121, "债券借贷融入购回");
    e(1122, "债券借贷融出购回");
    e(1123, "债券借贷-质押券置换");
    e(1124, "融券通-预约融券融入");
    e(1125, "融券通-预约融券融出");
    e(1126, "点击成交申报买入");
    e(1127, "点击成交申报卖出");
    // The replies are grouped by side and then by answer: confirm buy, reject buy, confirm sell,
    // reject sell. The quotes just above go buy, sell. A step of 1 thus changes the side for a
    // quote but the answer for a reply, and the negotiated trades below follow the same pattern.
    e(1128, "点击成交确认买入");
    e(1129, "点击成交拒绝买入");
    e(1130, "点击成交确认卖出");
    e(1131, "点击成交拒绝卖出");
    e(1132, "协商成交申报买入");
    e(1133, "协商成交申报卖出");
    e(1134, "协商成交确认买入");
    e(1135, "协商成交拒绝买入");
    e(1136, "协商成交确认卖出");
    e(1137, "协商成交拒绝卖出");
    e(1138, "询价成交申报买入");
    e(1139, "询价成交申报卖出");
    e(1140, "询价成交报价回复确认买入");
    e(1141, "询价成交报价回复拒绝买入");
    e(1142, "询价成交报价回复确认卖出");
    e(1143, "询价成交报价回复拒绝卖出");
    e(1144, "询价成交询价成交确认买入");
    e(1145, "询价成交询价成交拒绝买入");
    e(1146, "询价成交询价成交确认卖出");
    e(1147, "询价成交询价成交拒绝卖出");
    e(1148, "竞买成交竞买预约买入");
    e(1149, "竞买成交竞买预约卖出");
    e(1150, "竞买成交竞买申报买入");
    e(1151, "竞买成交竞买申报卖出");
    e(1152, "竞买成交应价申报买入");
    e(1153, "竞买成交应价申报卖出");
    e(1154, "买入优先平仓");
    e(1155, "卖出优先平仓");
    e(1156, "资金划入");
    e(1157, "资金划出");
    e(1158, "");
}

void regist_EOffset_Flag_Type()
{
    static constexpr char type[] = "EOffset_Flag_Type";
    constexpr auto e = entry<type>;
    e(-1, "未知");
    // The label packs fifteen words into one text, separated by commas. The next label has the
    // opposite word in each of the same fifteen places, buy against sell and open against close.
    // Whoever picks a word by position needs both texts to keep the same number of parts.
    e(48, "买入,开仓,买入,买入,开仓,买入,买入,开仓,开仓,买入,买入,开仓,开仓,开仓,买入");
    e(49, "卖出,平仓,卖出,卖出,平仓,卖出,卖出,平仓,平仓,卖出,卖出,平仓,平仓,平仓,卖出");
    e(50, "强平");
    e(51, "平今");
    e(52, "平昨");
    e(53, "强减");
    e(54, "本地强平");
    // Value 81 is sent before 66, out of numeric order. The pair has the same meaning in
    // EEntrustBS, 81 for pledging in and 66 for taking out.
    e(81, "质押入库");
    e(66, "质押出库");
    e(67, "股票配股");
    e(68, "行权");
    e(69, "锁定");
    e(70, "解锁");
    e(71, "放弃行权");
    e(72, "转融通出借");
    e(73, "转融通出借展期");
    e(74, "转融通出借提前了结");
}

void regist_EHedge_Flag_Type()
{
    static constexpr char type[] = "EHedge_Flag_Type";
    constexpr auto e = entry<type>;
    e(49, "投机");
    e(50, "套利");
    e(51, "套保");
    // The values jump from 51 to 1000, so this type needs a field wider than one byte. Cut down to
    // eight bits, 1000 would become 232.
    e(1000, "RISKY");
    e(1001, "TRS");
}

void regist_EDirection_Flag_Type()
{
    static constexpr char type[] = "EDirection_Flag_Type";
    constexpr auto e = entry<type>;
    e(48, "买入");
    e(49, "卖出");
}

// The ready state is 0, not the highest number. Connecting is 1, logging in 2 and initializing 4,
// so a session that comes up does not pass through rising values, and a field that was merely
// zeroed reads as ready.
void regist_EBROKER_LOGIN_STATUS()
{
    static constexpr char type[] = "EBROKER_LOGIN_STATUS";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "可用，初始化完成");
    e(1, "连接中");
    e(2, "登录中");
    e(3, "失败");
    e(4, "在初始化中");
    e(5, "数据刷新校正中");
    e(6, "收盘后");
    e(7, "穿透副链接断开");
    e(8, "系统停用（总线使用-密码错误超限）");
    e(9, "用户停用（总线使用）");
}

void regist_ETRANS_TYPE()
{
    static constexpr char type[] = "ETRANS_TYPE";
    constexpr auto e = entry<type>;
    e(48, "银行到期货");
    e(49, "期货到银行");
}

// The numbers run against those of ETRANS_TYPE. There 49 moves money from futures to the bank,
// while here 49 moves it from the bank to securities. Passing a value from one type to the other
// would turn the transfer round.
void regist_ETransDirection()
{
    static constexpr char type[] = "ETransDirection";
    constexpr auto e = entry<type>;
    e(49, "银行转证券");
    e(50, "证券转银行");
    e(51, "快速转集中");
    e(52, "集中转快速");
    e(53, "查询");
}

void regist_EGroupType()
{
    static constexpr char type[] = "EGroupType";
    constexpr auto e = entry<type>;
    e(0, "投机");
    e(1, "组合");
    e(2, "展期");
    e(3, "平所有");
}

void regist_EAccountType()
{
    static constexpr char type[] = "EAccountType";
    constexpr auto e = entry<type>;
    e(49, "资金账号");
    e(50, "股东账号");
    e(51, "交易卡号");
    e(52, "银行账户");
    e(53, "证券账号");
    e(54, "客户标示");
}

void regist_EEntrustBS()
{
    static constexpr char type[] = "EEntrustBS";
    constexpr auto e = entry<type>;
    e(48, "买入,多,多,买入,买入,买入,买入,买入,买入,买入,买入,买入,买入,多,买入");
    e(49, "卖出,空,空,卖出,卖出,卖出,卖出,卖出,卖出,卖出,卖出,卖出,卖出,空,卖出");
    e(81, "质押入库");
    e(66, "质押出库");
    e(50, "备兑");
}

// These are not the numeric currency codes of ISO 4217, where the renminbi is 156, the US dollar
// 840 and the Hong Kong dollar 344. Data that uses those codes has to be mapped first.
void regist_EMoneyType()
{
    static constexpr char type[] = "EMoneyType";
    constexpr auto e = entry<type>;
    e(48, "人民币");
    e(49, "美元");
    e(50, "港币");
}

// The first two values agree with EGroupType, but then the types part: rollover is 3 here and 2
// there, where 3 means closing everything.
void regist_EQvHedgeType()
{
    static constexpr char type[] = "EQvHedgeType";
    constexpr auto e = entry<type>;
    e(0, "投机");
    e(1, "组合");
    e(2, "套利");
    e(3, "展期");
    e(4, "溢价");
    e(5, "折价");
    e(6, "对冲");
    e(7, "多腿套利");
    e(8, "手工多腿套利");
}

void regist_EOrderCommandStatus()
{
    static constexpr char type[] = "EOrderCommandStatus";
    constexpr auto e = entry<type>;
    e(-1, "风控检查中");
    e(0, "审批中");
    e(1, "已驳回");
    e(2, "运行中");
    e(3, "撤销中");
    e(4, "已完成");
    e(5, "已撤销");
    e(6, "强制撤销");
    e(7, "风控驳回");
    e(8, "撤销审批中");
    e(9, "撤销驳回");
    e(10, "预埋指令");
    e(11, "撤销指令至撤销人");
    e(12, "驳回指令至上一级");
    e(13, "补单");
    e(14, "暂停指令并暂停任务");
    e(15, "暂停指令并撤销任务");
    // The statuses come in blocks, and the hundreds keep them apart: -1 to 15 for ordinary
    // commands, 101 to 110 for off-exchange ones, as their labels say, 201 to 204, and from 1001
    // on for events on tasks, rollback and price changes. A larger number is not a later stage.
    e(101, "场外：转账确认");
    e(102, "场外：已结算");
    e(103, "场外：撤销中");
    e(104, "场外：认购确认中");
    e(105, "场外：TA确认中");
    e(106, "场外：基金成立中");
    e(107, "场外：交收确认中");
    e(108, "场外：询价成交确认中");
    e(109, "场外：存款成交确认中");
    e(110, "场外：支取成交确认中");
    // The label is the same as that of value 4, so a check for a completed command that looks at
    // one of the two numbers misses the other.
    e(201, "已完成");
    e(202, "已结束");
    e(203, "置为完成");
    e(204, "锁定中");
    e(1001, "任务创建运行");
    e(1002, "任务被撤销了");
    e(1003, "任务完成");
    e(1004, "任务被暂停了");
    e(1100, "指令回溯");
    e(1101, "指令解锁");
    e(1300, "撤销委托,目前只作留痕用");
    e(1400, "改价中");
    e(1401, "改价成功");
    e(1402, "改价失败");
    e(1403, "改触价");
    e(1404, "算法指令改单中");
    e(1405, "普通指令准备改单中");
    e(1406, "普通指令改单中");
    e(1407, "风控员确认中");
    e(-2, "");
}

void regist_EOrderCommandPriority()
{
    static constexpr char type[] = "EOrderCommandPriority";
    constexpr auto e = entry<type>;
    e(0, "慢");
    e(1, "普通");
    e(2, "快");
}

// Value -1 means that trading has resumed and 1 that it is suspended. A test for "not zero" would
// count a resumed stock as suspended, so the comparison has to be with 1.
void regist_EQvSuspendedType()
{
    static constexpr char type[] = "EQvSuspendedType";
    constexpr auto e = entry<type>;
    e(0, "不停牌");
    e(-1, "复牌");
    e(1, "停牌");
}

// The values are not flags, although there are two abilities. Blind splitting is supported by 1
// and 2 and blind merging by 1 and 3, so each question needs a test of two values.
void regist_EStructefundType()
{
    static constexpr char type[] = "EStructefundType";
    constexpr auto e = entry<type>;
    e(0, "不支持盲拆和盲合");
    e(1, "支持盲拆和盲合");
    e(2, "支持盲拆");
    e(3, "支持盲合");
}

void regist_EStructefundCalcuseType()
{
    static constexpr char type[] = "EStructefundCalcuseType";
    constexpr auto e = entry<type>;
    e(1, "上海分拆");
    e(2, "上海合并");
    e(3, "上海赎回");
}

void regist_ELimitCancelType()
{
    static constexpr char type[] = "ELimitCancelType";
    constexpr auto e = entry<type>;
    e(1, "上海交易所限制");
    e(2, "深圳交易所限制");
    e(3, "新股申购限制");
    e(4, "质押出入库限制类型");
    e(5, "分级基金限制类型");
    e(6, "ETF的申购赎回限制类型");
    e(7, "股票期权限制类型");
    e(8, "沪港通限制类型");
    e(9, "深港通限制类型");
    e(10, "可以取消类型");
    e(11, "其他类型");
    e(12, "新债申购限制");
    e(13, "报价回购限制");
}

void regist_EPortfolioType()
{
    static constexpr char type[] = "EPortfolioType";
    constexpr auto e = entry<type>;
    e(0, "未知类型");
    e(1, "工作流投资组合");
    e(2, "资产单元普通");
    e(3, "股票日内转回");
    e(4, "资产单元下属投资组合");
    e(5, "用户绑定投资组合");
    e(6, "信用日内转回");
}

void regist_EPortfolioAssignType()
{
    static constexpr char type[] = "EPortfolioAssignType";
    constexpr auto e = entry<type>;
    e(0, "未知类型");
    e(1, "比例分配");
    e(2, "集中分配");
    e(3, "零股分配");
}

void regist_EQuoteReceiveType()
{
    static constexpr char type[] = "EQuoteReceiveType";
    constexpr auto e = entry<type>;
    e(1, "智能");
    e(2, "全推");
    e(3, "订阅");
}

void regist_EWorkflowNodeInvestmentDecision()
{
    static constexpr char type[] = "EWorkflowNodeInvestmentDecision";
    constexpr auto e = entry<type>;
    e(-1, "无发起投资决策权限");
    e(0, "允许发起投资决策");
    e(1, "禁止发起投资决策");
}

void regist_ETradeMarketType()
{
    static constexpr char type[] = "ETradeMarketType";
    constexpr auto e = entry<type>;
    e(0, "上交所");
    e(1, "深交所");
    e(2, "上期权");
    e(3, "全国股转");
    e(4, "贵金属");
    e(5, "上期所");
    e(6, "能源中心");
    e(7, "中金所");
    e(8, "大商所");
    e(9, "郑商所");
}

void regist_ESubAccountMarginDenominator()
{
    static constexpr char type[] = "ESubAccountMarginDenominator";
    constexpr auto e = entry<type>;
    e(0, "账号单元");
    e(1, "账号");
}

// One exchange can have several values. Shanghai is 49 and its B shares are 68, and Shenzhen is 50
// with B shares at 72, so a comparison with 49 alone leaves out the Shanghai B shares.
// ETradeMarketType numbers the same two exchanges 0 and 1.
void regist_EStockExchangeType()
{
    static constexpr char type[] = "EStockExchangeType";
    constexpr auto e = entry<type>;
    e(48, "前台未知交易所");
    e(49, "上海");
    e(50, "深圳");
    e(51, "香港交易所");
    e(52, "北交所");
    e(56, "创业板");
    e(57, "全国股转特转A");
    e(65, "全国股转特转B");
    e(68, "上海B");
    e(72, "深圳B");
    e(73, "沪港通");
    e(74, "深港通");
    e(75, "美股收益互换");
}

void regist_EQueryDirection()
{
    static constexpr char type[] = "EQueryDirection";
    constexpr auto e = entry<type>;
    e(48, "往后翻（指取比起始日期大的记录）");
    e(49, "往前翻（指取比起始日期小的记录）");
}

// This sets the order of the records, while EQueryDirection picks which ones are fetched. For
// records of days 1 to 5 and a start date of day 3, direction 48 picks days 4 and 5, and sorting
// by 49 then returns 5 before 4.
void regist_ESortDirection()
{
    static constexpr char type[] = "ESortDirection";
    constexpr auto e = entry<type>;
    e(48, "顺序，升序，按记录操作时间排序越近越后");
    e(49, "倒序，降序，按记录操作时间排序越近越前，即最近的一条为第一条");
}

void regist_EEntrustTypes()
{
    static constexpr char type[] = "EEntrustTypes";
    constexpr auto e = entry<type>;
    e(48, "买卖");
    e(49, "查询");
    e(50, "撤单");
    e(51, "补单");
    e(52, "确认");
    e(53, "大宗");
    e(54, "融资委托");
    e(55, "融券委托");
    e(56, "信用平仓");
    e(57, "信用普通委托");
    e(58, "撤单补单");
    e(59, "行权");
    e(60, "锁定");
    e(61, "解锁");
    e(62, "报价回购");
    e(63, "放弃行权");
    e(64, "协议回购");
    e(65, "组合行权");
    e(66, "构建组合策略持仓");
    e(67, "解除组合策略持仓");
    e(68, "转融通出借");
    e(69, "转融通出借展期");
    e(70, "转融通出借提前了结");
    e(71, "跨市场场内");
    e(72, "跨市场场外");
    e(73, "直接下单");
}

void regist_EEntrustStatus()
{
    static constexpr char type[] = "EEntrustStatus";
    constexpr auto e = entry<type>;
    // The order is already reported as cancelled or beyond, but the fills received do not add up
    // yet. If an order ended with 600 filled and the trade reports so far come to 400, it stays in
    // this state until the other 200 arrive. It is a waiting state, not an empty one.
    e(0, "委托状态已经在ENTRUST_STATUS_CANCELED或以上，但是成交数额还不够，等成交回报来");
    e(48, "未报");
    e(49, "待报");
    e(50, "已报");
    e(51, "已报待撤");
    e(52, "部成待撤");
    e(53, "部撤");
    // The numbers do not follow the life of an order. Cancelled is 54, but 55 is partly filled and
    // can still trade, and 56 is fully filled. A test such as "at least 54" for a finished order
    // would therefore include live ones.
    e(54, "已撤");
    e(55, "部成");
    e(56, "已成");
    e(57, "废单");
    e(58, "已受理");
    e(59, "已确认");
    // Value 86 has the same label as 59, so "confirmed" has two numbers in this type.
    e(86, "已确认");
    e(87, "预埋");
    e(88, "预埋已撤");
    e(100, "待审批");
    e(101, "风控驳回");
    e(102, "改单");
    e(103, "风控员审批");
    // The value 255 does not fit a signed byte, where it would be read as -1. The other statuses
    // fit, so the difference shows up for this one alone.
    e(255, "未知");
}

// Tells what became of the request, not of the order itself. A rejection is the submission plus 4:
// a new order is 48 and 52, a cancellation 49 and 53, and a change 50 and 54.
void regist_EEntrustSubmitStatus()
{
    static constexpr char type[] = "EEntrustSubmitStatus";
    constexpr auto e = entry<type>;
    e(48, "已经提交");
    e(49, "撤单已经提交");
    e(50, "修改已经提交");
    e(51, "已经接受");
    e(52, "报单已经被拒绝");
    e(53, "撤单已经被拒绝");
    e(54, "改单已经被拒绝");
    e(55, "预埋");
}

void regist_ENew3BoardPurchaseStatus()
{
    static constexpr char type[] = "ENew3BoardPurchaseStatus";
    constexpr auto e = entry<type>;
    e(48, "必须参与申报");
    e(49, "禁止参与申报");
    e(50, "可以参与申报");
}

void regist_EEntrustProp()
{
    static constexpr char type[] = "EEntrustProp";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(48, "限价");
    // From here to 87 the values are those of EBrokerPriceType minus 3 for the same label: rights
    // issue is 49 against 52, and fund split or merge is 87 against 90. The limit price just above
    // is the exception, 48 against 50, so one fixed offset does not convert the whole type.
    e(49, "配股");
    e(50, "转托");
    e(51, "申购");
    e(52, "回购");
    e(53, "配售");
    e(54, "指定");
    e(55, "转股");
    e(56, "回售");
    e(57, "股息");
    e(65, "深圳配售确认");
    e(66, "配售放弃");
    e(67, "无冻质押");
    e(68, "冻结质押");
    e(69, "无冻解押");
    e(70, "解冻解押");
    e(72, "投票");
    e(73, "要约收购预售");
    e(74, "预售要约解除");
    e(75, "基金设红");
    e(76, "基金申赎");
    e(77, "跨市转托");
    e(78, "ETF申赎");
    e(79, "固定收益 - 现券交易");
    e(80, "权证行权");
    e(81, "对手方最优价格");
    e(82, "最优五档即时成交剩余转限价");
    e(83, "本方最优价格");
    e(84, "即时成交剩余撤销");
    e(85, "最优五档即时成交剩余撤销");
    e(86, "全额成交或撤单");
    e(87, "基金拆合");
    e(88, "协议申报成交申报正回购");
    e(89, "协议申报成交申报逆回购");
    e(90, "协议申报到期确认");
    e(91, "协议申报提前购回正回购");
    e(92, "协议申报提前购回逆回购");
    e(93, "协议申报到期续做正回购");
    e(94, "协议申报到期续做逆回购");
    e(95, "协议回购意向申报");
    e(98, "现券还券划拨");
    e(99, "现金还款");
    e(100, "港股通竞价限价");
    e(101, "港股通增强限价");
    e(102, "港股通零股限价");
    e(103, "增发");
    e(104, "担保品划转");
    e(105, "意向");
    e(106, "定价");
    e(107, "确认");
    e(108, "盘后定价");
    e(109, "货币基金申赎");
    e(113, "连续竞价");
    e(114, "盘后定价申报,用于上海科创板");
    e(117, "询价（新三板全国股转）");
    e(118, "两网及退市交易-做市转让-限价");
    e(119, "挂牌公司交易-协议转让-定价");
    e(120, "挂牌公司交易-协议转让-成交确认");
    e(121, "挂牌公司交易-协议转让-互报成交确认");
    e(122, "挂牌公司交易-做市转让-限价");
    // The later blocks mirror EBrokerPriceType with other distances. The repo replies from 123 to
    // 134 are 29 lower than there, securities lending from 135 to 138 is 49 lower, and the bond
    // trading entries from 139 to 148 are 51 lower. So 123 matches 152, and 139 matches 190.
    e(123, "协议回购成交申报确认");
    e(124, "协议回购成交申报拒绝");
    e(125, "协议回购到期续做申报确认");
    e(126, "协议回购到期续做申报拒绝");
    e(127, "协议回购换券申报");
    e(128, "协议回购换券申报确认");
    e(129, "协议回购换券申报拒绝");
    e(130, "协议回购提前终止申报确认");
    e(131, "协议回购提前终止申报拒绝");
    e(132, "协议回购解除质押申报");
    e(133, "协议回购解除质押申报确认");
    e(134, "协议回购解除质押申报拒绝");
    e(135, "转融通非约定出借申报");
    e(136, "转融通约定出借申报");
    e(137, "转融通同意展期");
    e(138, "转融通提前了结");
    e(139, "点击成交报价申报");
    e(140, "点击成交报价确认");
    e(141, "协商成交协商申报");
    e(142, "协商成交协商确认");
    e(143, "询价成交询价申报");
    e(144, "询价成交询价回复");
    e(145, "询价成交询价成交");
    e(146, "竞买成交竞买预约");
    e(147, "竞买成交竞买申报");
    e(148, "竞买成交应价申报");
    e(149, "券源预约");
}

void regist_EQueryMode()
{
    static constexpr char type[] = "EQueryMode";
    constexpr auto e = entry<type>;
    e(48, "明细");
    e(49, "委托合并");
    e(50, "证券汇总");
    e(51, "按资金账号汇总");
}

// The values go up in steps of 2, and 49 and 51 have no entry. The number 50 is a rejected order
// here but a cancellation in EBusinessType, so the two fields cannot be compared.
void regist_EBusinessStatus()
{
    static constexpr char type[] = "EBusinessStatus";
    constexpr auto e = entry<type>;
    e(48, "成交");
    e(50, "废单");
    e(52, "确认");
}

void regist_EBusinessType()
{
    static constexpr char type[] = "EBusinessType";
    constexpr auto e = entry<type>;
    e(48, "买卖");
    e(49, "查询");
    e(50, "撤单");
}

void regist_EHolderRights()
{
    static constexpr char type[] = "EHolderRights";
    constexpr auto e = entry<type>;
    e(48, "自动配股");
    e(49, "自动配售");
    e(50, "红利领取");
    e(80, "代理销售申购");
}

void regist_EMainFlag()
{
    static constexpr char type[] = "EMainFlag";
    constexpr auto e = entry<type>;
    e(48, "副账户");
    e(49, "主账户");
}

void regist_ESecuAcctType()
{
    static constexpr char type[] = "ESecuAcctType";
    constexpr auto e = entry<type>;
    e(48, "普通账户");
    e(49, "基金账户");
    e(50, "法人账户");
    e(51, "回购账户");
    e(52, "机构账户");
    e(53, "境外");
    e(54, "报价转让");
}

void regist_EAcctStatus()
{
    static constexpr char type[] = "EAcctStatus";
    constexpr auto e = entry<type>;
    e(48, "正常");
    e(49, "冻结");
    e(50, "挂失");
    e(51, "销户");
}

void regist_EAssetProp()
{
    static constexpr char type[] = "EAssetProp";
    constexpr auto e = entry<type>;
    e(48, "普通账户");
    e(55, "信用账户");
    e(56, "理财账户");
    e(57, "期货账户");
    e(65, "资管账户");
    e(66, "衍生品账户");
    e(67, "Cash Account");
    e(88, "DAP Account");
    e(89, "Hource Account");
    e(90, "Margin Account");
}

void regist_EIsPledge()
{
    static constexpr char type[] = "EIsPledge";
    constexpr auto e = entry<type>;
    e(48, "非担保品");
    e(49, "担保品");
}

void regist_ERegister()
{
    static constexpr char type[] = "ERegister";
    constexpr auto e = entry<type>;
    e(48, "未指定");
    e(49, "指定");
}

void regist_ESysStatus()
{
    static constexpr char type[] = "ESysStatus";
    constexpr auto e = entry<type>;
    e(48, "停止");
    e(49, "运行");
    e(50, "测试");
    e(51, "备机状态");
}

void regist_EMarginPriceType()
{
    static constexpr char type[] = "EMarginPriceType";
    constexpr auto e = entry<type>;
    // The leading slash is part of the label, here and in the labels of several types below. Code
    // that shows or compares the text gets the slash too.
    e(49, "/昨结算价");
    e(50, "/最新价");
    e(51, "/成交均价");
    e(52, "/开仓价");
}

void regist_EOptionRoyaltyPriceType()
{
    static constexpr char type[] = "EOptionRoyaltyPriceType";
    constexpr auto e = entry<type>;
    e(49, "/昨结算价");
    e(52, "/开仓价");
    // The margin base is the larger of two prices. With a latest price of 0.30 and a previous
    // settlement of 0.25 it is 0.30, so a fall of the price below the settlement does not lower
    // the margin. Values 49 and 52 have the same meaning as in EMarginPriceType.
    e(53, "/期权保证金使用最新价、昨结算最大值，");
}

// Decides how open profit and loss count. With one position 300 up and another 100 down, 49 gives
// 200, 50 counts the loss alone and gives -100, 51 counts the gain alone and gives 300, and 52
// gives 0.
void regist_EProfitCalcAlgorithm()
{
    static constexpr char type[] = "EProfitCalcAlgorithm";
    constexpr auto e = entry<type>;
    e(49, "浮盈浮亏都计算");
    e(50, "/浮盈不计，浮亏计");
    e(51, "/浮盈计，浮亏不计");
    e(52, "/浮盈浮亏都不计算");
}

// Including the closed profit is 48 and leaving it out is 50; 49 has no entry. The lower number is
// the "yes" here.
void regist_EIncludeCloseProfitType()
{
    static constexpr char type[] = "EIncludeCloseProfitType";
    constexpr auto e = entry<type>;
    e(48, "/包含平仓盈利");
    e(50, "/不包含平仓盈利");
}

void regist_QvErrorType()
{
    static constexpr char type[] = "QvErrorType";
    constexpr auto e = entry<type>;
    e(100000, "错误的下单类型");
    e(100001, "未找到账号有效数据");
    e(100002, "账号尚未初始化");
    e(100003, "委托数量异常");
    e(100004, "委托无数据响应");
    e(100005, "委托数据响应异常");
    e(100006, "撤单无数据响应");
    e(100007, "取价格错误");
    e(100008, "取可下单量错误");
    e(100009, "合规检测错误");
    e(100010, "未找到委托");
    e(100011, "非运行状态");
    e(100012, "交易所状态非法");
    e(100013, "非法委托");
    e(100014, "资金不足");
    e(100015, "废单");
    e(100016, "委托量超过剩余量");
    e(100017, "指令冻结检查失败");
    e(100498, "自我修复异常");
    e(100499, "假委托废单");
    // The end mark is one above the last error, so the codes lie from 100000 up to but not
    // including 100500. Within that range 100018 to 100497 have no label.
    e(100500, "END");
}

// Values 0 to 2 say what happens while the person at the node is offline: wait, reject or skip.
// Value 3 skips the node even when that person is online, so it is not a further offline rule.
void regist_EQvWorkFlowNodeRule()
{
    static constexpr char type[] = "EQvWorkFlowNodeRule";
    constexpr auto e = entry<type>;
    e(0, "离线等待");
    e(1, "离线驳回");
    e(2, "离线跳过");
    e(3, "在线也跳过");
}

void regist_EExchangeStatus()
{
    static constexpr char type[] = "EExchangeStatus";
    constexpr auto e = entry<type>;
    e(48, "开盘前");
    e(49, "非交易");
    e(50, "连续交易");
    e(51, "集合竞价报单");
    e(52, "集合竞价价格平衡");
    e(53, "集合竞价撮合");
    e(54, "收盘");
    e(55, "仅允许撤单");
    e(56, "大宗交易申报");
    e(57, "大宗交易意向申报");
    e(58, "大宗交易成交申报");
    e(59, "大宗交易盘后定价申报");
    e(60, "交割申报");
    e(61, "中立仓申报");
    e(62, "盘后协议买卖");
    e(63, "收盘集合竞价");
    e(64, "盘后定价申报");
}

// The trading phases have other numbers than in EExchangeStatus: before opening is 1 here and 48
// there, continuous trading 3 against 50, and the closing auction 8 against 63. Closed has two
// values here, 5 and, after fixed-price trading, 14.
void regist_EStockOptionStatus()
{
    static constexpr char type[] = "EStockOptionStatus";
    constexpr auto e = entry<type>;
    e(0, "-");
    e(1, "开盘前");
    e(2, "集合竞价");
    e(3, "连续交易");
    e(4, "休市");
    e(5, "闭市");
    e(6, "波动性中断");
    e(7, "临时停牌");
    e(8, "收盘集合竞价");
    e(9, "盘中集合竞价");
    e(10, "暂停交易至闭市");
    e(11, "获取状态异常");
    e(12, "盘后固定价格交易");
    e(13, "盘后固定价格行情完毕");
    e(14, "盘后固定价格恢复闭市");
    e(15, "伪造的状态");
}

void regist_MsgLevel()
{
    static constexpr char type[] = "MsgLevel";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "");
    e(1, "");
    e(2, "");
}

void regist_EFtSpecBtnBarType()
{
    static constexpr char type[] = "EFtSpecBtnBarType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
}

void regist_EQVAssetProp()
{
    static constexpr char type[] = "EQVAssetProp";
    constexpr auto e = entry<type>;
    e(48, "普通");
    e(55, "信用");
}

// Uses the same two numbers as EQVAssetProp, 48 and 55, for something unrelated: by amount and by
// trade. The type name has to go with the value.
void regist_EQVPayType()
{
    static constexpr char type[] = "EQVPayType";
    constexpr auto e = entry<type>;
    e(48, "按金额");
    e(55, "按笔");
}

void regist_EQVSharesType()
{
    static constexpr char type[] = "EQVSharesType";
    constexpr auto e = entry<type>;
    e(0, "非受限");
    e(1, "受限");
}

void regist_EQVMainContractType()
{
    static constexpr char type[] = "EQVMainContractType";
    constexpr auto e = entry<type>;
    e(0, "普通合约");
    e(1, "成交量主力合约");
    e(2, "成交量次主力合约");
    e(3, "成交量第3主力合约");
    e(4, "成交量第4主力合约");
    e(5, "成交量第5主力合约");
}

void regist_EOpTriggerType()
{
    static constexpr char type[] = "EOpTriggerType";
    constexpr auto e = entry<type>;
    e(0, "不使用触价");
    e(1, "向上触价");
    e(2, "向下触价");
}

void regist_EAmpModule()
{
    static constexpr char type[] = "EAmpModule";
    constexpr auto e = entry<type>;
    e(-2, "");
    e(0, "");
    e(100, "");
    e(101, "");
    e(102, "");
    e(103, "");
    e(104, "");
    e(105, "");
    e(106, "");
    e(107, "");
    e(108, "");
    e(109, "");
    e(110, "");
    e(111, "");
}

void regist_EFutureTradeType()
{
    static constexpr char type[] = "EFutureTradeType";
    constexpr auto e = entry<type>;
    e(48, "普通成交");
    e(49, "期权成交ptionsExecution");
    e(50, "OTC成交");
    e(51, "期转现衍生成交");
    e(52, "组合衍生成交");
}

// Profit and loss do not keep one order. For spreads and contracts the take-profit value comes
// first, 1 and 3, with the stop-loss after it, but for positions the stop-loss is 7 and the
// take-profit 8.
void regist_EQvStopLossType()
{
    static constexpr char type[] = "EQvStopLossType";
    constexpr auto e = entry<type>;
    e(0, "非止损");
    e(1, "价差止盈");
    e(2, "价差止损");
    e(3, "合约止盈");
    e(4, "合约止损");
    e(5, "全仓止损");
    e(6, "调仓");
    e(7, "持仓止损");
    e(8, "持仓止盈");
    e(9, "持仓反手");
    e(10, "股票持仓-成本跌幅止损");
    e(11, "股票持仓-当日跌幅止损");
}

void regist_EQvUserType()
{
    static constexpr char type[] = "EQvUserType";
    constexpr auto e = entry<type>;
    e(-1, "未知用户类型");
    e(10, "超级管理员");
    e(11, "高级管理员");
    e(20, "机构管理员");
    e(30, "部门管理员");
    e(80, "管理员");
    e(90, "独立投顾");
    e(91, "独立交易员");
    e(100, "投资顾问");
    e(101, "投资经理");
    e(102, "接单员");
    e(200, "交易员");
    e(300, "查询员");
    e(400, "平仓员");
    e(500, "风控员");
    // The order of the calls is not numeric here: 301 follows 500, and 92 comes near the end. The
    // label marks 301 as retired. The numbers are identifiers and not ranks, since a trader at 200
    // does not outrank an administrator at 80.
    e(301, "已弃用");
    e(600, "运维员");
    e(700, "审批员");
    e(800, "开户人员");
    e(900, "财务会计");
    e(3000, "清算员");
    e(92, "机构投资者");
    // The label describes a range and not one role: numbers above 9999 are roles that users
    // define. A role such as 10001 has no entry of its own in this type, so a lookup needs a
    // separate path for it.
    e(9999, "大于9999的为自定义角色");
}

void regist_EQvBasketHedgeType()
{
    static constexpr char type[] = "EQvBasketHedgeType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
}

void regist_EQvBasketHedgePriorType()
{
    static constexpr char type[] = "EQvBasketHedgePriorType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
}

void regist_EQvFutureHedgePriorType()
{
    static constexpr char type[] = "EQvFutureHedgePriorType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
}

void regist_ESCRIPT_RUN_TYPE()
{
    static constexpr char type[] = "ESCRIPT_RUN_TYPE";
    constexpr auto e = entry<type>;
    e(0, "while true的实现方式");
    e(1, "callback方式");
}

void regist_EQvCategorySysType()
{
    static constexpr char type[] = "EQvCategorySysType";
    constexpr auto e = entry<type>;
    e(0, "自定义分类");
    e(1, "系统分类");
    e(2, "财汇分类");
    e(3, "聚源分类");
    // The values stop ascending here: 3 is followed by 12, 13, 6, 4, 8 and 14. Numbers such as 5
    // and 7 have no entry.
    e(12, "万德分类");
    e(13, "TOLVA分类");
    e(6, "动态维度分类");
    e(4, "套利组分类");
    e(8, "组合分类");
    e(14, "临时证券分类集");
}

void regist_EQvCategoryTradeType()
{
    static constexpr char type[] = "EQvCategoryTradeType";
    constexpr auto e = entry<type>;
    e(-1, "默认，无效");
    e(0, "持仓资产分类集：证券持仓");
    e(1, "持仓资产分类集：期货持仓");
    // This value does not stand for holdings, unlike its neighbours: it covers properties of
    // products and accounts. Code that walks the holdings by category has to pass over it.
    e(2, "特殊：非持仓资产 -- 产品属性、账号属性等");
    e(3, "持仓资产分类集：个股期权");
    e(4, "持仓资产分类集：全国股转");
    e(7, "持仓资产分类集：沪港通");
    e(8, "持仓资产分类集：黄金t+d");
    e(9, "sp");
    e(12, "IB");
    e(10, "持仓资产分类集：深港通");
    // The label ties 13 to the constant QV_ASSETS_CATEGORY_TYPE_FUT_OPTION, and the label of 17
    // does the same with another constant. Changing the number on one side alone breaks the match.
    e(13, "持仓资产分类集：期货期权,  和QV_ASSETS_CATEGORY_TYPE_FUT_OPTION一致");
    e(14, "大宗交易");
    e(15, "持仓资产分类集：全业务");
    e(16, "持仓资产分类集：银行间");
    e(17, "持仓资产分类集: 固收业务, 和QV_ASSETS_CATEGORY_TYPE_FIXED_STORAGE一致");
    e(18, "持仓资产分类集: 其他类，一般是行情里取不到的  未上市可转债或者是场外");
    e(19, "持仓资产分类集：银行");
    e(20, "持仓资产分类集: 场外");
    e(21, "持仓资产分类集: 转托管");
    e(22, "持仓资产分类集: 第三方主体分类");
    e(23, "持仓资产分类集: 债券投标");
    e(24, "持仓资产分类集: 券商理财分类");
    e(25, "持仓资产分类集: 转融通");
    e(26, "持仓资产分类集: 网下新股");
    e(27, "临时证券分类集, 与风控设置规则绑定");
}

void regist_ETradePlatform()
{
    static constexpr char type[] = "ETradePlatform";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
    e(5, "隔时交易");
    e(6, "触价篮子");
    e(7, "岳川证券算法交易");
    e(8, "澄禾算法交易");
    e(9, "云朔算法交易");
    e(10, "智能交易");
    // Several algorithms appear both here and in EOrderType with different numbers. The smart,
    // rotation and active algorithms are 11, 14 and 15 here and 13, 16 and 17 there, two higher,
    // but the conditional order is 19 here and 103 there.
    e(11, "智能算法");
    e(12, "青岫算法");
    e(13, "栖梧算法");
    e(14, "回转算法");
    e(15, "主动算法");
    e(16, "雁汀算法");
    e(17, "溪亭算法");
    e(18, "ZEL算法");
    e(19, "条件单");
    e(20, "");
}

void regist_EPriceFlag()
{
    static constexpr char type[] = "EPriceFlag";
    constexpr auto e = entry<type>;
    e(0, "涨停价标记");
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
    e(5, "");
}

void regist_EGradedFundType()
{
    static constexpr char type[] = "EGradedFundType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
    e(2, "");
}

void regist_ECostCalcAlgorithm()
{
    static constexpr char type[] = "ECostCalcAlgorithm";
    constexpr auto e = entry<type>;
    e(0, "买入成交");
    e(1, "卖出成交");
    e(2, "客户导入数据");
    e(3, "手动修改单股成本");
    e(4, "修改摊薄成本");
}

void regist_EStructuredFundFeeChargeType()
{
    static constexpr char type[] = "EStructuredFundFeeChargeType";
    constexpr auto e = entry<type>;
    e(49, "/利率");
    e(50, "/固定金额");
}

void regist_EMsgTypeDef()
{
    static constexpr char type[] = "EMsgTypeDef";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
    e(5, "");
    e(6, "");
}

void regist_EMsgOperationType()
{
    static constexpr char type[] = "EMsgOperationType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "指令冻结");
    e(1, "合约到期");
}

// Ranks contracts by open interest, while EQVMainContractType ranks them by volume, with the same
// numbers 1 to 5. If one contract leads in volume and another in open interest, each is 1 in one
// type and lower in the other. The value 0 for an ordinary contract exists in the volume type
// alone.
void regist_EQVPositionMainContractType()
{
    static constexpr char type[] = "EQVPositionMainContractType";
    constexpr auto e = entry<type>;
    e(1, "持仓量主力合约");
    e(2, "持仓量次主力合约");
    e(3, "持仓量第3主力合约");
    e(4, "持仓量第4主力合约");
    e(5, "持仓量第5主力合约");
}

void regist_ECoveredFlag()
{
    static constexpr char type[] = "ECoveredFlag";
    constexpr auto e = entry<type>;
    e(48, "非备兑");
    e(49, "备兑");
}

// Covered is 50 here and in EEntrustBS but 49 in ECoveredFlag. Here 49 is the obligation side, so
// a value copied from ECoveredFlag would turn a covered position into a plain short one.
void regist_ESideFlag()
{
    static constexpr char type[] = "ESideFlag";
    constexpr auto e = entry<type>;
    e(48, "权利");
    e(49, "义务");
    e(50, "备兑");
}

// Long is 50 and short is 51, because 49 is taken by the net position. In EDirection_Flag_Type 49
// is a sale, so a direction of trade cannot be stored as a direction of position.
void regist_EPosiDirection()
{
    static constexpr char type[] = "EPosiDirection";
    constexpr auto e = entry<type>;
    e(49, "净");
    e(50, "多头");
    e(51, "空头");
}

// The affirmative value is 48: the position is kept. EExecOrderCloseFlag has the same form, with
// 48 for closing automatically. In ECoveredFlag and EIsPledge it is the other way round, and 48
// means "not".
void regist_EExecOrderPositionFlag()
{
    static constexpr char type[] = "EExecOrderPositionFlag";
    constexpr auto e = entry<type>;
    e(48, "保留");
    e(49, "不保留");
}

void regist_EExecOrderCloseFlag()
{
    static constexpr char type[] = "EExecOrderCloseFlag";
    constexpr auto e = entry<type>;
    e(48, "自动平仓");
    e(49, "免于自动平仓");
}

// The exercising side is 66 and the assigned side 83. The number 66 also means taking a pledge out
// in EEntrustBS and EOffset_Flag_Type.
void regist_EExecSide()
{
    static constexpr char type[] = "EExecSide";
    constexpr auto e = entry<type>;
    e(66, "行权方");
    e(83, "被行权方");
}

void regist_EUndlSecuType()
{
    static constexpr char type[] = "EUndlSecuType";
    constexpr auto e = entry<type>;
    e(48, "ETF");
    e(49, "股票");
}

void regist_EWorkFlowType()
{
    static constexpr char type[] = "EWorkFlowType";
    constexpr auto e = entry<type>;
    e(0, "交易工作流");
    e(1, "止损工作流");
    e(2, "财务工作流");
}

void regist_EQvLimitedPriceType()
{
    static constexpr char type[] = "EQvLimitedPriceType";
    constexpr auto e = entry<type>;
    e(0, "允许任意改价");
    e(1, "只限更优价");
}

void regist_EQvLimitedPriceTypeFlag()
{
    static constexpr char type[] = "EQvLimitedPriceTypeFlag";
    constexpr auto e = entry<type>;
    // Apart from the mask at 96, each value is a single bit, so one number can hold several
    // settings: 1 + 2 + 128 = 131 is a limit price whose parameters may be changed on a
    // conditional command. No label exists for such a sum, so it has to be taken apart before a
    // lookup.
    e(1, "限价");
    e(2, "允许改参");
    e(4, "算法交易用限价计算波动区间");
    e(8, "不允许指令自动执行");
    e(16, "价格输入0的不限价可以改参指令");
    // The mask covers two bits, 32 and 64, and is not a setting of its own. Two bits hold four
    // values, as many as EQvCommandMode lists. For flags of 65 the masked part is 64, and shifted
    // right by 5 it gives 2.
    e(96, "指令模式mask");
    e(128, "条件指令");
    e(256, "撤销任务撤指令");
}

void regist_EQvCommandMode()
{
    static constexpr char type[] = "EQvCommandMode";
    constexpr auto e = entry<type>;
    e(0, "无效");
    e(1, "直接下单");
    e(2, "本人审批");
    e(3, "多人审批");
}

void regist_EStopProfitMode()
{
    static constexpr char type[] = "EStopProfitMode";
    constexpr auto e = entry<type>;
    e(0, "价差");
    e(1, "固定价");
    e(2, "百分比");
}

void regist_EQvOverFreqOrderMode()
{
    static constexpr char type[] = "EQvOverFreqOrderMode";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
}

void regist_EQvDataOperation()
{
    static constexpr char type[] = "EQvDataOperation";
    constexpr auto e = entry<type>;
    e(0, "更新：只更新和新增，用于更新单条数据");
    // Unlike an update, a replacement may remove data. If A and B are stored and B and C arrive,
    // an update leaves A, B and C, while a replacement can leave B and C. It therefore needs the
    // full set for the account, not just the changed records.
    e(1, "替换：可能删除旧数据，用于批量更新某个account某个meta所有数据");
    e(2, "新增");
    e(3, "删除");
    e(4, "指令");
    e(5, "复制");
    e(6, "导出");
    e(7, "停止");
}

void regist_EQvFlowControlMode()
{
    static constexpr char type[] = "EQvFlowControlMode";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
}

void regist_EQvInterfaceOperation()
{
    static constexpr char type[] = "EQvInterfaceOperation";
    constexpr auto e = entry<type>;
    e(0, "启动");
    e(1, "停止");
    e(2, "强停");
    e(3, "添加");
    e(4, "删除");
}

void regist_EReplaceFlag()
{
    static constexpr char type[] = "EReplaceFlag";
    constexpr auto e = entry<type>;
    e(48, "禁止现金替代（必须有股票）");
    // Stock is used first and cash covers the shortage. If the basket needs 1000 shares and 700
    // are held, cash stands in for 300. Under 48 the missing shares cannot be replaced, and under
    // 50 cash stands in for the whole 1000.
    e(49, "允许现金替代（先用股票，股票不足的话用现金替代）");
    e(50, "必须现金替代");
    // From here on the values come in pairs by market: 51 and 52 outside Shanghai, 53 and 54
    // outside Shanghai and Shenzhen, 55 and 56 for Hong Kong. In each pair the odd value is cash
    // that is settled up later by refund or extra payment, and the even value is mandatory cash.
    e(51, "非沪市（股票）退补现金替代");
    e(52, "非沪市（股票）必须现金替代");
    e(53, "非沪深退补现金替代");
    e(54, "非沪深必须现金替代");
    e(55, "港市退补现金替代（仅适用于跨沪深ETF产品）");
    e(56, "港市必须现金替代（仅适用于跨沪深港ETF产品）");
}

void regist_ETimeCondition()
{
    static constexpr char type[] = "ETimeCondition";
    constexpr auto e = entry<type>;
    e(49, "立即完成，否则撤销");
    e(50, "本节有效");
    e(51, "当日有效");
    e(52, "/指定日期前有效");
    e(53, "撤销前有效");
    e(54, "集合竞价有效");
}

// Works together with ETimeCondition. For an immediate order of 10 lots when 6 are on offer, 49
// fills 6 and cancels 4, 50 does so as long as the minimum is 6 or less, and 51 fills nothing
// because the whole volume is not there.
void regist_EVolumeCondition()
{
    static constexpr char type[] = "EVolumeCondition";
    constexpr auto e = entry<type>;
    e(49, "任何数量");
    e(50, "最小数量");
    e(51, "全部数量");
}

void regist_ERCReportModule()
{
    static constexpr char type[] = "ERCReportModule";
    constexpr auto e = entry<type>;
    e(48, "产品信息模块");
    e(49, "净值信息模块");
    e(50, "静态风控消息模块");
    e(51, "交易风控消息模块");
}

void regist_ERCMsgRunningType()
{
    static constexpr char type[] = "ERCMsgRunningType";
    constexpr auto e = entry<type>;
    e(48, "无");
    e(49, "运行详情");
    e(50, "违规详情");
}

// The value equals the number of days for 0 and 1 but not for 2, which stands for T+N. The real N
// has to come from elsewhere, and treating 2 as two days is wrong for other terms.
void regist_EIBankClearRate()
{
    static constexpr char type[] = "EIBankClearRate";
    constexpr auto e = entry<type>;
    e(0, "T+0");
    e(1, "T+1");
    e(2, "T+N");
}

// With 100 to pay and 80 to receive, gross clearing moves both amounts and net clearing moves the
// difference of 20. Gross comes first here, while ELoanSettleMentType puts net at 48 and gross at
// 49.
void regist_EIBankClearType()
{
    static constexpr char type[] = "EIBankClearType";
    constexpr auto e = entry<type>;
    e(0, "全额清算");
    e(1, "净额清算");
}

// Three values mean settled: 1 and 2, which share a label, and 4 for automatic settlement. Rolled
// back is 5 here, but 2 in EOTCDealStatus and 3 in EOffIpoDealStatus.
void regist_EIBankDealStatus()
{
    static constexpr char type[] = "EIBankDealStatus";
    constexpr auto e = entry<type>;
    e(0, "待交收");
    e(1, "已交收");
    e(2, "已交收");
    e(3, "交收失败");
    e(4, "已自动交收");
    e(5, "已回溯");
    e(6, "重新交收");
}

// The first three values have the same labels as 1400 to 1402 in EOrderCommandStatus, so adding
// 1400 converts them. Value 3 breaks the run, since a changed trigger price is 4 here and 1403
// there.
void regist_EUserOperaStatus()
{
    static constexpr char type[] = "EUserOperaStatus";
    constexpr auto e = entry<type>;
    e(-1, "未知");
    e(0, "改价中");
    e(1, "改价成功");
    e(2, "改价失败");
    e(3, "交易员改价中报单失败");
    e(4, "改触价");
}

void regist_EIBankPositionType()
{
    static constexpr char type[] = "EIBankPositionType";
    constexpr auto e = entry<type>;
    e(0, "真实持仓");
    e(1, "虚拟持仓");
}

// The values differ in who moves first. Under 0 bonds and money change hands together, under 1 the
// buyer pays after seeing the bonds, and under 2 the seller delivers after seeing the money. The
// last two leave one side exposed for a time, so swapping them swaps that side.
void regist_EIBankSettleType()
{
    static constexpr char type[] = "EIBankSettleType";
    constexpr auto e = entry<type>;
    e(0, "券款对付");
    e(1, "见券付款");
    e(2, "见款付券");
    e(3, "净额券款对付");
    e(4, "券券对付");
    e(5, "券费对付");
}

void regist_EIBankRepayStatus()
{
    static constexpr char type[] = "EIBankRepayStatus";
    constexpr auto e = entry<type>;
    e(0, "未偿还");
    e(1, "已经偿还");
    e(2, "偿还失败");
}

void regist_EIBankBondType()
{
    static constexpr char type[] = "EIBankBondType";
    constexpr auto e = entry<type>;
    e(0, "债券合约");
    e(1, "交易品种合约");
}

void regist_EInterBankBusinessType()
{
    static constexpr char type[] = "EInterBankBusinessType";
    constexpr auto e = entry<type>;
    e(0, "质押式回购");
    e(1, "现券买卖");
    e(2, "买断式回购");
    e(3, "同业拆借");
    e(4, "债券借贷");
}

void regist_EInterBankPledgeTicketNum()
{
    static constexpr char type[] = "EInterBankPledgeTicketNum";
    constexpr auto e = entry<type>;
    e(0, "单券");
    e(1, "多券");
}

void regist_EInterBankChargeType()
{
    static constexpr char type[] = "EInterBankChargeType";
    constexpr auto e = entry<type>;
    e(0, "成交金额");
    e(1, "结算金额");
    e(2, "券面总额");
}

void regist_EIBankCalculateInterestStandard()
{
    static constexpr char type[] = "EIBankCalculateInterestStandard";
    constexpr auto e = entry<type>;
    e(0, "实际天数");
    e(1, "平均值");
}

void regist_EIBankBondInfoFileType()
{
    static constexpr char type[] = "EIBankBondInfoFileType";
    constexpr auto e = entry<type>;
    e(0, "债券信息");
    e(1, "债券评级");
}

void regist_EIBankUploadBondType()
{
    static constexpr char type[] = "EIBankUploadBondType";
    constexpr auto e = entry<type>;
    e(0, "基础债券");
    e(1, "其他债券");
}

void regist_EIBankMsgType()
{
    static constexpr char type[] = "EIBankMsgType";
    constexpr auto e = entry<type>;
    e(0, "债券到期兑付");
    e(1, "债券行权到期");
    e(2, "债券远期交易");
    e(3, "债券上市");
    e(4, "买断式回购到期");
    e(5, "未匹配上的CSTP成交");
    e(6, "持仓卖空风控检查");
}

void regist_EIBankTrusteeMarket()
{
    static constexpr char type[] = "EIBankTrusteeMarket";
    constexpr auto e = entry<type>;
    e(0, "上清所");
    e(1, "中债登");
}

void regist_EIBankTradeType()
{
    static constexpr char type[] = "EIBankTradeType";
    constexpr auto e = entry<type>;
    e(0, "二级交易");
    e(1, "一级申购");
}

void regist_ERCEmailScopeType()
{
    static constexpr char type[] = "ERCEmailScopeType";
    constexpr auto e = entry<type>;
    e(0, "特殊指定中的产品");
    e(1, "特殊指定中的机构");
    e(2, "特殊指定中的部门");
    e(3, "关联产品");
    e(4, "所属机构");
}

void regist_EEntrustOption()
{
    static constexpr char type[] = "EEntrustOption";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(48, "撤委托留痕");
    e(49, "下单缓存到9点再下");
}

void regist_ETradeIPODate()
{
    static constexpr char type[] = "ETradeIPODate";
    constexpr auto e = entry<type>;
    e(-2, "");
    e(-1, "");
    e(-3, "");
    e(-4, "");
}

void regist_EProductNetValueType()
{
    static constexpr char type[] = "EProductNetValueType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
}

void regist_EQVMySqlType()
{
    static constexpr char type[] = "EQVMySqlType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
    e(5, "");
    e(6, "");
    e(7, "");
    e(8, "");
    e(9, "");
    e(10, "");
    e(11, "");
    e(12, "");
    e(13, "");
    e(14, "");
    e(15, "");
    e(16, "");
    e(17, "");
    e(18, "");
    e(19, "");
    e(20, "");
    e(21, "");
    e(22, "");
    e(23, "");
    e(24, "");
    e(25, "");
    e(26, "");
    e(27, "");
}

// The choice changes the time left on an option. From one Friday to the next there are 7 calendar
// days but 5 trading days when no holiday falls between, so day counts and yearly bases must not
// be mixed.
void regist_EOptionGreekBenchmark()
{
    static constexpr char type[] = "EOptionGreekBenchmark";
    constexpr auto e = entry<type>;
    e(0, "自然日");
    e(1, "交易日");
}

void regist_ESubCommandStatus()
{
    static constexpr char type[] = "ESubCommandStatus";
    constexpr auto e = entry<type>;
    e(-1, "待工作流上级节点分派");
    e(0, "在本级节点，待拆分");
    e(1, "部分拆分");
    e(2, "已拆分");
    e(3, "运行中");
    e(4, "已撤销");
    e(5, "已结束");
}

void regist_ESubCommandOperate()
{
    static constexpr char type[] = "ESubCommandOperate";
    constexpr auto e = entry<type>;
    e(0, "添加子指令");
    e(1, "更新子指令");
    e(2, "放弃未分派的下单量");
}

// Just two states exist here, and 1 means split. In ESubCommandStatus 1 means partly split and 2
// fully split, so a part-way state cannot be expressed in this type.
void regist_ESubCommandSplitType()
{
    static constexpr char type[] = "ESubCommandSplitType";
    constexpr auto e = entry<type>;
    e(0, "未拆分");
    e(1, "已拆分");
}

// A finished step is the running step plus 8: buying the components is 0 and then 8, redemption is
// 3 and then 11. Values 6, 7 and 14 end the arbitrage as a whole. One direction goes through 0, 2
// and 4, buying components, subscribing and selling the ETF, and the other through 5, 3 and 1.
void regist_EtfHedgeStatus()
{
    static constexpr char type[] = "EtfHedgeStatus";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "成份股买入");
    e(1, "成份股卖出");
    e(2, "申购");
    e(3, "赎回");
    e(4, "卖出ETF");
    e(5, "买入ETF");
    e(6, "套利完成");
    e(7, "套利撤销");
    e(8, "成份股买入完成");
    e(9, "成份股卖出完成");
    e(10, "申购完成");
    e(11, "赎回完成");
    e(12, "卖出ETF完成");
    e(13, "买入ETF完成");
    e(14, "异常结束");
}

// The percentage entries differ in their base. With a net value of 1,000,000, available funds of
// 200,000 and total assets of 1,500,000, ten percent is 100,000 under 3, 20,000 under 4 and
// 150,000 under 5. The number without the type of base has no meaning.
void regist_EOrderRateType()
{
    static constexpr char type[] = "EOrderRateType";
    constexpr auto e = entry<type>;
    e(0, "绝对数量");
    e(1, "绝对金额");
    e(2, "持仓数量比例");
    e(3, "产品净值比例");
    e(4, "可用金额比例");
    e(5, "总资产比例");
    e(6, "[调整]持仓数量");
    e(7, "[调整]持仓金额");
    e(8, "[调整]持仓市值占产品净值比例");
    e(9, "[调整]可用金额占产品净值比例");
    e(10, "绝对金额（人民币）");
    e(11, "[调整]持仓金额（人民币）");
    e(12, "初始金额比例");
    e(13, "可用持仓比例");
    e(14, "期初数量比例");
    e(15, "净资产比例");
    e(16, "[调整]总资产比例");
    e(17, "多账号汇总预留金额");
    e(18, "预留净值比例");
    e(19, "单账号预留金额");
    e(20, "保证金占产品净值比例");
    e(21, "股指敞口比例");
    e(22, "产品持仓比例");
}

void regist_ENeeqStockType()
{
    static constexpr char type[] = "ENeeqStockType";
    constexpr auto e = entry<type>;
    e(1, "协议转让方式");
    e(2, "做市转让方式");
    e(3, "集合竞价+连续竞价转让方式（当前全国股转并未实现）");
    e(4, "集合竞价转让方式（用于两网及退市股票，闭盘前统一撮合成交）");
    e(5, "发行方式");
}

void regist_EIndexPositionType()
{
    static constexpr char type[] = "EIndexPositionType";
    constexpr auto e = entry<type>;
    e(0, "所有方向");
    e(1, "多仓");
    e(2, "空仓");
}

void regist_ECtpDataType()
{
    static constexpr char type[] = "ECtpDataType";
    constexpr auto e = entry<type>;
    e(0, "委托");
    e(1, "成交");
    e(2, "委托错误");
    e(3, "撤单错误");
    e(4, "持仓明细");
    e(5, "账号信息");
    e(6, "持仓统计，为兼容萧岭期货枫泾听涛");
}

void regist_EExternUserTYpe()
{
    static constexpr char type[] = "EExternUserTYpe";
    constexpr auto e = entry<type>;
    e(0, "普通用户");
    e(1, "ZRN日内回转用户");
    e(2, "增减持用户");
}

void regist_EProductTotalSource()
{
    static constexpr char type[] = "EProductTotalSource";
    constexpr auto e = entry<type>;
    e(1, "自定义");
    e(2, "外部");
    e(3, "估值表净值");
    e(4, "估值表持仓");
    e(5, "估值表持仓除期货");
}

void regist_ECreditFeeType()
{
    static constexpr char type[] = "ECreditFeeType";
    constexpr auto e = entry<type>;
    e(0, "所有业务");
    e(1, "融资买入");
    e(2, "融券卖出");
    e(3, "担保品买入");
    e(4, "担保品卖出");
    e(5, "");
}

void regist_EQuoterPushType()
{
    static constexpr char type[] = "EQuoterPushType";
    constexpr auto e = entry<type>;
    e(0, "全推");
    e(1, "智能全推");
    e(2, "订阅");
}

// The third numbering of the same three ideas. Smart, full push and subscription are 0, 1 and 2
// here, 1, 0 and 2 in EQuoterPushType, and 1, 2 and 3 in EQuoteReceiveType. Subscription agrees in
// two of them, which can hide a mix-up of the other two.
void regist_EQuoterDivisionType()
{
    static constexpr char type[] = "EQuoterDivisionType";
    constexpr auto e = entry<type>;
    e(0, "智能");
    e(1, "全推");
    e(2, "订阅");
}

// The value is the number of price levels, with 0 for the latest price alone. That is why 2 and 4
// are left out.
void regist_EQuoterPushLevel()
{
    static constexpr char type[] = "EQuoterPushLevel";
    constexpr auto e = entry<type>;
    e(0, "最新价");
    e(1, "一档");
    e(3, "三档");
    e(5, "五档");
}

void regist_EQvSigningSettings()
{
    static constexpr char type[] = "EQvSigningSettings";
    constexpr auto e = entry<type>;
    // The semicolon before the closing quote belongs to the label and is registered with it.
    e(0, "允许签署;");
    e(1, "不允许签署;");
}

void regist_EProductStrategy()
{
    static constexpr char type[] = "EProductStrategy";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "对冲");
    e(2, "趋势");
}

void regist_EQuotationRepurchaseStatus()
{
    static constexpr char type[] = "EQuotationRepurchaseStatus";
    constexpr auto e = entry<type>;
    e(0, "预约");
    e(1, "已执行");
    e(2, "已过期");
    e(3, "已取消");
}

void regist_EOrderServerType()
{
    static constexpr char type[] = "EOrderServerType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
}

void regist_EQvExtraOrderParamType()
{
    static constexpr char type[] = "EQvExtraOrderParamType";
    constexpr auto e = entry<type>;
    e(0, "");
    // From here on each value is twice the one before, so several parameters fit in one number: 4
    // + 8 = 12 is a cash bond trade on a command that spans days. The highest is 2097152, bit 21,
    // so the field needs more than 16 bits, and a new entry takes the next free bit.
    e(1, "触时");
    e(2, "债券质押式回购");
    e(4, "现券买卖");
    e(8, "跨日指令");
    e(16, "价差超价限制");
    e(32, "期权组合行权");
    e(64, "期权组合策略");
    e(128, "理财产品参数");
    e(256, "股票多市价类型");
    e(512, "期货多市价类型");
    e(1024, "反向单类型");
    e(2048, "转融通类型");
    e(4096, "最优手续费");
    e(8192, "优先开仓");
    e(16384, "券源预约");
    e(32768, "快速申购类型");
    e(65536, "现券交易类型");
    e(131072, "外盘期货类型");
    // The 0 and 1 inside this label are the settings of this parameter, a start and end time or an
    // elapsed time. They are not values of the enumeration, where the parameter itself is 262144.
    e(262144, "有效时间类型, 0: TRT_START_END, 1: TRT_ELAPSE");
    e(524288, "限价指令");
    e(1048576, "大宗交易类型");
    e(2097152, "涨跌停控制");
}

void regist_EShareholderMeetingType()
{
    static constexpr char type[] = "EShareholderMeetingType";
    constexpr auto e = entry<type>;
    e(48, "默认");
    e(49, "年度");
    e(50, "临时");
}

void regist_EShareTypes()
{
    static constexpr char type[] = "EShareTypes";
    constexpr auto e = entry<type>;
    e(48, "默认");
    e(49, "A股");
    e(50, "B股");
    e(51, "优先股");
    e(52, "恢复表决权优先股");
}

void regist_EBillType()
{
    static constexpr char type[] = "EBillType";
    constexpr auto e = entry<type>;
    e(48, "默认");
    e(49, "普通议案");
    // In cumulative voting a holder has one vote per share for each seat and may pool them. With
    // 1000 shares and three seats that makes 3000 votes, which can all go to one candidate, so a
    // limit of one vote per share does not hold for these motions.
    e(50, "累积投票议案");
}

void regist_EVotePreference()
{
    static constexpr char type[] = "EVotePreference";
    constexpr auto e = entry<type>;
    e(49, "赞成");
    e(50, "反对");
    e(51, "弃权");
}

void regist_EContractStatus()
{
    static constexpr char type[] = "EContractStatus";
    constexpr auto e = entry<type>;
    e(49, "初始合同");
    e(50, "续做合同");
    e(51, "已了结合同");
    e(52, "已购回");
    e(53, "换券未确认");
    e(54, "预生成");
    e(55, "交收失败");
    e(56, "已过期");
}

void regist_EBackDirection()
{
    static constexpr char type[] = "EBackDirection";
    constexpr auto e = entry<type>;
    e(49, "正回购");
    e(50, "逆回购");
}

void regist_ETaskOperateType()
{
    static constexpr char type[] = "ETaskOperateType";
    constexpr auto e = entry<type>;
    e(0, "操作整个任务");
    e(1, "操作部分股票");
}

// The value is one lower than the grade in the label: C1 is 0 and C5 is 4. Value -1 means not
// assessed, which a plain "less than" comparison would treat as the most cautious grade, and 5 is
// the professional investor outside the scale.
void regist_EAccountRiskLevel()
{
    static constexpr char type[] = "EAccountRiskLevel";
    constexpr auto e = entry<type>;
    e(-1, "未评测");
    e(0, "保守型（C1）");
    e(1, "谨慎型（C2）");
    e(2, "稳健型（C3）");
    e(3, "积极型（C4）");
    e(4, "激进型（C5）");
    e(5, "专业投资者");
}

void regist_EDeclareType()
{
    static constexpr char type[] = "EDeclareType";
    constexpr auto e = entry<type>;
    e(48, "成交申报");
    e(49, "到期续做申报");
    e(50, "提前终止申报");
    e(51, "换券申报");
    e(52, "解除质押申报");
}

void regist_EThirdExpireContinue()
{
    static constexpr char type[] = "EThirdExpireContinue";
    constexpr auto e = entry<type>;
    e(48, "协议回购非第三方续做");
    e(49, "协议回购第三方续做");
}

void regist_ECanUseSplit()
{
    static constexpr char type[] = "ECanUseSplit";
    constexpr auto e = entry<type>;
    e(0, "按指令剩余量");
    e(1, "平均分配");
    e(2, "按自定义数量");
}

// For 2.4 the four modes give 2, 2, 3 and 2.4, and for 2.5 they give 3, 2, 3 and 2.5. The last
// mode leaves the fraction in place, so its result need not be a whole number.
void regist_ETreatMode()
{
    static constexpr char type[] = "ETreatMode";
    constexpr auto e = entry<type>;
    e(0, "四舍五入");
    e(1, "直接舍");
    e(2, "直接入");
    e(3, "不处理");
}

void regist_ECCBValuationType()
{
    static constexpr char type[] = "ECCBValuationType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "余额");
    e(1, "利息");
    e(2, "持仓");
    e(3, "银行间应付利息");
    e(4, "银行间应收利息");
    e(5, "场内资金");
    e(6, "场内持仓");
    e(7, "托管账户资金调整");
}

void regist_EOTCPRStatus()
{
    static constexpr char type[] = "EOTCPRStatus";
    constexpr auto e = entry<type>;
    e(0, "暂停");
    e(1, "正常");
}

void regist_EOTCFundBonusType()
{
    static constexpr char type[] = "EOTCFundBonusType";
    constexpr auto e = entry<type>;
    e(-1, "不适用");
    e(0, "现金分红");
    e(1, "红利再投");
}

// Fixed and floating rates are 20 and 21 here, while ERateType in the bank file has them at 0 and
// 1. The gaps up to 99 have no entries.
void regist_EIBankInterestRateTypeStatus()
{
    static constexpr char type[] = "EIBankInterestRateTypeStatus";
    constexpr auto e = entry<type>;
    e(10, "零息债券");
    e(20, "固定利率");
    e(21, "浮动利率");
    e(22, "递进利率");
    e(99, "其他利率");
}

void regist_EIBankInterestTypeStatus()
{
    static constexpr char type[] = "EIBankInterestTypeStatus";
    constexpr auto e = entry<type>;
    // These values need a 32-bit integer and fit a signed one, whose limit is 2147483647. They are
    // sent with 505003000 first, not in ascending order.
    e(505003000, "贴现");
    e(505001000, "付息");
    e(505002000, "利随本清");
}

void regist_EOptionType()
{
    static constexpr char type[] = "EOptionType";
    constexpr auto e = entry<type>;
    e(48, "认购合约");
    e(49, "认沽合约");
}

void regist_EOptionStrategyFlag()
{
    static constexpr char type[] = "EOptionStrategyFlag";
    constexpr auto e = entry<type>;
    e(48, "无限制");
    e(49, "全部相同");
    e(50, "不能全部相同");
}

void regist_EOptNonStandardFlag()
{
    static constexpr char type[] = "EOptNonStandardFlag";
    constexpr auto e = entry<type>;
    e(48, "不适用");
    e(49, "适用");
}

void regist_ETenderType()
{
    static constexpr char type[] = "ETenderType";
    constexpr auto e = entry<type>;
    e(0, "利率招标类型");
    e(1, "价格招标类型");
}

void regist_EEmailType()
{
    static constexpr char type[] = "EEmailType";
    constexpr auto e = entry<type>;
    e(0, "指令审批超时邮件");
}

void regist_ETenderOperation()
{
    static constexpr char type[] = "ETenderOperation";
    constexpr auto e = entry<type>;
    e(0, "执行投标");
    e(1, "撤销");
    e(2, "解锁");
    e(3, "完成投标");
    e(4, "中标确认");
    e(5, "未中标");
}

void regist_EStockType()
{
    static constexpr char type[] = "EStockType";
    constexpr auto e = entry<type>;
    e(0, "无限制");
    e(1, "主板 A 股");
    e(2, "中小板股票");
    e(3, "创业板股票");
    e(4, "主板 B 股");
    e(5, "国债（含地方债）");
    e(6, "企业债");
    e(7, "公司债");
    e(8, "可转债");
    e(9, "私募债");
    e(10, "可交换私募债");
    e(11, "证券公司次级债");
    e(12, "质押式回购");
    e(13, "资产支持证券");
    e(14, "本市场股票 ETF");
    e(15, "跨市场股票 ETF");
    e(16, "跨境 ETF");
    e(17, "本市场实物债券 ETF");
    e(18, "现金债券 ETF");
    e(19, "黄金ETF");
    e(20, "货币ETF");
    e(21, "杠杆ETF");
    e(22, "商品期货ETF");
    e(23, "标准 LOF");
    e(24, "分级子基金");
    e(25, "封闭式基金");
    e(26, "仅申赎基金");
    e(28, "权证");
    e(29, "个股期权");
    e(30, "ETF期权");
    e(33, "优先股");
    e(34, "证券公司短期债");
    e(35, "可交换公司债");
    e(36, "存托凭证");
    // The values jump from 36 to 200. Up to here the labels name kinds of securities, and from
    // here on they name business such as subscription, rights issues and block agreements. Inside
    // the first part 27, 31 and 32 have no entry.
    e(200, "网上认购");
    e(201, "债券分销");
    e(202, "配股");
    e(203, "衍生品交易");
    e(204, "协议交易");
    e(205, "增发");
}

void regist_EFundCollectFeeMode()
{
    static constexpr char type[] = "EFundCollectFeeMode";
    constexpr auto e = entry<type>;
    e(0, "前端收费");
    e(1, "后端收费");
    e(2, "前端+后端");
}

// Cash dividend is 1 here but 0 in EOTCFundBonusType, where 1 means reinvestment. Values 2 and 3
// are opposites: in each, one part of the return is paid in cash and the other is invested again.
void regist_ECouponMode()
{
    static constexpr char type[] = "ECouponMode";
    constexpr auto e = entry<type>;
    e(1, "现金分红");
    e(2, "利得现金增值再投资");
    e(3, "增值现金利得再投资");
    e(4, "部分再投资");
    e(5, "赠送");
}

// The kinds are single bits, so a permission for several is their sum: 1 + 4 = 5 covers fixed
// income and derivatives, and 31 covers the five kinds. The entries name the single kinds and not
// the sums.
void regist_EAppropInvestKind()
{
    static constexpr char type[] = "EAppropInvestKind";
    constexpr auto e = entry<type>;
    e(1, "债券、货币市场基金、债券基金等固定收益类投资品种");
    e(2, "股票、混合型基金、偏股型基金、股票型基金等权益类投资品种");
    e(4, "期货、期权、融资融券");
    e(8, "复杂金融产品或服务");
    e(16, "其他产品或者服务");
}

void regist_ESOTCProductType()
{
    static constexpr char type[] = "ESOTCProductType";
    constexpr auto e = entry<type>;
    e(0, "银行理财");
    e(1, "收益凭证");
    e(2, "集合计划");
    e(3, "私募产品");
}

// Whether a product can be bought or redeemed takes two tests. Subscription is open in 2 and 6,
// and redemption in 2 and 5. Values 7 and 8 have no entry.
void regist_ESOTCPrdTrdSts()
{
    static constexpr char type[] = "ESOTCPrdTrdSts";
    constexpr auto e = entry<type>;
    e(0, "预售");
    e(1, "认购");
    e(2, "可申赎");
    e(3, "封闭");
    e(4, "结束");
    e(5, "可赎回");
    e(6, "可申购");
    e(9, "终止");
    e(10, "在售");
    e(11, "停售");
}

void regist_ESOTCFinlPrdRiskGdes()
{
    static constexpr char type[] = "ESOTCFinlPrdRiskGdes";
    constexpr auto e = entry<type>;
    e(0, "低风险");
    e(1, "中低风险");
    e(2, "中风险");
    e(3, "中高风险");
    e(4, "高风险");
}

void regist_ETransTypeCreditFlag()
{
    static constexpr char type[] = "ETransTypeCreditFlag";
    constexpr auto e = entry<type>;
    e(0, "操作客户股份划拨，默认送0");
    e(1, "操作客户专向头寸调拨");
    e(2, "融资融券客户股份调拨");
}

void regist_ERouteUnitType()
{
    static constexpr char type[] = "ERouteUnitType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "");
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
    e(5, "");
    e(100, "");
    e(101, "");
    e(102, "");
    e(200, "");
    e(300, "");
    e(301, "");
}

void regist_ERouteUnitKeyTimetag()
{
    static constexpr char type[] = "ERouteUnitKeyTimetag";
    constexpr auto e = entry<type>;
    e(0, "");
    e(100000, "");
    e(100001, "");
    e(200000, "");
    e(200001, "");
}

void regist_ELogType()
{
    static constexpr char type[] = "ELogType";
    constexpr auto e = entry<type>;
    e(-1, "");
    // The label repeats its own value as text, so a change of number has to be made twice.
    // EGetType and EAlgoPermissionControlType are written in the same way.
    e(0, "0 交易端日志");
    e(1, "1 管理端服务日志");
    e(2, "2 核心服务日志");
    e(3, "3 Ts日志");
    e(4, "4 风控日志");
    e(5, "5 Task日志");
    e(6, "6 MysqlService日志");
}

void regist_EGetType()
{
    static constexpr char type[] = "EGetType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "0 AS后台服务获取");
    e(1, "1 邮件获取");
}

void regist_EAlgoPermissionControlType()
{
    static constexpr char type[] = "EAlgoPermissionControlType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "0 外部系统管理权限");
    e(1, "1 总线管理权限");
}

void regist_ERepaymentType()
{
    static constexpr char type[] = "ERepaymentType";
    constexpr auto e = entry<type>;
    e(49, "直接还款");
    e(50, "卖券还款");
    e(51, "平仓扣收");
    e(52, "现券还券");
    e(53, "买券还券");
    e(54, "权益扣收");
    e(55, "融券了结偿还");
    e(56, "融券盈利偿还");
    e(57, "合同到期扣收");
    e(65, "现金替代还券");
    e(66, "合约强制还款");
    e(67, "清偿强制还款");
    e(68, "追加强制还款");
    e(83, "清算自动扣收");
    e(90, "预还款");
}

// The choice changes the daily result. A long futures lot bought at 100 with a multiplier of 10
// makes 30 at a settlement price of 103, but 50 at a closing price of 105.
void regist_EClearType()
{
    static constexpr char type[] = "EClearType";
    constexpr auto e = entry<type>;
    e(0, "结算价清算方式");
    e(1, "收盘价清算方式");
}

void regist_ENodeStatus()
{
    static constexpr char type[] = "ENodeStatus";
    constexpr auto e = entry<type>;
    e(0, "停用");
    e(1, "启用");
    e(2, "灰度");
}

void regist_ELMTStatus()
{
    static constexpr char type[] = "ELMTStatus";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "未归还");
    e(1, "部分归还");
    e(2, "提前了结");
    e(3, "到期了结");
    e(4, "逾期了结");
    // The numbering starts again at 0 here and once more further down, all under one type name:
    // first the state of repayment, then of an extension request, then of an early settlement
    // request. The number alone is ambiguous, since 2 occurs in each run with a different label.
    // The order of the calls keeps the runs apart.
    e(0, "未申请");
    e(1, "未确认");
    e(2, "已同意");
    e(3, "证金审核通过");
    e(4, "展期中[到期如T-1生成交收通知]");
    e(5, "已完成[合约到期日展期合约生效]");
    e(6, "部分通过[确认数量小于申请数量]");
    e(7, "证金审核未通过");
    e(8, "已撤");
    e(9, "废单");
    e(0, "未申请");
    e(1, "已申请，待处理");
    e(2, "提前了结处理成功");
    e(3, "提前了结处理失败");
    e(4, "已过期");
    e(5, "已撤单");
    e(6, "废单");
}

void regist_ELMTType()
{
    static constexpr char type[] = "ELMTType";
    constexpr auto e = entry<type>;
    e(48, "转融资");
    e(49, "转融券");
}

void regist_ELMTCompactType()
{
    static constexpr char type[] = "ELMTCompactType";
    constexpr auto e = entry<type>;
    e(48, "当日成交合约");
    e(49, "权益补偿合约");
    e(50, "保证金违约合约");
    e(51, "调账合约");
    e(97, "内部合约");
    // Value 98 has the same label as 49. The values form two blocks, 48 to 51 and 97 to 102, and
    // this label occurs once in each.
    e(98, "权益补偿合约");
    e(99, "展期合约");
    e(100, "现金了结合约");
    e(101, "违约合约");
    e(102, "提前了结合约");
}

void regist_EOrderMode()
{
    static constexpr char type[] = "EOrderMode";
    constexpr auto e = entry<type>;
    e(-1, "未知, 可能是外部委托");
    e(0, "pb普通指令");
    e(1, "pb策略指令");
    e(2, "pb直接委托");
}

void regist_ECmdType()
{
    static constexpr char type[] = "ECmdType";
    constexpr auto e = entry<type>;
    e(-1, "什么都不是");
    e(0, "T0策略指令");
    e(1, "算法策略指令");
    e(2, "普通");
    e(3, "直接还款");
    e(4, "大宗");
    e(5, "银行间");
    e(8, "内置算法");
    e(9, "三方算法");
}

void regist_EProtocolType()
{
    static constexpr char type[] = "EProtocolType";
    constexpr auto e = entry<type>;
    e(-1, "什么都不是");
    e(0, "FIX协议");
    e(1, "RPC协议");
}

void regist_EFrozenType()
{
    static constexpr char type[] = "EFrozenType";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "调拨");
    e(1, "交易");
    e(2, "临时");
}

void regist_EFrozenSource()
{
    static constexpr char type[] = "EFrozenSource";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "内部");
    e(1, "外部");
}

// Released has two values, 1 for an ordinary release and 2 for an automatic one. A sum over frozen
// amounts should therefore look for 0 and not for "anything but 1".
void regist_EFrozenState()
{
    static constexpr char type[] = "EFrozenState";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "已冻结");
    e(1, "已解冻");
    e(2, "已自动解冻");
}

void regist_EFrozenBusinessType()
{
    static constexpr char type[] = "EFrozenBusinessType";
    constexpr auto e = entry<type>;
    e(-1, "无");
}

void regist_EThrawedMode()
{
    static constexpr char type[] = "EThrawedMode";
    constexpr auto e = entry<type>;
    e(-1, "无");
    e(0, "API");
    e(1, "手动");
    e(2, "自动");
    e(3, "系统");
}

// The first six values are pairs by source, with the full price even and the clean price odd, so
// value / 2 gives the source: 4 and 5 both give 2. The full price is the clean price plus accrued
// interest, for example 100 + 1.5 = 101.5. The pattern ends at 6.
void regist_BondValuationPriceType()
{
    static constexpr char type[] = "BondValuationPriceType";
    constexpr auto e = entry<type>;
    e(0, "前一日中债估值全价");
    e(1, "前一日中债估值净价");
    e(2, "前一日中证估值全价");
    e(3, "前一日中证估值净价");
    e(4, "前一日上清所估值全价");
    e(5, "前一日上清所估值净价");
    e(6, "前收价");
    e(7, "久期");
    e(8, "修正久期");
    e(9, "全价");
}

// Shares several words with ETenderOperation under other numbers: cancel is 0 here and 1 there,
// unlock 1 against 2, and not awarded 8 against 5.
void regist_EOffIpoOperation()
{
    static constexpr char type[] = "EOffIpoOperation";
    constexpr auto e = entry<type>;
    e(0, "撤销");
    e(1, "解锁");
    e(2, "锁定");
    e(3, "询价确认中");
    e(4, "询价完成");
    e(5, "成交确认中");
    e(6, "交收确认中");
    e(7, "交收完成");
    e(8, "未中标");
    e(9, "风险试算");
    e(10, "成交回溯");
}

void regist_EOffIpoDealStatus()
{
    static constexpr char type[] = "EOffIpoDealStatus";
    constexpr auto e = entry<type>;
    e(0, "未成交");
    e(1, "待交收");
    e(2, "已交收");
    e(3, "已回溯");
}

void regist_EOffIpoPositionStatus()
{
    static constexpr char type[] = "EOffIpoPositionStatus";
    constexpr auto e = entry<type>;
    e(0, "未上市");
    e(1, "已上市");
}

void regist_EOffIpoEnquiryStatus()
{
    static constexpr char type[] = "EOffIpoEnquiryStatus";
    constexpr auto e = entry<type>;
    e(0, "询价已确认");
    e(1, "已回溯");
}

// Yes is 0 and no is 1, the reverse of a C++ bool. A bool converted straight to this type would
// say the opposite.
void regist_EIBankDisplacePlanType()
{
    static constexpr char type[] = "EIBankDisplacePlanType";
    constexpr auto e = entry<type>;
    e(0, "是");
    e(1, "否");
}

void regist_EIBankDisputeSolveWayType()
{
    static constexpr char type[] = "EIBankDisputeSolveWayType";
    constexpr auto e = entry<type>;
    e(0, "仲裁");
    e(1, "诉讼");
}

void regist_EOwnerType()
{
    static constexpr char type[] = "EOwnerType";
    constexpr auto e = entry<type>;
    e(0, "个人投资者发起");
    e(1, "会员发起");
    e(2, "机构投资者发起");
    e(3, "自营交易发起");
}

void regist_EStkProp()
{
    static constexpr char type[] = "EStkProp";
    constexpr auto e = entry<type>;
    e(48, "无限售流通股");
    e(49, "首发后限售股");
}

void regist_EPledgeSide()
{
    static constexpr char type[] = "EPledgeSide";
    constexpr auto e = entry<type>;
    e(48, "质押");
    e(49, "解押");
}

void regist_ELoanPriceType()
{
    static constexpr char type[] = "ELoanPriceType";
    constexpr auto e = entry<type>;
    e(48, "净价");
    e(49, "全价");
}

void regist_ELoanSettleMentType()
{
    static constexpr char type[] = "ELoanSettleMentType";
    constexpr auto e = entry<type>;
    e(48, "多边净额");
    e(49, "逐笔全额");
}

void regist_ELoanDealType()
{
    static constexpr char type[] = "ELoanDealType";
    constexpr auto e = entry<type>;
    e(49, "单一主体中标");
    e(50, "多主体单一价格中标");
    e(51, "多主体多重价格中标");
}

void regist_ELoanTradeReportType()
{
    static constexpr char type[] = "ELoanTradeReportType";
    constexpr auto e = entry<type>;
    e(50, "接受成交申报");
    e(51, "拒绝成交申报");
}

void regist_ELoanTradeTypeMain()
{
    static constexpr char type[] = "ELoanTradeTypeMain";
    constexpr auto e = entry<type>;
    e(49, "自营");
    e(50, "资管");
    e(51, "机构经济");
    e(52, "个人经济");
}

void regist_ELoanTransStatus()
{
    static constexpr char type[] = "ELoanTransStatus";
    constexpr auto e = entry<type>;
    e(48, "未处理");
    e(49, "已接受");
    e(50, "已拒绝");
    e(51, "已撤销");
    e(52, "发起方委托被拒");
}

void regist_ELoanBidTransType()
{
    static constexpr char type[] = "ELoanBidTransType";
    constexpr auto e = entry<type>;
    e(49, "竞买预约申报");
    e(50, "竞买发起申报");
    e(51, "竞买应价申报");
}

// Withdrawn is 48 here and 51 in ELoanTransStatus, where 48 means not yet handled. A new request
// read with the wrong type would look withdrawn.
void regist_ELoanBidQuoteStatus()
{
    static constexpr char type[] = "ELoanBidQuoteStatus";
    constexpr auto e = entry<type>;
    e(48, "已撤销");
    e(49, "有效");
    e(50, "已成交");
    e(51, "已失效");
}

// The four basic trades are in another order than in ECreditFeeType. Collateral trades come first
// here at 49 and 50, with margin buying and short selling at 51 and 52, while there margin buying
// and short selling are 1 and 2 and collateral trades are 3 and 4.
void regist_EAlgoMarginTradeType()
{
    static constexpr char type[] = "EAlgoMarginTradeType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(49, "担保品买入");
    e(50, "担保品卖出");
    e(51, "融资买入");
    e(52, "融券卖出");
    e(53, "买券还券");
    e(54, "卖券还款");
}

void regist_EAlgoRejectType()
{
    static constexpr char type[] = "EAlgoRejectType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(49, "撤单拒绝");
    e(50, "改单拒绝");
}

void regist_EStockCovered()
{
    static constexpr char type[] = "EStockCovered";
    constexpr auto e = entry<type>;
    e(1, "允许普通转备兑");
    e(2, "允许备兑转普通");
}

void regist_EOtherRightRestrictedStockType()
{
    static constexpr char type[] = "EOtherRightRestrictedStockType";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "大宗交易");
    e(1, "网下新股");
    e(2, "定向增发");
}

void regist_EBondTradeType()
{
    static constexpr char type[] = "EBondTradeType";
    constexpr auto e = entry<type>;
    e(0, "其他成交");
    e(1, "匹配成交");
    e(2, "协商成交");
    e(3, "点击成交");
    e(4, "询价成交");
    e(5, "竞买成交");
}

void regist_EManualMultiHedgeMode()
{
    static constexpr char type[] = "EManualMultiHedgeMode";
    constexpr auto e = entry<type>;
    e(0, "所有腿同时下单");
    e(1, "主动腿比例优先");
    e(2, "先手");
    e(3, "主动腿完全优先");
}

void regist_ECommandConditionOperator()
{
    static constexpr char type[] = "ECommandConditionOperator";
    constexpr auto e = entry<type>;
    e(0, "");
    // The single quotes are part of the label, so a reader that wants the bare operator has to
    // strip them. Values 1 to 5 compare, 6 to 9 calculate, 10 and 11 join conditions and 12 and 13
    // are brackets. The numbers do not give the precedence: plus is 6 and times is 8, yet times
    // binds tighter.
    e(1, "'=='");
    e(2, "'>'");
    e(3, "'>='");
    e(4, "'<'");
    e(5, "'<='");
    e(6, "'+'");
    e(7, "'-'");
    e(8, "'*'");
    e(9, "'/'");
    e(10, "'&&'");
    e(11, "'||'");
    e(12, "'left parentheses'");
    e(13, "'right parentheses'");
}

// Gives the kind of a token, while ECommandConditionOperator says which operator it is. A
// condition of the form time >= constant has the kinds 3, 1 and 2, and its operator has the value
// 3 in the other type.
void regist_ECommandConditionTokenType()
{
    static constexpr char type[] = "ECommandConditionTokenType";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "运算符");
    e(2, "常量");
    e(3, "时间");
    e(4, "盘口价格");
    e(5, "盘口量");
    e(6, "股票流通盘");
    e(7, "rpc字段");
    e(8, "市场状态");
    e(9, "市场状态触发");
    e(10, "");
    e(11, "");
    e(12, "");
}

// Triggering and success are separate steps, for execution 200 and then 300 and for withdrawal 400
// and then 500. A command at 200 has met its condition but is not done. The steps are 100 apart,
// so the values cannot be used as small indexes.
void regist_ECommandConditionStatus()
{
    static constexpr char type[] = "ECommandConditionStatus";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(100, "监控中");
    e(200, "已触发执行条件");
    e(300, "触发成功");
    e(400, "已触发撤销条件");
    e(500, "撤销成功");
    e(600, "");
}

// The lowest fee is 1 here and 4096 in EQvExtraOrderParamType. Both are single bits, so a mix-up
// still looks like a valid flag: there 1 means a time trigger.
void regist_EOrderInfoExtraParam()
{
    static constexpr char type[] = "EOrderInfoExtraParam";
    constexpr auto e = entry<type>;
    e(1, "最优手续费");
}

void regist_EFieldDesFunc()
{
    static constexpr char type[] = "EFieldDesFunc";
    constexpr auto e = entry<type>;
    e(1, "");
    e(2, "");
    e(3, "");
    e(4, "");
    e(5, "");
    e(6, "");
    e(7, "");
    e(8, "");
    e(9, "");
    e(10, "");
    e(11, "");
    e(12, "");
    e(13, "");
    e(14, "");
    e(15, "");
    e(16, "");
    e(17, "");
    e(18, "");
    e(19, "");
}

void regist_EAlgoVisibleField()
{
    static constexpr char type[] = "EAlgoVisibleField";
    constexpr auto e = entry<type>;
    e(-1, "");
    e(0, "撤单率");
}

void regist_ECmdStopReason()
{
    static constexpr char type[] = "ECmdStopReason";
    constexpr auto e = entry<type>;
    e(0, "");
    e(1, "");
    e(2, "");
}

void regist_EOrderStrategyType()
{
    static constexpr char type[] = "EOrderStrategyType";
    constexpr auto e = entry<type>;
    e(-1, "未知类型");
    e(0, "信号单");
    e(1, "文件单");
    e(2, "DBF埋单");
    e(3, "函数下单");
    e(4, "批量下单");
    e(5, "策略交易");
    e(6, "近场交易");
}

void regist_EStockListPriceTickType()
{
    static constexpr char type[] = "EStockListPriceTickType";
    constexpr auto e = entry<type>;
    e(0, "未知类型");
    e(1, "股本证券");
    e(3, "债务证券");
    e(4, "交易所买卖期权");
    e(5, "交易所买卖基金");
}

void regist_EFtClosePosMethond()
{
    static constexpr char type[] = "EFtClosePosMethond";
    constexpr auto e = entry<type>;
    e(0, "先平昨");
    e(1, "先平今");
}

// Sets which fee is charged, apart from which lots are closed, and that is the business of
// EFtClosePosMethond. With 3 lots from today and 5 older ones, closing 4 under 1 charges 3 at
// today's rate and 1 at the other, even if older lots were closed. Today first is 1 in both types,
// but yesterday first is 0 there and 2 here.
void regist_EFtCloseCommMethond()
{
    static constexpr char type[] = "EFtCloseCommMethond";
    constexpr auto e = entry<type>;
    e(0, "根据实际平仓计算");
    e(1, "先按平今计算");
    e(2, "先按平昨计算");
}

void regist_ERepayType()
{
    static constexpr char type[] = "ERepayType";
    constexpr auto e = entry<type>;
    e(48, "全部归还");
    e(49, "融资负债");
    e(50, "融资利息");
    e(51, "融券利息");
    e(52, "权益补偿资金");
}

void regist_EAuctionSupperPriceType()
{
    static constexpr char type[] = "EAuctionSupperPriceType";
    constexpr auto e = entry<type>;
    e(0, "不处理");
    e(1, "昨收");
}

void regist_ERiskSource()
{
    static constexpr char type[] = "ERiskSource";
    constexpr auto e = entry<type>;
    e(0, "来自柜台");
    e(1, "来自管理端");
}

void regist_ERiskCategory()
{
    static constexpr char type[] = "ERiskCategory";
    constexpr auto e = entry<type>;
    e(0, "按代码提示");
    e(1, "按分类提示");
    // The thresholds of 5% for one day and, in the next entry, 20% for twenty days are just text
    // here. Changing the label does not change a check, and a changed check needs the label
    // changed with it.
    e(2, "REITS当日涨跌幅超5%");
    e(3, "REITS近二十日涨跌幅超20%");
}

// Records that the list below has been started. It starts at 0 with each load of the library, so
// after an unload and a fresh load the types are registered again.
unsigned char registered = 0;

} // namespace

// Entry point of this file. The first call registers the core types and later calls return without
// touching the registry, with 0 in both cases. There is no way to ask for a second run within one
// load, so a registry that is emptied in the meantime stays without these entries.
int regist_Enums()
{
    if (registered)
        return 0;
    // The flag goes up before the first type is registered, so it means "started" and not
    // "finished". A nested call returns at once, and a caller on another thread could see the flag
    // while the list is still incomplete.
    registered = 1;

    // Each type is complete before the next begins, so its entries arrive as one unbroken block. A
    // new type goes in here at the place where its block should appear, and the entries after it
    // keep their relative order.
    regist_EQVBrokerType();
    regist_EQvOrderType();
    regist_ETaskFlowOperation();
    regist_ETaskStatus();
    regist_ENumberType();
    regist_ETimeRangeType();
    regist_EOrderType();
    regist_EPositionType();
    regist_EPriceType();
    regist_EBrokerPriceType();
    regist_EVolumeType();
    regist_ETotalNumType();
    regist_EOperationType();
    regist_EOffset_Flag_Type();
    regist_EHedge_Flag_Type();
    regist_EDirection_Flag_Type();
    regist_EBROKER_LOGIN_STATUS();
    regist_ETRANS_TYPE();
    regist_ETransDirection();
    regist_EGroupType();
    regist_EAccountType();
    regist_EEntrustBS();
    regist_EMoneyType();
    regist_EQvHedgeType();
    regist_EOrderCommandStatus();
    regist_EOrderCommandPriority();
    regist_EQvSuspendedType();
    regist_EStructefundType();
    regist_EStructefundCalcuseType();
    regist_ELimitCancelType();
    regist_EPortfolioType();
    regist_EPortfolioAssignType();
    regist_EQuoteReceiveType();
    regist_EWorkflowNodeInvestmentDecision();
    regist_ETradeMarketType();
    regist_ESubAccountMarginDenominator();
    regist_EStockExchangeType();
    regist_EQueryDirection();
    regist_ESortDirection();
    regist_EEntrustTypes();
    regist_EEntrustStatus();
    regist_EEntrustSubmitStatus();
    regist_ENew3BoardPurchaseStatus();
    regist_EEntrustProp();
    regist_EQueryMode();
    regist_EBusinessStatus();
    regist_EBusinessType();
    regist_EHolderRights();
    regist_EMainFlag();
    regist_ESecuAcctType();
    regist_EAcctStatus();
    regist_EAssetProp();
    regist_EIsPledge();
    regist_ERegister();
    regist_ESysStatus();
    regist_EMarginPriceType();
    regist_EOptionRoyaltyPriceType();
    regist_EProfitCalcAlgorithm();
    regist_EIncludeCloseProfitType();
    regist_QvErrorType();
    regist_EQvWorkFlowNodeRule();
    regist_EExchangeStatus();
    regist_EStockOptionStatus();
    regist_MsgLevel();
    regist_EFtSpecBtnBarType();
    regist_EQVAssetProp();
    regist_EQVPayType();
    regist_EQVSharesType();
    regist_EQVMainContractType();
    regist_EOpTriggerType();
    regist_EAmpModule();
    regist_EFutureTradeType();
    regist_EQvStopLossType();
    regist_EQvUserType();
    regist_EQvBasketHedgeType();
    regist_EQvBasketHedgePriorType();
    regist_EQvFutureHedgePriorType();
    regist_ESCRIPT_RUN_TYPE();
    regist_EQvCategorySysType();
    regist_EQvCategoryTradeType();
    regist_ETradePlatform();
    regist_EPriceFlag();
    regist_EGradedFundType();
    regist_ECostCalcAlgorithm();
    regist_EStructuredFundFeeChargeType();
    regist_EMsgTypeDef();
    regist_EMsgOperationType();
    regist_EQVPositionMainContractType();
    regist_ECoveredFlag();
    regist_ESideFlag();
    regist_EPosiDirection();
    regist_EExecOrderPositionFlag();
    regist_EExecOrderCloseFlag();
    regist_EExecSide();
    regist_EUndlSecuType();
    regist_EWorkFlowType();
    regist_EQvLimitedPriceType();
    regist_EQvLimitedPriceTypeFlag();
    regist_EQvCommandMode();
    regist_EStopProfitMode();
    regist_EQvOverFreqOrderMode();
    regist_EQvDataOperation();
    regist_EQvFlowControlMode();
    regist_EQvInterfaceOperation();
    regist_EReplaceFlag();
    regist_ETimeCondition();
    regist_EVolumeCondition();
    regist_ERCReportModule();
    regist_ERCMsgRunningType();
    regist_EIBankClearRate();
    regist_EIBankClearType();
    regist_EIBankDealStatus();
    regist_EUserOperaStatus();
    regist_EIBankPositionType();
    regist_EIBankSettleType();
    regist_EIBankRepayStatus();
    regist_EIBankBondType();
    regist_EInterBankBusinessType();
    regist_EInterBankPledgeTicketNum();
    regist_EInterBankChargeType();
    regist_EIBankCalculateInterestStandard();
    regist_EIBankBondInfoFileType();
    regist_EIBankUploadBondType();
    regist_EIBankMsgType();
    regist_EIBankTrusteeMarket();
    regist_EIBankTradeType();
    regist_ERCEmailScopeType();
    regist_EEntrustOption();
    regist_ETradeIPODate();
    regist_EProductNetValueType();
    regist_EQVMySqlType();
    regist_EOptionGreekBenchmark();
    regist_ESubCommandStatus();
    regist_ESubCommandOperate();
    regist_ESubCommandSplitType();
    regist_EtfHedgeStatus();
    regist_EOrderRateType();
    regist_ENeeqStockType();
    regist_EIndexPositionType();
    regist_ECtpDataType();
    regist_EExternUserTYpe();
    regist_EProductTotalSource();
    regist_ECreditFeeType();
    regist_EQuoterPushType();
    regist_EQuoterDivisionType();
    regist_EQuoterPushLevel();
    regist_EQvSigningSettings();
    regist_EProductStrategy();
    regist_EQuotationRepurchaseStatus();
    regist_EOrderServerType();
    regist_EQvExtraOrderParamType();
    regist_EShareholderMeetingType();
    regist_EShareTypes();
    regist_EBillType();
    regist_EVotePreference();
    regist_EContractStatus();
    regist_EBackDirection();
    regist_ETaskOperateType();
    regist_EAccountRiskLevel();
    regist_EDeclareType();
    regist_EThirdExpireContinue();
    regist_ECanUseSplit();
    regist_ETreatMode();
    regist_ECCBValuationType();
    regist_EOTCPRStatus();
    regist_EOTCFundBonusType();
    regist_EIBankInterestRateTypeStatus();
    regist_EIBankInterestTypeStatus();
    regist_EOptionType();
    regist_EOptionStrategyFlag();
    regist_EOptNonStandardFlag();
    regist_ETenderType();
    regist_EEmailType();
    regist_ETenderOperation();
    regist_EStockType();
    regist_EFundCollectFeeMode();
    regist_ECouponMode();
    regist_EAppropInvestKind();
    regist_ESOTCProductType();
    regist_ESOTCPrdTrdSts();
    regist_ESOTCFinlPrdRiskGdes();
    regist_ETransTypeCreditFlag();
    regist_ERouteUnitType();
    regist_ERouteUnitKeyTimetag();
    regist_ELogType();
    regist_EGetType();
    regist_EAlgoPermissionControlType();
    regist_ERepaymentType();
    regist_EClearType();
    regist_ENodeStatus();
    regist_ELMTStatus();
    regist_ELMTType();
    regist_ELMTCompactType();
    regist_EOrderMode();
    regist_ECmdType();
    regist_EProtocolType();
    regist_EFrozenType();
    regist_EFrozenSource();
    regist_EFrozenState();
    regist_EFrozenBusinessType();
    regist_EThrawedMode();
    regist_BondValuationPriceType();
    regist_EOffIpoOperation();
    regist_EOffIpoDealStatus();
    regist_EOffIpoPositionStatus();
    regist_EOffIpoEnquiryStatus();
    regist_EIBankDisplacePlanType();
    regist_EIBankDisputeSolveWayType();
    regist_EOwnerType();
    regist_EStkProp();
    regist_EPledgeSide();
    regist_ELoanPriceType();
    regist_ELoanSettleMentType();
    regist_ELoanDealType();
    regist_ELoanTradeReportType();
    regist_ELoanTradeTypeMain();
    regist_ELoanTransStatus();
    regist_ELoanBidTransType();
    regist_ELoanBidQuoteStatus();
    regist_EAlgoMarginTradeType();
    regist_EAlgoRejectType();
    regist_EStockCovered();
    regist_EOtherRightRestrictedStockType();
    regist_EBondTradeType();
    regist_EManualMultiHedgeMode();
    regist_ECommandConditionOperator();
    regist_ECommandConditionTokenType();
    regist_ECommandConditionStatus();
    regist_EOrderInfoExtraParam();
    regist_EFieldDesFunc();
    regist_EAlgoVisibleField();
    regist_ECmdStopReason();
    regist_EOrderStrategyType();
    regist_EStockListPriceTickType();
    regist_EFtClosePosMethond();
    regist_EFtCloseCommMethond();
    regist_ERepayType();
    regist_EAuctionSupperPriceType();
    regist_ERiskSource();
    regist_ERiskCategory();
    return 0;
}

} // namespace ttservice
