// The game's data services: the local save across a restart, bad save files, the configuration
// lookups with their error texts, the random picks and the online parameters.
#include "tests/game/core/MatchTestSupport.h"

#include "framework/data/DataCipher.h"
#include "framework/ui/LangData.h"
#include "framework/ui/LangModule.h"

namespace matchtest {
namespace {

using GameFramework::DataManagerPool;

// Runs the data services inside a started game: the local save, the configuration tables, the
// online parameters, gold and random names. Restarts are played by stopping and starting the
// player over one save folder, and a configuration reload by releasing the singletons so that the
// next access builds them again. Error paths are checked through captured log lines, so capture
// has to begin before the call that writes them. Several cases edit live tables or replace the
// device hook, and the order of those steps decides what the rebuilt objects read.
TEST_F(MatchTest, PlayCountAndFirstLaunchFlagSurviveARestart) {
    BootToHall(true);
    StartBrawl();
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::PlayCount), 1);
    DataManagerPool::Instance()->SaveData();

    // The next run of the program: a new player and pool over the same save folder.
    StopPlayer();
    StartPlayer();
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::PlayCount), 1);
    EXPECT_TRUE(MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsSelectDifficulty));
    EXPECT_EQ(RazudGameCtrl::I()->m_playCount, 1);
}

TEST_F(MatchTest, AnUnreadableSaveIsKeptAsideAndTheSlotsStartEmpty) {
    // A readable save with a non-zero count comes first, so the 0 after the restart shows that the
    // slot was emptied and not that it was never written.
    MVRModule::LocalData()->SetIntSaved(IntSaved::PlayCount, 9);
    DataManagerPool::Instance()->SaveData();
    const std::string path = GameFramework::DataCipher::DataFilePath("MVRLoaclDataManager", false);
    // Makes sure the next write overwrites the real save; with a wrong name it would merely create
    // a file nobody reads.
    ASSERT_TRUE(fs::exists(path));
    // A file that deciphers to something that is not the save's JSON.
    GameFramework::DataCipher::SaveDataFile("MVRLoaclDataManager", "{\"IntSavedArray\": [0, 0, \"many\"", false);
    StopPlayer();
    // Set up between stop and start, because the save is read while the player starts.
    LogLines log;
    StartPlayer();
    EXPECT_TRUE(log.Has("本地存档解析失败"));
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::PlayCount), 0);
    bool keptAside = false;
    // Searches the folder for the marker, so the case does not depend on the full name given to
    // the file set aside.
    for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
        keptAside |= e.path().string().find(".corrupt") != std::string::npos;
    EXPECT_TRUE(keptAside);
}

TEST_F(MatchTest, CameraSpeedsComeFromTheSettingsOnAFreshSave) {
    const nlohmann::json settings = ShippedTable("SettingConfig");
    // A fresh save does not leave these slots at 0 as it does the play count; they are filled from
    // the settings table.
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed), settings.at("HorCameraSpeedDefault"));
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::VerCameraSpeed), settings.at("VerCameraSpeedDefault"));
}

TEST_F(MatchTest, LookupsThatMissLogTheirTextAndAnswerNull) {
    LogLines log;
    auto* cfg = ConfigMgr::I();
    struct Case {
        // Wrapped in a function so that the lookup runs inside the loop, next to the check of its
        // text. It returns true on a miss, which lets the name lookup, whose miss is an empty
        // string, share the table with the pointer lookups.
        std::function<bool()> missing;
        const char* text;
    };
    const Case cases[] = {
        {[&] { return !cfg->GetSkillcfg(99); }, "Skill配置表没有对应id99"},
        {[&] { return !cfg->GetRolecfg(99); }, "Role配置表没有对应id99"},
        {[&] { return !cfg->GetEnemycfg(99); }, "Enemy配置表没有对应id99"},
        {[&] { return !cfg->GetEnemycfg(std::string("abc")); }, "Enemy配置表没有对应idabc"},
        {[&] { return !cfg->GetGameAiConfigById(99); }, "GameAI配置表没有对应id99"},
        {[&] { return !cfg->GetWeaponcfg(99); }, "Weapon配置表没有对应id99"},
        {[&] { return !cfg->GetBallcfg(99); }, "Ball配置表没有对应id99"},
        {[&] { return !cfg->GetMapCfgById(99); }, "Map配置表没有对应id99"},
        {[&] { return !cfg->GetPropConfigById(99); }, "道具配置表没有对应id99"},
        {[&] { return !cfg->GetGoodsConfigById(99); }, "采集物表没有对应id99"},
        {[&] { return !cfg->GetPackConfig(99); }, "PackConfig表没有对应id99"},
        {[&] { return !cfg->GetRankAiInfoConfig(99); }, "RankAiInfoConfig配置表没有对应id99"},
        {[&] { return !cfg->GetRankRewConfig(99); }, "RankRewConfig99"},
        {[&] { return cfg->GetAINameENByID(99).empty(); }, "AINameConfig99"},
    };
    for (const Case& c : cases) {
        // Has to run before the log check, since this call writes the line.
        EXPECT_TRUE(c.missing()) << c.text;
        EXPECT_TRUE(log.Has(c.text)) << c.text;
    }
    // The text overload reads digits as the numeric id, so "101" finds row 101, while "abc" above
    // is reported as a miss.
    ASSERT_TRUE(cfg->GetEnemycfg(std::string("101")));
    EXPECT_EQ(cfg->GetEnemycfg(std::string("101"))->id, 101);
}

TEST_F(MatchTest, EnemyLineupDrawsOneRowPerAiOffsetAndLeavesAnEmptyPlaceForAnUnknownOne) {
    LogLines log;
    auto* cfg = ConfigMgr::I();
    cfg->GererateEnemyConfig();
    auto lineup = cfg->GetAllPlayEnemyConfig(9);
    // Row 9 of the default AI groups' table the game carries.
    const std::vector<int> offsets = {100201, 100202, 100203, 100204, 100205};
    EXPECT_EQ(cfg->GetGameAiConfigById(9)->param, offsets);
    ASSERT_EQ(lineup.size(), offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
        ASSERT_TRUE(lineup[i]);
        EXPECT_EQ(lineup[i]->aiOffset, offsets[i]);
    }
    // Changes the live table through the returned reference, and the next draw sees it. No enemy
    // row has offset 7, so {1, 7, 2} yields a row, null, and a row.
    cfg->dicGameAi()[9]->param = {1, 7, 2};
    lineup = cfg->GetAllPlayEnemyConfig(9);
    ASSERT_EQ(lineup.size(), 3u);
    EXPECT_EQ(lineup[0]->aiOffset, 1);
    // The unknown offset keeps its place as null, so the positions after it still match the
    // parameter list; callers must check the entries.
    EXPECT_FALSE(lineup[1]);
    EXPECT_EQ(lineup[2]->aiOffset, 2);
    EXPECT_TRUE(log.Has("没有7品质的AI"));
}

TEST_F(MatchTest, RandomAiGroupComesFromTheOnlineListElseTheLocalTable) {
    LogLines log;
    const int online = ConfigMgr::I()->GetRandomGameAIid();
    EXPECT_GE(online, 1);
    EXPECT_LE(online, 17);
    EXPECT_TRUE(log.Has("在线 AI组id为" + std::to_string(online)));

    // A configuration manager that has not read the online list yet, and an empty list.
    ConfigMgr::Release();
    ConfigMgr::I()->Initialize();
    // Cleared after Initialize and before the draw, so the draw finds an empty list and falls back
    // to the table.
    OnlineDataConfig::I()->onlineAIGroup.clear();
    const int local = ConfigMgr::I()->GetRandomGameAIid();
    EXPECT_TRUE(log.Has("AI组现在参数有误!!!"));
    EXPECT_TRUE(log.Has("本地 AI组id为" + std::to_string(local)));
    // The fallback must return an id that really is a key of the table, or later lookups of the
    // group would miss.
    EXPECT_TRUE(ConfigMgr::I()->dicGameAi().count(local));

    ConfigMgr::Release();
    ConfigMgr::I()->Initialize();
    OnlineDataConfig::I()->onlineGameAiConfig.clear();
    // With no groups to draw from either, the answer is -1, which callers must not use as an id.
    EXPECT_EQ(ConfigMgr::I()->GetRandomGameAIid(), -1);
    EXPECT_TRUE(log.Has("GameAI随机难度有无 index= 0"));
}

TEST_F(MatchTest, OnlineParametersTakeRemoteValuesAndTheirDefaultsOnBadText) {
    auto* online = OnlineDataConfig::I();
    EXPECT_EQ(online->ballSpeed, 7.0f);
    EXPECT_EQ(online->onlineInvincibleCD, 20);
    auto& groups = ConfigMgr::I()->dicGameAi();
    ASSERT_EQ(groups.size(), 37u);
    EXPECT_EQ(groups.find(1)->second->aiToPlayer, (std::vector<float>{1, 100, 1, 10}));
    EXPECT_EQ(groups.find(14)->second->ballAtt, (std::vector<float>{7, 6, 80}));

    const std::map<std::string, std::string> remote = {{"ylm_invincible", "4_45_12"}, {"ylm_ballSpeed", "fast"}, {"ylm_gameAiConfig", "[1,"}};
    // The hook owns a copy of the map, so it does not depend on this case's local variable. A key
    // that is not listed answers with empty text. It has to be in place before the parameters are
    // read again.
    OnlineDataConfig::Device().GetOnlineConfigParams = [remote](const std::string& key) {
        auto it = remote.find(key);
        return it == remote.end() ? std::string() : it->second;
    };
    // Both objects keep what they read earlier, so both are released; otherwise the new remote
    // values would go unseen.
    OnlineDataConfig::Release();
    ConfigMgr::Release();
    ConfigMgr::I()->Initialize();
    // Capture starts just before the next access to the released parameters, which reads the
    // remote texts and reports the bad ones.
    LogLines log;
    online = OnlineDataConfig::I();
    // The text "4_45_12" is split at the underscores into open = 4, time = 45 and cool-down = 12.
    EXPECT_EQ(online->onlineInvincibleOpen, 4);
    EXPECT_EQ(online->onlineInvincibleTime, 45);
    EXPECT_EQ(online->onlineInvincibleCD, 12);
    // Nothing was stored before, and a ball of speed zero plays no match: the default holds.
    EXPECT_EQ(online->ballSpeed, 7.0f);
    EXPECT_TRUE(log.Has("ballSpeed,Value:fast,无法转为float类型"));
    EXPECT_TRUE(log.Has("字段ballSpeed 的值\"fast\"不在范围"));
    // A table that does not read leaves the default table.
    EXPECT_EQ(ConfigMgr::I()->dicGameAi().size(), 37u);
    EXPECT_TRUE(log.Has("GameAiConfig（在线参数ylm_gameAiConfig）无法解析，使用默认表"));
}

TEST_F(MatchTest, GoldIsAddedBroadcastAndReported) {
    int refreshed = 0;
    GameFramework::MsgDispatcher::AddEventListener("RefreshGold", GameFramework::EventHandler::From(this, "gold", [&](const GameFramework::ObjectArray* a) {
        // The message carries the amount added, 20, and not the new total; -1 marks a broadcast
        // without arguments.
        refreshed = a ? *(*a)[0].As<int>() : -1;
    }));
    const int before = MVRModule::GameData()->GetGold();
    MVRModule::GameData()->SetGold(20, GoodType::Game, "gold3");
    EXPECT_EQ(MVRModule::GameData()->GetGold(), before + 20);
    EXPECT_EQ(refreshed, 20);
}

TEST_F(MatchTest, RandomNamesAreTheLocalisedTextsOfTheNameKeys) {
    // The shipped language table, read as the configuration bundle's rows.
    using GameFramework::LangModule;
    auto* lang = MVRModule::Lang();
    // The language module is initialised by hand, since this case does not boot the game to the
    // hall, and it is shut down again at the end.
    GameFramework::GameFrameEntry::Initialize(lang, nullptr);
    LangModule::LangTable table;
    const std::string text = ReadText(kAssets / "lang/LanguageConfig.json");
    for (auto& row : GameFramework::ConfigRead::RowsFromText<GameFramework::LangData>(text, GameFramework::ConfigTextForm::Array))
        table.emplace(row->id, row);
    lang->SetLangData(std::move(table));
    // The English texts of the name keys, as the shipped tables' texts give them.
    const nlohmann::json langRows = nlohmann::json::parse(text).at("Datas");
    std::set<std::string> english;
    const nlohmann::json names = ShippedTable("AINameConfig");
    for (const auto& row : names.at("Datas")) {
        const auto found = std::find_if(langRows.begin(), langRows.end(), [&](const auto& l) { return l.at("id") == row.at("nameKey"); });
        // Stops at a name key without a text, because the lookup result is dereferenced on the
        // next line.
        ASSERT_NE(found, langRows.end()) << "no text for " << row.at("nameKey");
        english.insert(found->at("en").template get<std::string>());
    }
    // At least two different texts are needed, or the final check that the draws vary could not
    // hold.
    ASSERT_GT(english.size(), 1u);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        const std::string name = ConfigMgr::I()->GetRandomName();
        EXPECT_TRUE(english.count(name)) << name;
        drawn.insert(name);
    }
    EXPECT_GT(drawn.size(), 1u);
    GameFramework::GameFrameEntry::ShutdownModule<LangModule>();
}

} // namespace
} // namespace matchtest
