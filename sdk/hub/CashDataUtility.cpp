#include "sdk/hub/CashDataUtility.h"

#include "framework/kernel/CLog.h"

namespace Sdk {

namespace {
CashData g_cash;
GlobalCashData g_global;
} // namespace

CashData& CashDataUtility::SDKCashData() { return g_cash; }
GlobalCashData& CashDataUtility::SDKGlobalCashData() { return g_global; }
void CashDataUtility::LoadCashData() { GameFramework::CLog::SDKLog("读取SDK数据:"); }
void CashDataUtility::SaveGlobalCashData() { GameFramework::CLog::SDKLog("缓存SDK全局数据:"); }

void CashDataUtility::Reset() {
    g_cash = {};
    g_global = {};
    RemoveAdsState = 0;
}

} // namespace Sdk
