// Global data: the persisted settings under their keys, the record shared by the login user id
// and the sync flag, new-day detection, release-build rules and the SDK feature switches.

#include "framework/data/GlobalData.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/data/UserDataKey.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/SDKExtension.h"
#include "sdk/start/FrameworkBridge.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GameFramework {
namespace {

/// The recording SDK layer with the platform's day count, the analytics of login changes and
/// the hub's feature switches.
class GlobalDataSdk : public frameworktest::RecordingSdk {
public:
    using RecordingSdk::RecordingSdk;

    // One report of a login change together with what the store held at that moment, which makes
    // the order of reporting and storing visible to a test.
    struct LoginChange {
        std::string previousId;
        std::string newId;
        std::string storedWhenReported;
        // Lets a whole vector of changes be compared with EXPECT_EQ, so the number and order of
        // reports count as well as their contents.
        bool operator==(const LoginChange&) const = default;
    };

    int installDay = 0;
    bool adsVideoOpen = false;
    std::vector<LoginChange> loginChanges;
    std::vector<std::pair<SDKOpenFunction, bool>> featureQueries;  ///< (feature, refresh)

    int GetDaysByFirstLaunch() override { return installDay; }
    void ReportLoginUserIDChange(const std::string& previousId, const std::string& newId) override {
        loginChanges.push_back({previousId, newId, UserDataPrefs::GetString(UserDataKey::LoginUserID, "<none>")});
    }
    bool GetSDKOpenFunctionState(SDKOpenFunction feature, bool refresh) override {
        // The query is noted before it is answered, so a test sees refused features too. AdsVideo
        // is the one feature that can be open here, and it opens when adsVideoOpen is set.
        featureQueries.emplace_back(feature, refresh);
        return feature == SDKOpenFunction::AdsVideo && adsVideoOpen;
    }
};

class GlobalDataTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The same object is held through two pointers: globalSdk gives the tests the fields
        // declared above, while the base fixture's sdk refers to the same layer. Replacing one of
        // them alone would leave tests and fixture looking at different recorders.
        globalSdk = std::make_shared<GlobalDataSdk>(&journal);
        sdk = globalSdk;
        SdkServices::Install(globalSdk);
        UserDataPrefs::OnInit();
        MsgDispatcher::AddEventListener("GameEnterNewDay", EventHandler::From(this, "newDay", [this](const ObjectArray* args) {
            // The event must carry exactly two ints, new day and previous day. A null or
            // differently sized argument list is recorded as (-100, -100), which no expected list
            // contains, so a malformed event fails the comparison instead of going unnoticed.
            if (args && args->size() == 2) newDays.emplace_back((*args)[0].Get<int>(), (*args)[1].Get<int>());
            else newDays.emplace_back(-100, -100);
        }));
    }

    /// Saves the store, forgets it and loads the file again, as a new start would.
    static void Restart() {
        UserDataPrefs::OnSave();
        // Without forgetting the records between saving and loading, a later read could be
        // answered from memory and would prove nothing about the file.
        UserDataPrefs::Reset();
        UserDataPrefs::OnInit();
    }
    // Searches the records in order and returns a copy of the first match, so the result stays
    // valid after Restart() has dropped the store. An unknown key gives an empty optional.
    static std::optional<UserVariable> RecordOf(std::string_view key) {
        for (const UserVariable& record : UserDataPrefs::Records())
            if (record.Key == key) return record;
        return std::nullopt;
    }

    std::shared_ptr<GlobalDataSdk> globalSdk;
    std::vector<std::pair<int, int>> newDays;  ///< (new day, previous day) per "GameEnterNewDay"
};

// ---- Persisted settings

enum class Part { Float, Int, Text };

// One setting of GlobalData with its accessors wrapped as text functions, so that a single test
// body can handle float, int and string settings. The part names the field of the stored record
// that must carry the value.
struct SettingCase {
    const char* name;
    std::string_view key;
    Part part;
    std::string defaultValue;  ///< as text
    std::string newValue;      ///< as text
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};
// gtest calls this to print the parameter, so a failure shows the setting's name rather than the
// raw bytes of the struct.
void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

// Puts the default, the new value and each read through ToText, so both sides of a comparison are
// formatted alike. The values used, 0.25 and 0.5, are exact in binary, so the trip through
// std::stof gives the same float back.
template <class R, class W>
SettingCase FloatSetting(const char* name, std::string_view key, float def, float value, R read, W write) {
    return {name, key, Part::Float, ToText(def), ToText(value), [read] { return ToText(read()); },
            [write](const std::string& v) { write(std::stof(v)); }};
}
// Same scheme as FloatSetting with whole numbers: a new value of 250 is kept as "250", goes
// through std::stoi on writing and is compared as "250" on reading.
template <class R, class W>
SettingCase IntSetting(const char* name, std::string_view key, int def, int value, R read, W write) {
    return {name, key, Part::Int, std::to_string(def), std::to_string(value), [read] { return std::to_string(read()); },
            [write](const std::string& v) { write(std::stoi(v)); }};
}
template <class R, class W>
SettingCase TextSetting(const char* name, std::string_view key, std::string value, R read, W write) {
    return {name, key, Part::Text, "", std::move(value), [read] { return read(); },
            [write](const std::string& v) { write(v); }};
}

class GlobalDataSetting : public GlobalDataTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(GlobalDataSetting, ReadsItsDefaultThenPersistsUnderItsKey) {
    const SettingCase& c = GetParam();
    // Must come before the first write, since afterwards the record exists and the default can no
    // longer be observed.
    EXPECT_EQ(c.read(), c.defaultValue);

    c.write(c.newValue);

    EXPECT_EQ(c.read(), c.newValue);
    // Looks at the raw record as well as the getter. A getter and setter that agreed on a wrong
    // key would pass the read above, but existing save files would no longer match.
    const std::optional<UserVariable> record = RecordOf(c.key);
    ASSERT_TRUE(record) << "stored under " << c.key;
    // A record has a float, an int and a text field side by side, so the value is checked in the
    // one field this setting owns.
    switch (c.part) {
    case Part::Float: EXPECT_EQ(ToText(record->FloatVar), c.newValue); break;
    case Part::Int: EXPECT_EQ(std::to_string(record->IntVar), c.newValue); break;
    case Part::Text: EXPECT_EQ(record->StrVar, c.newValue); break;
    }
    Restart();
    EXPECT_EQ(c.read(), c.newValue) << "survives the file";
}

using G = GlobalData;
// The keys are part of the save format and do not follow from the accessor names: IsFirstStart is
// kept under GF_FirstStart, IDFAReceiveAward under GF_ReceiveAward, and the two volumes and Day
// have no GF_ prefix. LastShowEvaluateUIDay starts at -1, not 0. LoginUserID and IsSynLocalData
// name the same key because one uses the text field and the other the int field. The first
// argument also becomes the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    GlobalData, GlobalDataSetting,
    ::testing::Values(
        FloatSetting("MusicGameVolume", "MusicGameVolume", 1.0f, 0.25f, [] { return G::MusicGameVolume(); },
                     [](float v) { G::MusicGameVolume(v); }),
        FloatSetting("SoundGameVolume", "SoundGameVolume", 1.0f, 0.5f, [] { return G::SoundGameVolume(); },
                     [](float v) { G::SoundGameVolume(v); }),
        IntSetting("Vibration", "GF_Vibration", 0, 1, [] { return G::Vibration(); }, [](int v) { G::Vibration(v); }),
        TextSetting("MineGameMainGame", "GF_MineGameMainGame", "Shooter", [] { return G::MineGameMainGame(); },
                    [](const std::string& v) { G::MineGameMainGame(v); }),
        IntSetting("IsFirstStart", "GF_FirstStart", 0, 1, [] { return G::IsFirstStart(); }, [](int v) { G::IsFirstStart(v); }),
        IntSetting("Day", "Day", 0, 12, [] { return G::Day(); }, [](int v) { G::Day(v); }),
        IntSetting("CommonGold", "GF_CommonGold", 0, 250, [] { return G::CommonGold(); }, [](int v) { G::CommonGold(v); }),
        IntSetting("IsShowEvaluate", "GF_IsShowEvaluate", 0, 1, [] { return G::IsShowEvaluate(); },
                   [](int v) { G::IsShowEvaluate(v); }),
        IntSetting("LastShowEvaluateUIDay", "GF_LastShowEvaluateUIDay", -1, 3, [] { return G::LastShowEvaluateUIDay(); },
                   [](int v) { G::LastShowEvaluateUIDay(v); }),
        IntSetting("ShowEvaluateUICount", "GF_ShowEvaluateUICount", 0, 2, [] { return G::ShowEvaluateUICount(); },
                   [](int v) { G::ShowEvaluateUICount(v); }),
        IntSetting("ClickUserProtocol", "GF_ClickUserProtocol", 0, 1, [] { return G::ClickUserProtocol(); },
                   [](int v) { G::ClickUserProtocol(v); }),
        TextSetting("IDFATouchtime", "GF_IDFATouchtime", "2026-12-30 07:00:00", [] { return G::IDFATouchtime(); },
                    [](const std::string& v) { G::IDFATouchtime(v); }),
        TextSetting("NoticeTouchtime", "GF_NoticeTouchtime", "1767078000", [] { return G::NoticeTouchtime(); },
                    [](const std::string& v) { G::NoticeTouchtime(v); }),
        IntSetting("NoticeCount", "GF_NoticeCount", 0, 4, [] { return G::NoticeCount(); }, [](int v) { G::NoticeCount(v); }),
        IntSetting("IDFAIsOpen", "GF_IDFAIsOpen", 0, 1, [] { return G::IDFAIsOpen(); }, [](int v) { G::IDFAIsOpen(v); }),
        IntSetting("IDFAReceiveAward", "GF_ReceiveAward", 0, 1, [] { return G::IDFAReceiveAward(); },
                   [](int v) { G::IDFAReceiveAward(v); }),
        TextSetting("LoginUserID", "GF_LoginUserID", "u42", [] { return G::LoginUserID(); },
                    [](const std::string& v) { G::LoginUserID(v); }),
        IntSetting("IsSynLocalData", "GF_LoginUserID", 0, 1, [] { return G::IsSynLocalData(); },
                   [](int v) { G::IsSynLocalData(v); })),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalDataTest, LoginUserIdAndTheSyncFlagShareOneRecordWithoutOverwritingEachOther) {
    // Setting the flag first creates the record without a user id. The id written later must fill
    // in the text field and leave the 1 in the int field alone.
    GlobalData::IsSynLocalData(1);
    EXPECT_EQ(GlobalData::LoginUserID(), "");
    EXPECT_EQ(GlobalData::IsSynLocalData(), 1);

    GlobalData::LoginUserID("u42");
    Restart();

    EXPECT_EQ(GlobalData::LoginUserID(), "u42");
    EXPECT_EQ(GlobalData::IsSynLocalData(), 1);
    // Comparing the complete record list shows that a single record carries both values. A second
    // record under another key would fail here even if both getters answered correctly.
    EXPECT_EQ(UserDataPrefs::Records(),
              std::vector<UserVariable>{UserVariable::BuildVariable("GF_LoginUserID", std::string("u42"), 1, 0.0f)});
}

TEST_F(GlobalDataTest, SettingTheLoginUserIdReportsTheChangeBeforeStoringIt) {
    GlobalData::LoginUserID("u1");
    GlobalData::LoginUserID("u1");
    GlobalData::LoginUserID("u2");

    using Change = GlobalDataSdk::LoginChange;
    // The first report finds no record. The second call passes the same id and is reported all the
    // same. In the third the store still reads "u1" while "u2" is announced, which shows that the
    // report comes before the write.
    EXPECT_EQ(globalSdk->loginChanges, (std::vector<Change>{{"", "u1", "<none>"}, {"u1", "u1", "u1"}, {"u1", "u2", "u1"}}));
    EXPECT_EQ(GlobalData::LoginUserID(), "u2");
}

// ---- New day

struct NewDayCase {
    const char* name;
    // When empty, nothing is written before the check, so Day() is at its default of 0.
    std::optional<int> storedDay;
    int installDay;
    std::vector<std::pair<int, int>> expected;  ///< (new day, previous day)
};
void PrintTo(const NewDayCase& c, std::ostream* os) { *os << c.name; }

class GlobalDataNewDay : public GlobalDataTest, public ::testing::WithParamInterface<NewDayCase> {};

TEST_P(GlobalDataNewDay, IsAChangeOfTheDaysSinceInstallAndIsSentAtMostOnce) {
    const NewDayCase& c = GetParam();
    if (c.storedDay) GlobalData::Day(*c.storedDay);
    globalSdk->installDay = c.installDay;

    GlobalData::CheckNewDay();
    // The second call must stay silent: the first has already stored the current count, so nothing
    // differs any more.
    GlobalData::CheckNewDay();

    EXPECT_EQ(newDays, c.expected);
    // The stored day follows the platform's count in every case, including those that send no
    // event.
    EXPECT_EQ(GlobalData::Day(), c.installDay);
    EXPECT_EQ(GlobalData::InstallDay(), c.installDay);
}

// The check is for a difference, not an increase: a stored 5 against a count of 1 sends (1, 5). On
// a fresh install the default 0 equals a count of 0 and nothing is sent, while a first run at
// count 2 sends (2, 0).
INSTANTIATE_TEST_SUITE_P(GlobalData, GlobalDataNewDay,
                         ::testing::Values(NewDayCase{"FreshInstallOnDayZero", std::nullopt, 0, {}},
                                           NewDayCase{"FirstRunOnALaterDay", std::nullopt, 2, {{2, 0}}},
                                           NewDayCase{"SameDay", 3, 3, {}},
                                           NewDayCase{"NextDay", 3, 4, {{4, 3}}},
                                           NewDayCase{"CountWentBack", 5, 1, {{1, 5}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalDataTest, ANewDayIsSentAgainOnlyWhenTheCountMovesOn) {
    globalSdk->installDay = 1;
    GlobalData::CheckNewDay();
    // After the restart the stored 1 is loaded from the file and equals the count, so the next
    // check sends nothing. Only the step to 2 adds the second event, (2, 1).
    Restart();
    GlobalData::CheckNewDay();
    globalSdk->installDay = 2;
    GlobalData::CheckNewDay();

    EXPECT_EQ(newDays, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}})) << "the stored day outlives the process";
}

// ---- Release build and test switches

struct ReleaseCase {
    const char* name;
    bool versionPackage;
    bool debugVer;
    // The expected answer: a version package counts as release whatever the SDK's debug flag says,
    // and otherwise the build is a release exactly when that flag is off.
    bool release;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class GlobalDataRelease : public GlobalDataTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(GlobalDataRelease, DecidesTheTestSwitches) {
    const ReleaseCase& c = GetParam();
    AppSetting::IsVersionPackage = c.versionPackage;
    globalSdk->debugVer = c.debugVer;
    // Both switches are turned on in each case, so a getter that returns false can only do so
    // because the release rule overrides the stored switch.
    GlobalData::JumpVideo(true);
    GlobalData::HideVideo(true);

    EXPECT_EQ(GlobalData::IsReleaseVersion(), c.release);
    EXPECT_EQ(GlobalData::JumpVideo(), !c.release) << "a release build never skips videos";
    EXPECT_EQ(GlobalData::HideVideo(), !c.release);

    // The DebugBuild case is the one that shows the reset at work, since JumpVideo() already reads
    // false in the two release cases.
    GlobalData::ResetFlags();
    EXPECT_FALSE(GlobalData::JumpVideo());
}

INSTANTIATE_TEST_SUITE_P(GlobalData, GlobalDataRelease,
                         ::testing::Values(ReleaseCase{"VersionPackageOfADebugBuild", true, true, true},
                                           ReleaseCase{"DebugBuild", false, true, false},
                                           ReleaseCase{"PlatformRelease", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalDataTest, PauseGameSwitchesTheTimeScale) {
    GlobalData::PauseGame(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // Besides being checked, this call puts the global time scale back to 1, so the test does not
    // leave the engine's time stopped.
    GlobalData::PauseGame(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(GlobalData::IsGamePause()) << "no arbiter holds the game";
}

// ---- SDK feature switches

TEST_F(GlobalDataTest, TheVideoButtonFollowsTheAdsVideoSwitchWithoutRefreshing) {
    EXPECT_FALSE(GlobalData::ActiveVideoBtn());
    globalSdk->adsVideoOpen = true;
    EXPECT_TRUE(GlobalData::ActiveVideoBtn());
    // IsOpen hands its own refresh argument on to the SDK, unlike ActiveVideoBtn, which asks with
    // false. The recorded queries below hold two false entries followed by one true.
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, true));

    EXPECT_EQ(globalSdk->featureQueries,
              (std::vector<std::pair<SDKOpenFunction, bool>>{{SDKOpenFunction::AdsVideo, false},
                                                              {SDKOpenFunction::AdsVideo, false},
                                                              {SDKOpenFunction::AdsVideo, true}}));
}

TEST_F(GlobalDataTest, TheHubHidesTheButtonsOfAClosedFeature) {
    // The bridge is in place before the first button is bound, because the binding itself is
    // expected to hide the buttons: nothing else happens before the checks.
    Sdk::InstallFrameworkBridge();
    engine::Ref<engine::GameObject> share = engine::GameObject::Create("ShareButton");
    engine::Ref<engine::GameObject> login = engine::GameObject::Create("LoginButton");
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("OtherButton");

    // The button list contains a null entry, which must be passed over without disturbing the real
    // button beside it.
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, {share.Get(), nullptr});
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowLogin, login.Get(), ObjectArray{1});

    EXPECT_FALSE(share->ActiveSelf());
    EXPECT_FALSE(login->ActiveSelf());
    // This button was never bound to a feature. It is the control that shows hiding touches bound
    // buttons and not every object created.
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::ShowShare, true)) << "no platform side opens it";
}

} // namespace
} // namespace GameFramework
