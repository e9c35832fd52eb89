/*
 * Checks how events are turned into JSON and how event objects are cached. An event's own ToJson()
 * writes integers bare, while the helper serialiser quotes every value; both leave out what is not
 * set. A filling visitor sets all visited properties at once so that key order can be compared
 * with literal lists. The last test covers the cache of the report manager, where the two flags of
 * the request decide whether old values survive and whether the shared object is used.
 */
#include "tests/sdk/report/ReportTestSupport.h"
#include "sdk/report/ReportHelper.h"
#include "sdk/report/events/ReportEvents.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace sdktest {
namespace {

using ReportEventJsonTest = ReportTest;

TEST_F(ReportEventJsonTest, WritesOnlySetPropertiesWithGameNameLast) {
    struct Case {
        const char* name;
        std::function<std::string()> json;
        const char* expected;
    };
    // An integer counts as set even when it is 0, but an empty text counts as not set: mode_level
    // 0 is written and mode_name "" is not. An event without even a game name gives an empty
    // string, not an empty object.
    const Case cases[] = {
        {"integer", [] { Sdk::gaming e; e.game_name = "g1"; e._duration = 30; return e.ToJson(); },
         R"({"_duration":30,"game_name":"g1"})"},
        {"zero and empty text",
         [] { Sdk::gaming e; e.game_name = "g1"; e.mode_level = 0; e.mode_name = ""; return e.ToJson(); },
         R"({"mode_level":0,"game_name":"g1"})"},
        {"negative", [] { Sdk::gaming e; e.game_name = "g1"; e.mode_level = -9999; return e.ToJson(); },
         R"({"mode_level":-9999,"game_name":"g1"})"},
        {"texts in order",
         [] { Sdk::ui_open e; e.game_name = "g1"; e.ui_name_last = "SettingUI"; e.ui_name = "HallUI"; return e.ToJson(); },
         R"({"ui_name":"HallUI","ui_name_last":"SettingUI","game_name":"g1"})"},
        {"no key", [] { Sdk::user_level_update e; e.game_name = "g1"; return e.ToJson(); }, R"({"game_name":"g1"})"},
        {"nothing set", [] { Sdk::gaming e; return e.ToJson(); }, ""},
        {"cleared", [] {
             // Clearing empties the event's own properties but keeps game_name, so a cleared event
             // can be filled again without being stamped anew.
             Sdk::gaming e; e.game_name = "g1"; e._duration = 5; e.combat_attribute = "x"; e.ClearProperties(); return e.ToJson(); },
         R"({"game_name":"g1"})"},
        {"escaped", [] { Sdk::ui_open e; e.game_name = "g\"1"; e.ui_name = "a\\b\n\"c\""; return e.ToJson(); },
         R"({"ui_name":"a\\b\n\"c\"","game_name":"g\"1"})"},
    };
    for (const Case& c : cases) {
        const std::string json = c.json();
        EXPECT_EQ(json, c.expected) << c.name;
        // An empty string is no JSON document and parse() would throw on it, so the "nothing set"
        // case stops at the comparison.
        if (!json.empty()) {
            EXPECT_TRUE(nlohmann::json::parse(json).is_object()) << c.name;
        }
    }
}

// The keys are spelled out as literals, so a changed key fails here even if class and key change
// together.
TEST_F(ReportEventJsonTest, EventKeysAreClassNames) {
    EXPECT_EQ(Sdk::in_app_purchase().GetEventKey(), "in_app_purchase");
    EXPECT_EQ(Sdk::game_complete().GetEventKey(), "game_complete");
    EXPECT_EQ(Sdk::video_click().GetEventKey(), "video_click");
}

// Collects the keys of a written object in order.
std::vector<std::string> KeysOf(const std::string& json) {
    std::vector<std::string> keys;
    // The ordered variant keeps keys as they were written. Plain nlohmann::json sorts them by
    // name, which would hide a wrong order.
    const auto parsed = nlohmann::ordered_json::parse(json);
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

// Sets every property of an event so that all keys appear.
struct FillAll {
    // The visitor is handed const references, so the cast is needed to write through them; it is
    // valid because the events filled here are not const objects. The text must not be empty, or
    // its key would be left out.
    void operator()(std::string_view, const std::string& v) const { const_cast<std::string&>(v) = "t"; }
    void operator()(std::string_view, const std::optional<int>& v) const { const_cast<std::optional<int>&>(v) = 1; }
};

TEST_F(ReportEventJsonTest, LargestClassesWriteEveryKeyInDeclaredOrder) {
    Sdk::game_complete complete;
    // The visitor does not reach game_name, so it is set by hand; the in_app_purchase event below
    // skips this and its output has no such key.
    complete.game_name = "g1";
    FillAll fill;
    complete.VisitProperties(fill);
    // Order matters as much as content: a property added, removed or moved in the class must be
    // changed at the same place here.
    const std::vector<std::string> expected = {
        "mode_level", "mode_name", "activity_name", "activity_mode", "activity_mode1", "activity_param", "mode_level_skin",
        "mode_level_error", "mode_maxscore", "mode_difficulty", "activity_step_old", "activity_param1",
        "mode_level_progress", "activity_step_old2", "activity_step_old3", "activity_param2", "activity_mode3",
        "activity_mode2", "activity_param3", "mode_level_score", "develop_type", "develop_lv", "develop_type2",
        "develop_type3", "mode_startnum", "mode_currentnum", "mode_maxnum", "develop_name", "type_keyboard", "_duration",
        "mode_level_answer", "mode_level_name", "mode_level_index", "comat_effectiveness", "combat_attribute",
        "mode_level_rangzi", "mode_level_player", "develop_type4", "word_index_list", "theme_index", "_current_diamond",
        "_current_gold", "model_level_param1", "model_level_param2", "model_level_param3", "model_level_param4",
        "model_level_param5", "model_level_param6", "steps_num", "steps_cnt", "collision_cnt", "player_rank",
        "mode_level_maxscore", "mode_level_maxstar", "mode_level_star", "mode_level_difficulty", "activity_param4",
        "user_group_level", "tip_word", "solution_num", "game_name"};
    EXPECT_EQ(KeysOf(complete.ToJson()), expected);
    // Integers are bare, texts quoted.
    const auto parsed = nlohmann::json::parse(complete.ToJson());
    EXPECT_TRUE(parsed["mode_level"].is_number_integer());
    EXPECT_TRUE(parsed["develop_type"].is_string());
    EXPECT_TRUE(parsed["comat_effectiveness"].is_number_integer());

    Sdk::in_app_purchase purchase;
    purchase.VisitProperties(fill);
    EXPECT_EQ(KeysOf(purchase.ToJson()), (std::vector<std::string>{"action", "sku"}));
}

// One list serves all three classes, so a property added to just one of them, or placed
// differently, fails for that class.
TEST_F(ReportEventJsonTest, TheVideoShowNoAdsAndFailEventsWriteTheirSharedKeysInOrder) {
    const std::vector<std::string> expected = {
        "mode_level", "mode_name", "activity_name", "activity_mode", "activity_mode1", "activity_param", "mode_level_skin",
        "mode_level_error", "mode_maxscore", "mode_difficulty", "ui_name", "video_name", "activity_step_old",
        "activity_param1", "element_name", "mode_level_progress", "activity_step_old2", "activity_step_old3",
        "activity_param2", "activity_mode3", "activity_mode2", "activity_param3", "develop_type", "develop_lv",
        "develop_type2", "develop_type3", "develop_name", "ui_mode_last", "video_param", "_duration", "video_param1",
        "video_param2", "comat_effectiveness", "combat_attribute", "game_name"};
    FillAll fill;
    Sdk::video_show show;
    Sdk::video_noAds noAds;
    Sdk::video_fail fail;
    // The element type is spelled out because the three pointers differ in type and meet only in
    // the base class.
    for (Sdk::NewReportJsonPropertiesBase* event : std::initializer_list<Sdk::NewReportJsonPropertiesBase*>{&show, &noAds, &fail})
        event->game_name = "g1";
    show.VisitProperties(fill);
    noAds.VisitProperties(fill);
    fail.VisitProperties(fill);
    EXPECT_EQ(KeysOf(show.ToJson()), expected);
    EXPECT_EQ(KeysOf(noAds.ToJson()), expected);
    EXPECT_EQ(KeysOf(fail.ToJson()), expected);
}

// The same event gives a bare 30 from ToJson() but "30" in quotes here. The two also differ when
// nothing is set: this one returns "{}", ToJson() an empty string. A null event gives an empty
// string.
TEST_F(ReportEventJsonTest, SecondSerialiserQuotesEverything) {
    Sdk::gaming e;
    e.game_name = "g1";
    e._duration = 30;
    EXPECT_EQ(Sdk::ReportHelper::ToNewReportJsonProperties(&e), R"({"_duration":"30","game_name":"g1"})");
    EXPECT_EQ(Sdk::ReportHelper::ToNewReportJsonProperties<Sdk::gaming>(nullptr), "");
    Sdk::gaming empty;
    EXPECT_EQ(Sdk::ReportHelper::ToNewReportJsonProperties(&empty), "{}");
}

TEST_F(ReportEventJsonTest, CacheHandsOutOneObjectPerClassStampedWithTheGameName) {
    // The first flag asks for cleared properties, the second for a separate object. With both
    // false the caller gets the shared object as the last user left it, here still with _duration
    // 7, so code that fills an event from scratch has to pass true first.
    auto first = report->GetNewReportJsonData<Sdk::gaming>(true, false);
    first->_duration = 7;
    auto again = report->GetNewReportJsonData<Sdk::gaming>(false, false);
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(again->_duration, 7);
    EXPECT_EQ(again->game_name, "g1");
    auto fresh = report->GetNewReportJsonData<Sdk::gaming>(false, true);
    EXPECT_NE(fresh.get(), first.get());
    EXPECT_FALSE(fresh->_duration);
    // The separate object did not replace the cached one: the next plain request returns the first
    // object again.
    EXPECT_EQ(report->GetNewReportJsonData<Sdk::gaming>(false, false).get(), first.get());
    auto cleared = report->GetNewReportJsonData<Sdk::gaming>(true, false);
    EXPECT_FALSE(cleared->_duration);
    EXPECT_EQ(cleared->ToJson(), R"({"game_name":"g1"})");
}

} // namespace
} // namespace sdktest
