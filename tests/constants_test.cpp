// The exported string constants, read directly by a host that links the library.

#include <gtest/gtest.h>

#include <string>

#include "ttenums/ttenums.h"

namespace {

struct Constant {
    const std::string& object;
    const char* text;
};

TEST(Constants, HoldTheirTexts)
{
    using namespace ttservice;
    const Constant constants[] = {
        {QV_BROKER_TYPE_GLOBALRISK_INVALID, "0"},
        {QV_BROKER_TYPE_GLOBALRISK_FUTURE, "1"},
        {QV_BROKER_TYPE_GLOBALRISK_STOCK, "2"},
        {QV_BROKER_TYPE_GLOBALRISK_GLOBAL, "3"},
        {QV_BROKER_TYPE_GLOBALRISK_NEW3BOARD, "4"},
        {QV_BROKER_TYPE_GLOBALRISK_FUTUREOPTION, "5"},
        {QV_BROKER_TYPE_GLOBALRISK_STOCKOPTION, "6"},
        {QV_BROKER_TYPE_GLOBALRISK_HGT, "7"},
        {QV_BROKER_TYPE_GLOBALRISK_GOLD, "8"},
        {QV_BROKER_TYPE_GLOBALRISK_OUTTERFUTURE, "9"},
        {QV_BROKER_TYPE_GLOBALRISK_IB_STOCK_FUTURE, "12"},
        {QV_BROKER_TYPE_GLOBALRISK_SGT, "11"},
        {QV_BROKER_TYPE_GLOBALRISK_INTER_BANK, "13"},
        {QV_BROKER_TYPE_GLOBALRISK_OTC, "14"},
        {QV_BROKER_TYPE_GLOBALRISK_BANK, "15"},
        {QV_BROKER_TYPE_GLOBALRISK_BOND_TENDER, "16"},
        {QV_BROKER_TYPE_GLOBALRISK_OFF_IPO, "17"},
        {QV_BROKER_TYPE_GLOBALRISK_PARAMS_CONFIG, "18"},
        {QV_ITSM_ACCOUNT_GROUP, "qv_itsm_account_group"},
        {QV_ITSM_ACCOUNT, "qv_itsm_account"},
        {QV_ITSM_ASSET, "qv_itsm_asset"},
        {QV_ITSM_AUTH_TEMPLATE, "qv_itsm_auth_template"},
        {QV_ITSM_CATEGORY, "qv_itsm_category"},
        {QV_ITSM_CREDIT, "qv_itsm_credit"},
        {QV_ITSM_DATA_STATISTICS, "qv_itsm_data_statistics"},
        {QV_ITSM_DEPARTMENT, "qv_itsm_department"},
        {QV_ITSM_GRADEFUND, "qv_itsm_gradefund"},
        {QV_ITSM_INSTITUTION, "qv_itsm_institution"},
        {QV_ITSM_INSTRUMENT_FEE, "qv_itsm_instrument_fee"},
        {QV_ITSM_LOAN_REPURCHASE, "qv_itsm_loan_repurchase"},
        {QV_ITSM_LOGIN, "qv_itsm_login"},
        {QV_ITSM_PLATFORM_AND_BROKER, "qv_itsm_platform_and_broker"},
        {QV_ITSM_PRODUCT_GROUP, "qv_itsm_product_group"},
        {QV_ITSM_PRODUCT, "qv_itsm_product"},
        {QV_ITSM_QUOTER_SOURCE, "qv_itsm_quoter_source"},
        {QV_ITSM_RCAPPROVAL, "qv_itsm_rcapproval"},
        {QV_ITSM_RCGLOBAL, "qv_itsm_rcglobal"},
        {QV_ITSM_RCTEMPLATE, "qv_itsm_rctemplate"},
        {QV_ITSM_ROLE, "qv_itsm_role"},
        {QV_ITSM_SYS_LOG, "qv_itsm_sys_log"},
        {QV_ITSM_SYS_SETTING, "qv_itsm_sys_setting"},
        {QV_ITSM_SYS_STATUS, "qv_itsm_sys_status"},
        {QV_ITSM_SYS_TOPOLOGY, "qv_itsm_sys_topology"},
        {QV_ITSM_TRADEDATE, "qv_itsm_tradedate"},
        {QV_ITSM_USER, "qv_itsm_user"},
        {QV_ITSM_UTILS, "qv_itsm_utils"},
        {QV_ITSM_WELCOME, "qv_itsm_welcome"},
        {QV_ITSM_RCREPORT, "qv_itsm_rcreport"},
        {QV_ITSM_DISTRIBUTE, "qv_itsm_distribute"},
    };
    EXPECT_EQ(std::size(constants), 49u);
    for (const Constant& c : constants)
        EXPECT_EQ(c.object, c.text);
}

} // namespace
