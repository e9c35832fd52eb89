/*
 * Runs purchases between the game and IapManager. InitIap loads the XML product table in a
 * routine, whose end registers this object and queries product and refund data. A purchase goes
 * from StartBuy to PlaceOrder, waits in m_awaitingNumber, moves to m_openOrders once
 * OnOrderCreated brings its number, and ends in a success or failure callback. TickOrders asks for
 * unsettled orders, and ProcessPlatformOrders delivers and confirms such lists. Purchase and
 * repair share m_deliveredOrders so that one number is not delivered twice, and m_lastRequest
 * tells which request owns the wait display.
 */
#include "sdk/iap/IIap.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/ConfirmTips.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/iap/IapManager.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/hub/Util.h"
#include "sdk/report/ReportManager.h"
#include "sdk/report/events/ReportEvents.h"

#include <expat.h>

#include <algorithm>
#include <memory>

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;
using GameFramework::ConfirmTips;
using GameFramework::GameFrameWorkLang;
using GameFramework::GameFrameWorkLangKey;

namespace {
// Times the order polls and the repair retries; RealClock times the watch on the wait display.
// Values of the two clocks must not be compared with each other.
double GameClock() { return engine::Time::TimeSinceStart(); }
double RealClock() { return engine::Time::RealtimeSinceStartup(); }
void Toast(const std::string& text) {
    SDKToolManager::ShowToast(text);
}
// Empty parts keep their place: "a", "" and "c" joined with ":" give "a::c".
std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

// Collects rows through expat's callbacks, which are static and get the reader back through the
// user-data pointer. `depth` counts open elements: the root is 1, its direct children are 2 and
// become rows whatever their tag, and anything deeper is skipped.
struct TableReader {
    std::vector<ProductData> rows;
    int depth = 0;
    static void Start(void* self, const XML_Char* /*name*/, const XML_Char** attributes) {
        auto* reader = static_cast<TableReader*>(self);
        if (++reader->depth != 2) return;
        ProductData row;
        // Expat passes names and values alternately and ends the array with null, hence the step
        // of two. An attribute missing from the element leaves its field empty, and unknown ones
        // are ignored.
        for (int i = 0; attributes[i]; i += 2) {
            const std::string key = attributes[i], value = attributes[i + 1];
            if (key == "GameKey") row.GameKey = value;
            else if (key == "productID") row.productID = value;
            else if (key == "productType") row.productType = value;
            else if (key == "GameName") row.GameName = value;
        }
        reader->rows.push_back(std::move(row));
    }
    static void End(void* self, const XML_Char* /*name*/) { --static_cast<TableReader*>(self)->depth; }
};

// `procedure` is a plain pointer used after the wait, so the object must outlive the load. Success
// and failure both end in OnProductTableLoaded; a failure passes an empty text, so initialisation
// still completes.
engine::Routine LoadTableRoutine(IIap* procedure) {
    const std::string path = engine::Application::StreamingAssetsPath() + "/ProductConfigs.xml";
    CLog::IAPLog("加载商品配置表=" + path);
    auto request = engine::WebRequest::Get(path);
    auto operation = request->SendWebRequest();
    co_await *operation;
    if (request->GetResult() == engine::WebRequestResult::Success) {
        procedure->OnProductTableLoaded(request->GetText());
    } else {
        procedure->OnProductTableLoaded({});
        CLog::Error("加载商品配置表发生错误=" + request->GetError());
        Toast("商品表读取错误，请添加正确的商品表");
    }
}
} // namespace

// Returns before the table is there: isInitialised turns true in OnProductTableLoaded, and until
// then purchases, restores and polls do nothing. The exit event sets it back to false and empties
// the table.
void IIap::InitIap(bool frameworkLoading, bool flag) {
    GameFramework::MsgDispatcher::AddEventListener(
        "MineGameExitLogic", GameFramework::EventHandler::From(this, "IIap.MineGameExitLogic", [this](const GameFramework::ObjectArray*) {
            isInitialised = false;
            dicProductConfigs.clear();
        }));
    isPaySupported = IapManager::Instance()->IsSupportPayStatic();
    GameFramework::UpdateManager::Instance()->StartRoutine(LoadTableRoutine(this));
    useFrameworkLoading = frameworkLoading;
    m_flag = flag;
}

// Replaces the table. The old rows go first, so a false result leaves an empty table rather than
// the previous one.
bool IIap::LoadProductTable(const std::string& xml) {
    dicProductConfigs.clear();
    if (xml.empty()) {
        CLog::Error("本地不存在内购配置文件");
        return false;
    }
    TableReader reader;
    // The smart pointer frees the parser on both the error return and the normal one.
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"), &XML_ParserFree);
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), &TableReader::Start, &TableReader::End);
    // The last argument marks the text as complete, so a document cut off in the middle is an
    // error. Rows read before the error stay in `reader` and are discarded with it.
    if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) != XML_STATUS_OK) {
        Toast("警告：内购配置文件错误");
        return false;
    }
    // Rows are checked against those already accepted, so the first row with a GameKey wins and
    // later ones are logged and dropped. That keeps lookups by GameKey unambiguous.
    for (ProductData& row : reader.rows) {
        if (FindProductByGameKey(row.GameKey)) {
            CLog::Error("初始化商品列表错误，存在相同的商品ID[" + row.GameKey + "]");
            continue;
        }
        dicProductConfigs.push_back(std::move(row));
    }
    CLog::IAPLog("从xml文件中初始化商品内购表完成");
    return true;
}

void IIap::OnProductTableLoaded(const std::string& xml) {
    // A missing or broken table leaves an empty one: every key is unknown, but the procedure
    // still registers so that open orders of the platform keep being polled and logged.
    LoadProductTable(xml);
    // Set back by a full interval so that the first polls need no waiting: TickOrders sends them
    // as soon as the clock has moved past this moment.
    lastFixPoll = GameClock() - UpdateFixOrdersTimes;
    lastFailedPoll = GameClock() - UpdateFailedOrdersTimes;
    isInitialised = true;
    IapManager::Instance()->IapProcedure = this;
    CLog::IAPLog("IAP:内购初始化完成");
    InitOver();
}

// Asks for the product data of the whole table in one text, with ids "a" and "b" sent as "a:b",
// and then for refunds.
void IIap::InitOver() {
    std::vector<std::string> ids;
    for (const ProductData& row : dicProductConfigs) ids.push_back(row.productID);
    IapManager::Instance()->LoadProductInfoStatic(Join(ids, ":"));
    IapManager::Instance()->GetRefundProductStatic();
}

// The result points into dicProductConfigs, so it must not be kept once the table is cleared or
// reloaded. Null means an unknown key.
const ProductData* IIap::FindProductByGameKey(const std::string& GameKey) const {
    for (const ProductData& row : dicProductConfigs)
        if (row.GameKey == GameKey) return &row;
    return nullptr;
}

// In a game collection the row must also belong to the current game, so a product id listed for
// two games finds the current one's row. Otherwise the first row with the id is taken.
const ProductData* IIap::FindProductByProductId(const std::string& productID) const {
    for (const ProductData& row : dicProductConfigs)
        if (row.productID == productID && (!AppSetting::IsGameColletion || row.GameName == AppSetting::GetMineGameName()))
            return &row;
    return nullptr;
}

// The id is not looked up in the table here. m_flag3 is stored even when the guard below then
// refuses the purchase.
void IIap::StartBuy(const std::string& productID, const std::string& /*productType*/, const std::string& ext, bool flag3) {
    CLog::IAPLog("IAP:RequestBuyProduct：productID=[" + productID + "]");
    m_flag3 = flag3;
    if (!isPaySupported || !isInitialised) return;
    CLog::IAPLog("IAP:StartBuyProduct:productID[" + productID + "]");
    currentProductId = productID;
    // An unfinished order of the platform does not block a new one; the answer is only logged.
    IapManager::Instance()->HasUnFinishOrderStatic(productID);
    PlaceOrder(productID, ext);
}

// The wait display opens before the platform is called, so an answer that arrives during the call
// can already close it. An empty id returns before anything is shown or queued.
void IIap::PlaceOrder(const std::string& productID, const std::string& ext) {
    CLog::IAPLog("IAP:BugProduct:productID[" + productID + "]");
    if (productID.empty()) return;
    ShowOrderWait();
    // Queued before the call for the same reason: OnOrderCreated ignores a number when no request
    // is waiting. The increment makes this the latest request, which from now on owns the display
    // and the current ids.
    m_awaitingNumber.push_back({productID, ++m_lastRequest});
    if (!SdkOperation::Run("IapManager.NewOrderInfoByGameStatic",
                           [&] { IapManager::Instance()->NewOrderInfoByGameStatic(productID, ext); })) {
        m_awaitingNumber.pop_back();
        AbandonOrder();
    }
}

void IIap::ShowOrderWait() {
    if (useFrameworkLoading) ConfirmTips::ShowLoadingUI();
    else ShowWaitLodingUI();
    StartOrderWatch();
}

// Also serves as the restart when the player chooses to go on waiting after the timeout prompt.
void IIap::StartOrderWatch() {
    isWatchingOrder = true;
    watchStart = RealClock();
    engine::Debug::Log("开始检测超时：True");
    engine::Debug::Log("weekTime：" + std::to_string(watchStart));
}

// Counterpart of ShowOrderWait, which is why it picks the loading display by the same flag. It
// also stops the watch and closes a timeout prompt that may still be open.
void IIap::CloseOrderWait() {
    if (useFrameworkLoading) ConfirmTips::CloseLoadingUI();
    else CloseWaitLodingUI();
    isWatchingOrder = false;
    ConfirmTips::CloseConfirm();
}

// Clears the display and the current ids but leaves m_openOrders alone, so older numbered orders
// can still finish.
void IIap::AbandonOrder() {
    CloseOrderWait();
    currentProductId.clear();
    currentOrderId.clear();
}

// Answers carry no request id, so they are matched to waiting requests in the order of sending.
// With request 1 for A and request 2 for B waiting, the first number goes to A and leaves
// currentOrderId as it is; the second goes to B and becomes current.
void IIap::OnOrderCreated(const std::string& orderId) {
    if (orderId.empty()) {
        // An empty number means that no order was created. If the oldest waiting request is also
        // the latest, nothing newer is pending and the wait ends; otherwise only the oldest is
        // dropped and the display stays for the newer one.
        if (m_awaitingNumber.empty() || m_awaitingNumber.front().request == m_lastRequest) {
            m_awaitingNumber.clear();
            AbandonOrder();
        } else {
            CLog::Warning("IAP:订单未创建：productID=[" + m_awaitingNumber.front().productID + "]");
            m_awaitingNumber.pop_front();
        }
        return;
    }
    if (m_awaitingNumber.empty()) {
        CLog::Warning("IAP:没有等待订单号的购买请求，忽略订单号：orderId=[" + orderId + "]");
        return;
    }
    const OpenOrder order = m_awaitingNumber.front();
    m_awaitingNumber.pop_front();
    if (m_openOrders.count(orderId) || m_deliveredOrders.count(orderId)) {
        // One number names one order: a repeated one must not take over the first's product.
        CLog::Error("IAP:重复的订单号，购买请求已放弃：orderId=[" + orderId + "] productID=[" + order.productID + "]");
        if (order.request == m_lastRequest) AbandonOrder();
        return;
    }
    m_openOrders[orderId] = order;
    if (order.request == m_lastRequest) currentOrderId = orderId;
}

// Looks the product up by order number instead of using currentProductId, because the player may
// have started another purchase since. A finished order leaves m_openOrders, so a repeated success
// for it ends in the log line below.
void IIap::OnPlatformBuySucceeded(const std::string& orderId, const std::string& /*json*/) {
    const auto open = orderId.empty() ? m_openOrders.end() : m_openOrders.find(orderId);
    if (open == m_openOrders.end()) {
        engine::Debug::Log("订单号异常:orderId=[" + orderId + "]  currOrderId=[" + currentOrderId + "]");
        return;
    }
    // A copy, since the map entry is erased below while the product id is still needed.
    const OpenOrder order = open->second;
    const bool current = order.request == m_lastRequest;
    if (current) CloseOrderWait();
    if (m_deliveredOrders.count(orderId) || DeliverBoughtProduct(order.productID)) {
        // The number is recorded as delivered before the platform is told, so a repair list naming
        // it later leads to a confirmation, not a second delivery.
        m_deliveredOrders.insert(orderId);
        m_openOrders.erase(orderId);
        m_repairRetries.erase(orderId);
        Toast(GameFrameWorkLang::Get(GameFrameWorkLangKey::IapBuySuc));
        IapManager::Instance()->BuySuccessCallBackFormUserStatic(orderId);
        lastOverProductId = order.productID;
        if (current) {
            currentProductId.clear();
            currentOrderId.clear();
        }
        ProductBuyOver(true);
    } else {
        // Not confirmed: the platform keeps the paid order and hands it back for repair.
        CLog::Error("发送道具失败:" + order.productID);
    }
}

// With order "x" from request 1 open and request 2 the latest, a failure of "x" reports that
// product as failed but leaves the display and current ids to request 2. An empty number leaves
// m_openOrders untouched, so a late success for an already numbered order is still delivered.
void IIap::OnPlatformBuyFailed(const std::string& orderId, const std::string& errorMsg) {
    // A failure naming an order that is not open is stale: it must not cancel the order the
    // player is paying for now. One without a number ends the latest request.
    std::string productID = currentProductId;
    bool current = true;
    if (!orderId.empty()) {
        const auto open = m_openOrders.find(orderId);
        if (open == m_openOrders.end()) {
            CLog::IAPLog("IAP:忽略非当前订单的失败:orderId=[" + orderId + "] currOrderId=[" + currentOrderId + "] errorMsg=[" + errorMsg + "]");
            return;
        }
        productID = open->second.productID;
        current = open->second.request == m_lastRequest;
        m_openOrders.erase(open);
    } else {
        std::erase_if(m_awaitingNumber, [this](const OpenOrder& o) { return o.request == m_lastRequest; });
    }
    if (current) {
        CloseOrderWait();
        currentProductId.clear();
        currentOrderId.clear();
    }
    lastOverProductId = productID;
    ProductBuyOver(false);
}

// Gives one result per id in the same order, which is what callers rely on when they match results
// by index.
std::vector<bool> IIap::DeliverOrders(const std::vector<std::string>& productIDs, CommdityChannel channel) {
    std::vector<bool> delivered;
    for (const std::string& id : productIDs) delivered.push_back(DeliverProduct(id, channel));
    return delivered;
}

// Takes the list by value because it trims it. The steps are: drop foreign, incomplete and
// repeated entries, select what is due, deliver that as one batch, record the results, then
// confirm. In a game collection, entries without a row for the current game are neither delivered
// nor confirmed.
void IIap::ProcessPlatformOrders(bool isFixOrders, std::vector<PlatformOrder> orders) {
    if (AppSetting::IsGameColletion) {
        std::erase_if(orders, [this](const PlatformOrder& o) {
            if (FindProductByProductId(o.productID)) return false;
            CLog::IAPLog("IAP:不需要本玩法处理：productID=" + o.productID + " ");
            CLog::IAPLog("IAP:移除非本玩法处理的订单：productID=" + o.productID + " ");
            return true;
        });
    }
    // Orders without a number cannot be confirmed, and one number is handled once per list.
    std::set<std::string> seen;
    std::erase_if(orders, [&](const PlatformOrder& o) {
        if (o.orderId.empty() || o.productID.empty()) {
            CLog::Warning("IAP:订单信息不完整，已忽略：orderId=[" + o.orderId + "] productID=[" + o.productID + "]");
            return true;
        }
        if (!seen.insert(o.orderId).second) {
            CLog::Warning("IAP:重复的订单，已忽略：orderId=[" + o.orderId + "]");
            return true;
        }
        return false;
    });
    if (orders.empty()) {
        CLog::IAPLog("IAP:没有需要处理的订单");
        return;
    }
    CLog::IAPLog("IAP:异常订单处理：isFixOrders=" + std::string(isFixOrders ? "True" : "False") + " 订单个数=" + std::to_string(orders.size()));
    const double now = GameClock();
    // These pointers refer to elements of `orders`, so the list must not change from here on.
    std::vector<const PlatformOrder*> toDeliver;
    std::set<std::string> failed;  // not delivered: never confirmed
    for (const PlatformOrder& o : orders) {
        // The fix list is taken whole; from the failed list only entries with orderStats "1" and
        // clientStatus "0" qualify for delivery.
        if (!isFixOrders && !(o.orderStats == "1" && o.clientStatus == "0")) continue;
        if (m_deliveredOrders.count(o.orderId)) continue;  // delivered earlier: confirm only
        if (auto retry = m_repairRetries.find(o.orderId); retry != m_repairRetries.end() && now < retry->second.nextTry) {
            failed.insert(o.orderId);  // its next try is not due yet
            continue;
        }
        toDeliver.push_back(&o);
    }
    bool tellPlayer = false;
    if (toDeliver.empty()) {
        if (failed.empty()) CLog::IAPLog("IAP:没有需要处理的正确状态订单");
    } else {
        std::vector<std::string> ids;
        for (const PlatformOrder* o : toDeliver) ids.push_back(o->productID);
        const std::vector<bool> results = isFixOrders ? DeliverFixOrders(ids) : DeliverFailedOrders(ids);
        for (size_t i = 0; i < toDeliver.size(); ++i) {
            const PlatformOrder& o = *toDeliver[i];
            // A result list shorter than the request counts as failure for the rest, so a missing
            // answer never marks an order as delivered.
            if (i < results.size() && results[i]) {
                m_deliveredOrders.insert(o.orderId);
                m_openOrders.erase(o.orderId);
                m_repairRetries.erase(o.orderId);
                continue;
            }
            failed.insert(o.orderId);
            RepairRetry& retry = m_repairRetries[o.orderId];
            ++retry.attempts;
            double wait = kFirstRepairWait;
            // The wait doubles with each failed attempt: the first waits kFirstRepairWait, the
            // second twice and the third four times that, up to kLongestRepairWait. The loop stops
            // once the limit is reached, and the min below trims a last doubling that overshot it.
            for (int n = 1; n < retry.attempts && wait < kLongestRepairWait; ++n) wait *= 2;
            retry.nextTry = now + std::min(wait, kLongestRepairWait);
            CLog::Error("IAP:订单发放失败，保留待修复：orderId=[" + o.orderId + "] productID=[" + o.productID + "] 第" +
                        std::to_string(retry.attempts) + "次");
            // Sets both flags at once, so an order triggers the notice on its first failure and
            // not on each retry. The record, and the flag with it, goes when the order is
            // delivered.
            if (!retry.toldPlayer) tellPlayer = retry.toldPlayer = true;
        }
    }
    // Runs after all results are recorded. An order delivered in an earlier round is confirmed
    // again if the platform still lists it, without another delivery.
    for (const PlatformOrder& o : orders) {
        if (failed.count(o.orderId)) continue;
        if (isFixOrders) {
            if (m_deliveredOrders.count(o.orderId)) IapManager::Instance()->FixOrderResultByPlatStatic(o.orderId, "1", "");
        } else if (o.orderStats == "1") {
            IapManager::Instance()->BuySuccessCallBackFormUserStatic(o.orderId);
        }
    }
    if (tellPlayer) Toast("部分订单未能发放，将稍后重试");
}

// The answer comes back through OnRestoreOrders, which closes the wait display opened here.
void IIap::StartRestore() {
    if (!isPaySupported || !isInitialised) return;
    auto* report = ReportManager::Instance();
    auto request = report->GetNewReportJsonData<resume_request>(true, false);
    request->sku = "全部非消息型商品";
    report->NewReport_resume_request(*request);
    IapManager::Instance()->StartRestoreStatic();
    ShowOrderWait();
}

// The wait closes before the list is checked, so a null or empty answer ends it too. Entries
// without an order number are not compared, so several of them may name the same product.
void IIap::OnRestoreOrders(const std::vector<PlatformOrder>* orders) {
    CloseOrderWait();
    if (!orders || orders->empty()) return;
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const PlatformOrder& o : *orders) {
        // One number restores once; an entry without a product restores nothing.
        if (o.productID.empty() || (!o.orderId.empty() && !seen.insert(o.orderId).second)) {
            CLog::Warning("IAP:恢复订单信息不完整或重复，已忽略：orderId=[" + o.orderId + "] productID=[" + o.productID + "]");
            continue;
        }
        CLog::IAPLog("IAP: 恢复商品:data=[" + o.productID + "]");
        ids.push_back(o.productID);
    }
    if (ids.empty()) return;
    auto* report = ReportManager::Instance();
    auto success = report->GetNewReportJsonData<resume_success>(true, false);
    // Reported before delivery, so this names the products handed over for restoring, not those
    // that succeeded.
    success->sku = Join(ids, "~");
    report->NewReport_resume_success(*success);
    const std::vector<bool> results = DeliverRestoredOrders(ids);
    std::vector<std::string> missing;
    for (size_t i = 0; i < ids.size(); ++i)
        if (i >= results.size() || !results[i]) missing.push_back(ids[i]);
    if (missing.empty()) Toast(GameFrameWorkLang::Get(GameFrameWorkLangKey::IapRestoreSuc));
    else Toast("部分商品恢复失败：" + Join(missing, ","));
}

// The refund is finished with the platform only after the game has taken the product back. An
// unknown product is skipped without finishing, and entries without a number are not checked for
// repeats.
void IIap::OnRefundOrders(const std::vector<RefundProduct>& refunds) {
    if (refunds.empty()) CLog::IAPLog("IAP:没有收到退款订单信息");
    std::set<std::string> seen;
    for (const RefundProduct& refund : refunds) {
        if (!refund.orderNo.empty() && !seen.insert(refund.orderNo).second) {
            CLog::Warning("IAP:重复的退款订单，已忽略：orderNo=[" + refund.orderNo + "]");
            continue;
        }
        CLog::IAPLog("IAP:产品ID[" + refund.prodId + "]申请退款");
        const ProductData* row = FindProductByProductId(refund.prodId);
        if (!row) {
            CLog::Error("未找到商品信息，请核对商品配置表");
            continue;
        }
        ReceiveRefundProduct(row->GameKey, 1);
        IapManager::Instance()->RefundProductFinishStatic(refund.orderNo);
    }
}

// Compares elapsed time on each call, so it has to be called regularly. Each poll time is set
// before its request is sent, which keeps the interval running whether or not an answer comes.
void IIap::TickOrders() {
    if (!isPaySupported || !isInitialised) return;
    const double now = GameClock();
    if (now - lastFixPoll > UpdateFixOrdersTimes) {
        lastFixPoll = now;
        IapManager::Instance()->GetFixOrdersByPlatStatic();
    }
    if (now - lastFailedPoll > UpdateFailedOrdersTimes) {
        lastFailedPoll = now;
        IapManager::Instance()->GetFailedOrdersByPlatStatic();
    }
    // A watch started at 100 prompts on the first call at or after 130. Clearing the flag first
    // keeps the prompt from opening again on the next call. Confirming starts a new 30 seconds;
    // cancelling closes the display only, so an open order can still succeed later.
    if (isWatchingOrder && RealClock() - watchStart >= 30.0) {
        isWatchingOrder = false;
        ConfirmTips::ShowConfirm(GameFrameWorkLang::Get(GameFrameWorkLangKey::TimeOutTipes), [this] { StartOrderWatch(); },
                                 [this] { CloseOrderWait(); });
    }
}

void IIap::ManageAllSubscription() { IapManager::Instance()->ManageAllSubscriptionStatic(); }

// Goes on only for a row whose productType is "2"; an unknown key or another type is just logged.
void IIap::ManageSubscription(const std::string& GameKey) {
    if (!isInitialised) return;
    CLog::IAPLog("IAP:管理订阅商品查询：GameKey=[" + GameKey + "]");
    const ProductData* row = FindProductByGameKey(GameKey);
    if (!row) CLog::IAPLog("管理:未找到对应商品配置：GameKey=[" + GameKey + "]");
    else if (row->productType != "2") CLog::IAPLog("管理:该商品不是订阅类型：GameKey=[" + GameKey + "]");
    else IapManager::Instance()->ManageSubscriptionStatic(row->productID);
}

void IIap::LoadProductInfo(const std::vector<std::string>* GameKeys) {
    if (!GameKeys) {
        CLog::Warning("查询商品信息错误，ProductKey为null");
        return;
    }
    if (!isInitialised) {
        CLog::Error("请先初始化内购");
        return;
    }
    std::vector<std::string> ids;
    for (const std::string& key : *GameKeys) {
        const ProductData* row = FindProductByGameKey(key);
        if (!row) CLog::Warning("对应的GameKey[" + key + "]未找到商品ID");
        // An unknown key adds an empty id instead of being left out, so positions still match the
        // caller's list: a known, an unknown and a known key give "a::c".
        ids.push_back(row ? row->productID : std::string());
    }
    IapManager::Instance()->LoadProductInfoStatic(Join(ids, ":"));
}

// The slots are sku, title, description, price and price country, in that order. Any failure
// returns five empty texts, and a key missing from the answer leaves just its own slot empty.
std::array<std::string, 5> IIap::GetProductInfo(const std::string& GameKey) {
    std::array<std::string, 5> info;
    if (!isInitialised) {
        CLog::Error("请先初始化内购");
        return info;
    }
    const ProductData* row = FindProductByGameKey(GameKey);
    if (!row) {
        CLog::Warning("对应的GameKey[" + GameKey + "]未找到商品ID");
        return info;
    }
    const std::string answer = IapManager::Instance()->GetProductInfoStatic(row->productID);
    if (answer.empty()) return info;
    const GameFramework::JsonDataPtr fields = Util::DataParse(answer);
    if (!fields) {
        CLog::Warning("商品信息解析失败");
        return info;
    }
    info[0] = Util::GetText(fields, "sku");
    info[1] = Util::GetText(fields, "title");
    info[2] = Util::GetText(fields, "description");
    info[3] = Util::GetText(fields, "price");
    info[4] = Util::GetText(fields, "priceCountryApiType");
    // The second key is used when the first is absent or holds an empty text.
    if (info[4].empty()) info[4] = Util::GetText(fields, "priceCountryApiCode");
    return info;
}

// Unknown keys are left out here, unlike in LoadProductInfo, because each remaining id becomes a
// record of its own. Before the table is loaded every key is unknown, and an empty list is passed
// on.
void IIap::ReportPayShow(const std::vector<std::string>* GameKeys) {
    if (!GameKeys) {
        CLog::IAPLog("IAP:Payshow上报时，Gamekey集合为null");
        return;
    }
    std::vector<std::string> ids;
    for (const std::string& key : *GameKeys) {
        CLog::IAPLog("IAP:PayShow检查Gamekeys[" + key + "]");
        const ProductData* row = FindProductByGameKey(key);
        if (!row) {
            CLog::IAPLog("IAP:Payshow上报时,商品配置表未包含GameKey=[" + key + "]");
            continue;
        }
        ids.push_back(row->productID);
    }
    auto* report = ReportManager::Instance();
    std::vector<std::shared_ptr<pay_show>> shows;
    for (const std::string& id : ids) {
        CLog::IAPLog("IAP:准备上报[" + id + "]");
        auto show = report->GetNewReportJsonData<pay_show>(true, true);
        show->sku = id;
        shows.push_back(show);
    }
    report->NewReportPayShow(&shows);
}

} // namespace Sdk
