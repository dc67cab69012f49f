// The enumeration catalog of the trading platform.
//
// Each entry point hands its share of the catalog to the platform's type
// registry (ttservice::TypeManager), entry by entry, the first time it is
// called in a process, and returns 0. Later calls return 0 at once. Make the
// first call of each entry point from one thread.
#pragma once

#include <string>

#include "ttenums/ttenums_export.h"

namespace ttservice {

// Core trading enumerations: 240 types, 1,987 entries.
TTENUMS_EXPORT int regist_Enums();

// Extended trading and risk-control enumerations: 139 types, 2,137 entries.
TTENUMS_EXPORT int regist_ExtraEnums();

// Bank and OTC product enumerations: 63 types, 435 entries.
TTENUMS_EXPORT int regist_BankEnums();

// Service-management enumerations: 35 types, 1,305 entries.
TTENUMS_EXPORT int regist_ItsmEnums();

// Codes of the global risk-control broker types (decimal text).
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_INVALID;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_FUTURE;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_STOCK;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_GLOBAL;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_NEW3BOARD;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_FUTUREOPTION;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_STOCKOPTION;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_HGT;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_GOLD;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_OUTTERFUTURE;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_IB_STOCK_FUTURE;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_SGT;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_INTER_BANK;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_OTC;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_BANK;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_BOND_TENDER;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_OFF_IPO;
extern TTENUMS_EXPORT const std::string QV_BROKER_TYPE_GLOBALRISK_PARAMS_CONFIG;

// Keys of the service-management modules.
extern TTENUMS_EXPORT const std::string QV_ITSM_ACCOUNT_GROUP;
extern TTENUMS_EXPORT const std::string QV_ITSM_ACCOUNT;
extern TTENUMS_EXPORT const std::string QV_ITSM_ASSET;
extern TTENUMS_EXPORT const std::string QV_ITSM_AUTH_TEMPLATE;
extern TTENUMS_EXPORT const std::string QV_ITSM_CATEGORY;
extern TTENUMS_EXPORT const std::string QV_ITSM_CREDIT;
extern TTENUMS_EXPORT const std::string QV_ITSM_DATA_STATISTICS;
extern TTENUMS_EXPORT const std::string QV_ITSM_DEPARTMENT;
extern TTENUMS_EXPORT const std::string QV_ITSM_GRADEFUND;
extern TTENUMS_EXPORT const std::string QV_ITSM_INSTITUTION;
extern TTENUMS_EXPORT const std::string QV_ITSM_INSTRUMENT_FEE;
extern TTENUMS_EXPORT const std::string QV_ITSM_LOAN_REPURCHASE;
extern TTENUMS_EXPORT const std::string QV_ITSM_LOGIN;
extern TTENUMS_EXPORT const std::string QV_ITSM_PLATFORM_AND_BROKER;
extern TTENUMS_EXPORT const std::string QV_ITSM_PRODUCT_GROUP;
extern TTENUMS_EXPORT const std::string QV_ITSM_PRODUCT;
extern TTENUMS_EXPORT const std::string QV_ITSM_QUOTER_SOURCE;
extern TTENUMS_EXPORT const std::string QV_ITSM_RCAPPROVAL;
extern TTENUMS_EXPORT const std::string QV_ITSM_RCGLOBAL;
extern TTENUMS_EXPORT const std::string QV_ITSM_RCTEMPLATE;
extern TTENUMS_EXPORT const std::string QV_ITSM_ROLE;
extern TTENUMS_EXPORT const std::string QV_ITSM_SYS_LOG;
extern TTENUMS_EXPORT const std::string QV_ITSM_SYS_SETTING;
extern TTENUMS_EXPORT const std::string QV_ITSM_SYS_STATUS;
extern TTENUMS_EXPORT const std::string QV_ITSM_SYS_TOPOLOGY;
extern TTENUMS_EXPORT const std::string QV_ITSM_TRADEDATE;
extern TTENUMS_EXPORT const std::string QV_ITSM_USER;
extern TTENUMS_EXPORT const std::string QV_ITSM_UTILS;
extern TTENUMS_EXPORT const std::string QV_ITSM_WELCOME;
extern TTENUMS_EXPORT const std::string QV_ITSM_RCREPORT;
extern TTENUMS_EXPORT const std::string QV_ITSM_DISTRIBUTE;

} // namespace ttservice
