// The hero's invincibility pick-up plays its rewarded video on the phone: the request reaches the
// app's Java side, its answer comes back as JSON to the hub object, and only a watched video
// makes the hero invincible.
#include "tests/game/core/MatchTestSupport.h"
#include "tests/game/core/PhoneTestSupport.h"

#include "game/core/BallModel.h"
#include "game/core/PropModel.h"
#include "platform/android/AndroidApp.h"
#include "sdk/hub/ROZOVAZadezev.h"

namespace matchtest {
namespace {

using platform::android::AndroidApp;

class InvincibilityVideoTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        phonetest::StartPhone();
    }
    void TearDown() override {
        phonetest::StopPhone();
        MatchTest::TearDown();
    }
    CHero* HeroOnTheVideoPickUp() {
        MVRModule::GameData()->FinishGameNum(5);  // the video pick-up is offered
        BootToHall();
        StartBrawl();
        // The ball stays where it is: the hero must live to collect the pick-up.
        if (BallModel* ball = MapCtrl::I()->GetBallModel()) ball->SetEnabled(false);
        player->Run(10);
        CHero* hero = RoleCtrl::I()->Player();
        for (auto& p : MapCtrl::I()->Props())
            if (p && p->CurPropConfig->Type() == PropEnum::Video) {
                const engine::Vector3 at = p->GetTransform()->GetPosition();
                hero->GetTransform()->SetPosition({at.x, 0.5f, at.z});
                return hero;
            }
        return nullptr;
    }
};

TEST_F(InvincibilityVideoTest, AWatchedVideoOnThePhoneMakesTheHeroInvincible) {
    AndroidApp& app = AndroidApp::Instance();
    app.Profile().SetDefaultVideo({"success", 0.5});
    ASSERT_NE(HeroOnTheVideoPickUp(), nullptr);
    ASSERT_TRUE(RunUntil([] { return PlayerConst::wudi; }));

    const auto requests = app.CallsOf("showVideoStatic");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].args.at(0), platform::android::JavaValue(std::int32_t{0}));
    std::vector<platform::android::PhoneAnswer> videos;
    for (const auto& answer : app.Delivered())
        if (answer.method == "afterVideo") videos.push_back(answer);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].text, R"({"result":"0","videoFlag":"0"})");
    EXPECT_TRUE(videos[0].received);
}

TEST_F(InvincibilityVideoTest, AVideoClosedEarlyGivesNoInvincibility) {
    AndroidApp& app = AndroidApp::Instance();
    app.Profile().SetDefaultVideo({"fail", 0.2});
    ASSERT_NE(HeroOnTheVideoPickUp(), nullptr);
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& answer : app.Delivered())
            if (answer.method == "afterVideo") return true;
        return false;
    }));
    player->Run(30);
    EXPECT_FALSE(PlayerConst::wudi);
    EXPECT_EQ(app.CallsOf("showVideoStatic").size(), 1u);
}

} // namespace
} // namespace matchtest
