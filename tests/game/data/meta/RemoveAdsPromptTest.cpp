// The remove-ads prompt after interstitials: the finished matches it waits for, its count and
// spacing per run, and never for a player who bought the ad-free pack.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "framework/kernel/SdkServices.h"
#include "game/data/meta/AutoOpenRemoveAdsTipCtr.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/FrameworkBridge.h"

namespace metatest {
namespace {

// Drives the prompt controller by closing interstitials at chosen seconds of a fake clock and
// checking whether RemoveADTipUI opened. SetUp sets the limits: 3 finished matches, 120 seconds
// between prompts, 2 prompts per run. Each test calls Init itself, after changing any match count
// or purchase flag it needs at that point.
class RemoveAdsPromptTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        Sdk::InstallFrameworkBridge();
        Sdk::ROZOVAZadezev::InitSDK();
        Frames(1);
        Online()->onlineDelAdOpenLv = 3;
        Online()->onlineDelAdTime = 120;
        Online()->onlineDelAdNumber = 2;
        Game()->FinishGameNum(3);
        AutoOpenRemoveAdsTipCtr::Release();
    }
    void TearDown() override {
        AutoOpenRemoveAdsTipCtr::I()->Dispose();
        Sdk::ROZOVAZadezev::Shutdown();
        Frames(1);
        GameFramework::SdkServices::Install(nullptr);
        MetaTest::TearDown();
    }
    /// An interstitial closes at `second` of the run; whether the prompt opened.
    bool CloseInterstitialAt(int second) {
        // The clock takes milliseconds, so second 130 is start + 130000.
        SetClock(start + second * 1000LL);
        Sdk::AdsManager::Instance()->showInterstitialClose();
        const bool opened = IsOpen("RemoveADTipUI");
        // Closed again so that the next call sees only a prompt opened by its own interstitial.
        Close("RemoveADTipUI");
        return opened;
    }
    std::int64_t start = 1767225600000 + 3600000;
};

TEST_F(RemoveAdsPromptTest, PromptsWithinItsCountAndSpacing) {
    AutoOpenRemoveAdsTipCtr::I()->Init();
    std::vector<int> prompted;
    for (int second : {0, 60, 130, 300})
        if (CloseInterstitialAt(second)) prompted.push_back(second);
    // 60 is too soon after 0; 130 is past the 120 second gap; 300 is too, but both prompts are
    // used up.
    EXPECT_EQ(prompted, (std::vector<int>{0, 130}));
    EXPECT_EQ(AutoOpenRemoveAdsTipCtr::I()->ShownCount(), 2);
}

TEST_F(RemoveAdsPromptTest, WaitsForEnoughFinishedMatches) {
    Game()->FinishGameNum(2);
    AutoOpenRemoveAdsTipCtr::I()->Init();
    EXPECT_FALSE(CloseInterstitialAt(0));
    Game()->FinishGameNum(3);
    EXPECT_TRUE(CloseInterstitialAt(200));
    Online()->onlineDelAdOpenLv = 0;
    EXPECT_FALSE(CloseInterstitialAt(400)) << "switched off";
}

TEST_F(RemoveAdsPromptTest, NeverPromptsAPlayerWhoBoughtAdFree) {
    // Saved before Init, which then does not log that it registered for the interstitial event.
    Local()->SetBoolSaved(BoolSaved::IsBuyADFree, true);
    Log log;
    AutoOpenRemoveAdsTipCtr::I()->Init();
    EXPECT_FALSE(log.Has("SK__插屏事件注册成功!!"));
    EXPECT_FALSE(CloseInterstitialAt(0));
    EXPECT_FALSE(CloseInterstitialAt(500));
}

TEST_F(RemoveAdsPromptTest, AClockSetBackDoesNotPromptAgainEarly) {
    AutoOpenRemoveAdsTipCtr::I()->Init();
    EXPECT_TRUE(CloseInterstitialAt(1000));
    // 100 lies 900 seconds before the last prompt, and that negative gap must not pass as 120
    // seconds elapsed.
    EXPECT_FALSE(CloseInterstitialAt(100)) << "the device time went back";
}

} // namespace
} // namespace metatest
