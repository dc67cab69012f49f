// The library's exported string constants, in the order they are
// constructed at load: X(name in namespace ttservice, text).
#pragma once

#define TTENUMS_CONSTANTS(X) \
    X(QV_BROKER_TYPE_GLOBALRISK_INVALID, "0") \
    X(QV_BROKER_TYPE_GLOBALRISK_FUTURE, "1") \
    X(QV_BROKER_TYPE_GLOBALRISK_STOCK, "2") \
    X(QV_BROKER_TYPE_GLOBALRISK_GLOBAL, "3") \
    X(QV_BROKER_TYPE_GLOBALRISK_NEW3BOARD, "4") \
    X(QV_BROKER_TYPE_GLOBALRISK_FUTUREOPTION, "5") \
    X(QV_BROKER_TYPE_GLOBALRISK_STOCKOPTION, "6") \
    X(QV_BROKER_TYPE_GLOBALRISK_HGT, "7") \
    X(QV_BROKER_TYPE_GLOBALRISK_GOLD, "8") \
    X(QV_BROKER_TYPE_GLOBALRISK_OUTTERFUTURE, "9") \
    X(QV_BROKER_TYPE_GLOBALRISK_IB_STOCK_FUTURE, "12") \
    X(QV_BROKER_TYPE_GLOBALRISK_SGT, "11") \
    X(QV_BROKER_TYPE_GLOBALRISK_INTER_BANK, "13") \
    X(QV_BROKER_TYPE_GLOBALRISK_OTC, "14") \
    X(QV_BROKER_TYPE_GLOBALRISK_BANK, "15") \
    X(QV_BROKER_TYPE_GLOBALRISK_BOND_TENDER, "16") \
    X(QV_BROKER_TYPE_GLOBALRISK_OFF_IPO, "17") \
    X(QV_BROKER_TYPE_GLOBALRISK_PARAMS_CONFIG, "18") \
    X(QV_ITSM_ACCOUNT_GROUP, "qv_itsm_account_group") \
    X(QV_ITSM_ACCOUNT, "qv_itsm_account") \
    X(QV_ITSM_ASSET, "qv_itsm_asset") \
    X(QV_ITSM_AUTH_TEMPLATE, "qv_itsm_auth_template") \
    X(QV_ITSM_CATEGORY, "qv_itsm_category") \
    X(QV_ITSM_CREDIT, "qv_itsm_credit") \
    X(QV_ITSM_DATA_STATISTICS, "qv_itsm_data_statistics") \
    X(QV_ITSM_DEPARTMENT, "qv_itsm_department") \
    X(QV_ITSM_GRADEFUND, "qv_itsm_gradefund") \
    X(QV_ITSM_INSTITUTION, "qv_itsm_institution") \
    X(QV_ITSM_INSTRUMENT_FEE, "qv_itsm_instrument_fee") \
    X(QV_ITSM_LOAN_REPURCHASE, "qv_itsm_loan_repurchase") \
    X(QV_ITSM_LOGIN, "qv_itsm_login") \
    X(QV_ITSM_PLATFORM_AND_BROKER, "qv_itsm_platform_and_broker") \
    X(QV_ITSM_PRODUCT_GROUP, "qv_itsm_product_group") \
    X(QV_ITSM_PRODUCT, "qv_itsm_product") \
    X(QV_ITSM_QUOTER_SOURCE, "qv_itsm_quoter_source") \
    X(QV_ITSM_RCAPPROVAL, "qv_itsm_rcapproval") \
    X(QV_ITSM_RCGLOBAL, "qv_itsm_rcglobal") \
    X(QV_ITSM_RCTEMPLATE, "qv_itsm_rctemplate") \
    X(QV_ITSM_ROLE, "qv_itsm_role") \
    X(QV_ITSM_SYS_LOG, "qv_itsm_sys_log") \
    X(QV_ITSM_SYS_SETTING, "qv_itsm_sys_setting") \
    X(QV_ITSM_SYS_STATUS, "qv_itsm_sys_status") \
    X(QV_ITSM_SYS_TOPOLOGY, "qv_itsm_sys_topology") \
    X(QV_ITSM_TRADEDATE, "qv_itsm_tradedate") \
    X(QV_ITSM_USER, "qv_itsm_user") \
    X(QV_ITSM_UTILS, "qv_itsm_utils") \
    X(QV_ITSM_WELCOME, "qv_itsm_welcome") \
    X(QV_ITSM_RCREPORT, "qv_itsm_rcreport") \
    X(QV_ITSM_DISTRIBUTE, "qv_itsm_distribute")
