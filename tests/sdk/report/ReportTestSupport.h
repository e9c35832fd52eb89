#pragma once
// The SDK fixture with the analytics manager on the hub object, a game named g1 in no mode,
// and the phone's analytics calls read back as short lines.
#include "tests/sdk/SdkTestSupport.h"
#include "sdk/report/ReportManager.h"

#include <string>
#include <vector>

namespace sdktest {

class ReportTest : public SdkTest {
public:
    void SetUp() override {
        SdkTest::SetUp();
        GameFramework::AppSetting::Reset();
        GameFramework::AppSetting::MineGameName = "g1";
        Sdk::ReportManager::useReportType = Sdk::UseReportType::ALL;
        Sdk::ReportManager::mode_Level = 0;
        Sdk::CashDataUtility::Reset();
        report = Sdk::ReportManager::Instance();
        app.ClearCalls();
    }
    void TearDown() override {
        SdkTest::TearDown();
        GameFramework::AppSetting::Reset();
        Sdk::CashDataUtility::Reset();
    }

    /// The analytics calls the phone received since the last read: "<id> <json>" for new-style
    /// events ("once <id> <json>" for once-only ones), "<method> <id> <label> <n>" otherwise.
    std::vector<std::string> Received() {
        std::vector<std::string> out;
        for (const auto& call : app.Calls()) {
            const std::string& m = call.method;
            if (m == "onNewEvent" || m == "onNewEventOnlyOnce") {
                std::string line = (m == "onNewEvent" ? "" : "once ") + std::get<std::string>(call.args.at(0));
                if (call.args.size() > 1) line += " " + std::get<std::string>(call.args[1]);
                out.push_back(line);
            } else if (m == "onEvent" || m == "onEventOnlyOnce" || m == "onEventDuration") {
                std::string line = m;
                for (const auto& arg : call.args) {
                    if (const auto* text = std::get_if<std::string>(&arg)) line += " " + *text;
                    else if (const auto* n = std::get_if<std::int32_t>(&arg)) line += " " + std::to_string(*n);
                }
                out.push_back(line);
            }
        }
        app.ClearCalls();
        return out;
    }

    Sdk::ReportManager* report = nullptr;
};

} // namespace sdktest
