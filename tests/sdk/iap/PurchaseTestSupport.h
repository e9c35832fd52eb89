#pragma once
// A purchase procedure whose game hooks record what they were asked to grant, on a product
// table written to the app's streaming assets, with the phone's store reset.
#include "tests/sdk/report/ReportTestSupport.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "framework/ui/ConfirmTips.h"
#include "sdk/hub/Util.h"
#include "sdk/iap/IapManager.h"
#include "sdk/iap/IapNewProcedureBase.h"

#include <fstream>
#include <memory>

namespace sdktest {

using platform::android::PhonePurchases;

/// Grants everything but the products named "ghost..." (known to the product table, unknown to
/// the game's own tables).
class TestProcedure : public Sdk::IapNewProcedureBase {
public:
    std::vector<std::string> granted;
    std::vector<bool> buyOver;

    bool ReceiveConsumableCommodity(Sdk::CommdityChannel channel, const std::vector<std::string>& keys) override {
        if (channel == Sdk::CommdityChannel::RestoreOrders) return true;
        for (const std::string& key : keys) {
            if (key.rfind("ghost", 0) == 0) return false;
            granted.push_back(key + "@" + Sdk::ToString(channel));
        }
        return true;
    }
    bool ReshNonConsumableState(const std::string& key) override {
        if (key.rfind("ghost", 0) == 0) return false;
        granted.push_back(key + "@owned");
        return true;
    }
    using Sdk::IapNewProcedureBase::ReshNonConsumableState;
    void ProductBuyOver(bool success) override { buyOver.push_back(success); }
    void ShowUnFinishOrderTips(std::function<void(int)>) override {}
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
};

inline constexpr const char* kProductTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Products>
  <Product GameKey="gold1" productID="com.g.gold1" productType="1" GameName="g1"/>
  <Product GameKey="noads" productID="com.g.noads" productType="0" GameName="g1"/>
  <Product GameKey="ghost" productID="com.g.ghost" productType="1" GameName="g1"/>
  <Product GameKey="ghostpack" productID="com.g.ghostpack" productType="0" GameName="g1"/>
  <Product GameKey="other" productID="com.o.gold" productType="1" GameName="g2"/>
  <Product GameKey="vip" productID="com.g.vip" productType="2" GameName="g1"/>
  <Product GameKey="gold1" productID="com.g.dup" productType="1" GameName="g1"/>
</Products>
)";

class PurchaseTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        Sdk::Util::DeleteCommodityInfo();
        std::ofstream(engine::Application::StreamingAssetsFolder() + "/ProductConfigs.xml") << kProductTable;
        manager = Sdk::IapManager::Instance();
        procedure = std::make_unique<TestProcedure>();
        procedure->InitIap(true, true);
        // The table is read, the first polls go out and their answers come back.
        Frames(6);
    }
    void TearDown() override {
        if (manager) manager->CloseIapProcedure();
        procedure.reset();
        ReportTest::TearDown();
    }
    void Frames(int n) { player.Run(n); }
    /// Sends a phone answer to the hub object and lets it arrive.
    void Answer(const char* method, const std::string& text) {
        engine::GameObject::Find("ROZOVAZadezev")->SendMessage(method, text);
        Frames(1);
    }
    std::vector<std::string> Told() {
        auto out = app.Purchases().told;
        app.Purchases().told.clear();
        return out;
    }

    Sdk::IapManager* manager = nullptr;
    std::unique_ptr<TestProcedure> procedure;
};

} // namespace sdktest
