#include "sdk/hub/CashDataUtility.h"

#include "framework/kernel/CLog.h"

namespace Sdk {

namespace {
CashData g_cash;
GlobalCashData g_global;
bool g_loaded = false;
} // namespace

CashData& CashDataUtility::SDKCashData() { return g_cash; }
GlobalCashData& CashDataUtility::SDKGlobalCashData() { return g_global; }

void CashDataUtility::LoadCashData() {
    g_loaded = true;
    GameFramework::CLog::SDKLog("读取SDK数据:");
}

void CashDataUtility::SaveCashData() { GameFramework::CLog::SDKLog("缓存SDK数据:"); }
void CashDataUtility::SaveGlobalCashData() { GameFramework::CLog::SDKLog("缓存SDK全局数据:"); }
bool CashDataUtility::IsLoaded() { return g_loaded; }

void CashDataUtility::Reset() {
    g_cash = {};
    g_global = {};
    g_loaded = false;
}

} // namespace Sdk
