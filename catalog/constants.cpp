// The exported string constants. They live in this one file so that their
// construction order at load is fixed: the broker-type codes, then the
// module keys; they are destroyed in reverse order at unload.

#include "ttenums/ttenums.h"

namespace ttservice {

// Defines string constants of two kinds, broker-type codes written as decimal text and module keys
// written as lower-case names. A const object at namespace scope is private to its file unless an
// extern declaration comes before it, so a new constant also needs one ahead of this point to be
// exported. They are constructed at load, so a static initializer in another file cannot rely on
// them being ready.
const std::string QV_BROKER_TYPE_GLOBALRISK_INVALID = "0";
const std::string QV_BROKER_TYPE_GLOBALRISK_FUTURE = "1";
const std::string QV_BROKER_TYPE_GLOBALRISK_STOCK = "2";
// These codes are not the numbers of EQVBrokerType. Futures and stocks agree at 1 and 2, but "3"
// is the global code here while 3 is the credit account there.
const std::string QV_BROKER_TYPE_GLOBALRISK_GLOBAL = "3";
const std::string QV_BROKER_TYPE_GLOBALRISK_NEW3BOARD = "4";
const std::string QV_BROKER_TYPE_GLOBALRISK_FUTUREOPTION = "5";
const std::string QV_BROKER_TYPE_GLOBALRISK_STOCKOPTION = "6";
const std::string QV_BROKER_TYPE_GLOBALRISK_HGT = "7";
const std::string QV_BROKER_TYPE_GLOBALRISK_GOLD = "8";
const std::string QV_BROKER_TYPE_GLOBALRISK_OUTTERFUTURE = "9";
// The text is not in numeric order: "12" comes before "11", and "10" does not occur. As strings
// the codes also sort differently, with "12" ahead of "2".
const std::string QV_BROKER_TYPE_GLOBALRISK_IB_STOCK_FUTURE = "12";
const std::string QV_BROKER_TYPE_GLOBALRISK_SGT = "11";
const std::string QV_BROKER_TYPE_GLOBALRISK_INTER_BANK = "13";
const std::string QV_BROKER_TYPE_GLOBALRISK_OTC = "14";
const std::string QV_BROKER_TYPE_GLOBALRISK_BANK = "15";
const std::string QV_BROKER_TYPE_GLOBALRISK_BOND_TENDER = "16";
const std::string QV_BROKER_TYPE_GLOBALRISK_OFF_IPO = "17";
const std::string QV_BROKER_TYPE_GLOBALRISK_PARAMS_CONFIG = "18";

// From here on each value is the constant's own name in lower case. Some keys begin with another
// key, as this one does with "qv_itsm_account", so they have to be compared whole and not by
// prefix.
const std::string QV_ITSM_ACCOUNT_GROUP = "qv_itsm_account_group";
const std::string QV_ITSM_ACCOUNT = "qv_itsm_account";
const std::string QV_ITSM_ASSET = "qv_itsm_asset";
const std::string QV_ITSM_AUTH_TEMPLATE = "qv_itsm_auth_template";
const std::string QV_ITSM_CATEGORY = "qv_itsm_category";
const std::string QV_ITSM_CREDIT = "qv_itsm_credit";
const std::string QV_ITSM_DATA_STATISTICS = "qv_itsm_data_statistics";
const std::string QV_ITSM_DEPARTMENT = "qv_itsm_department";
const std::string QV_ITSM_GRADEFUND = "qv_itsm_gradefund";
const std::string QV_ITSM_INSTITUTION = "qv_itsm_institution";
const std::string QV_ITSM_INSTRUMENT_FEE = "qv_itsm_instrument_fee";
const std::string QV_ITSM_LOAN_REPURCHASE = "qv_itsm_loan_repurchase";
const std::string QV_ITSM_LOGIN = "qv_itsm_login";
const std::string QV_ITSM_PLATFORM_AND_BROKER = "qv_itsm_platform_and_broker";
const std::string QV_ITSM_PRODUCT_GROUP = "qv_itsm_product_group";
const std::string QV_ITSM_PRODUCT = "qv_itsm_product";
const std::string QV_ITSM_QUOTER_SOURCE = "qv_itsm_quoter_source";
const std::string QV_ITSM_RCAPPROVAL = "qv_itsm_rcapproval";
const std::string QV_ITSM_RCGLOBAL = "qv_itsm_rcglobal";
const std::string QV_ITSM_RCTEMPLATE = "qv_itsm_rctemplate";
const std::string QV_ITSM_ROLE = "qv_itsm_role";
const std::string QV_ITSM_SYS_LOG = "qv_itsm_sys_log";
const std::string QV_ITSM_SYS_SETTING = "qv_itsm_sys_setting";
const std::string QV_ITSM_SYS_STATUS = "qv_itsm_sys_status";
const std::string QV_ITSM_SYS_TOPOLOGY = "qv_itsm_sys_topology";
const std::string QV_ITSM_TRADEDATE = "qv_itsm_tradedate";
const std::string QV_ITSM_USER = "qv_itsm_user";
const std::string QV_ITSM_UTILS = "qv_itsm_utils";
const std::string QV_ITSM_WELCOME = "qv_itsm_welcome";
const std::string QV_ITSM_RCREPORT = "qv_itsm_rcreport";
const std::string QV_ITSM_DISTRIBUTE = "qv_itsm_distribute";

} // namespace ttservice
