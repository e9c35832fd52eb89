// The game's record handed from one device to another through the save-data server: device A
// plays, binds its record to a new account and uploads it; device B starts the game on its own
// fresh record, logs in to the same account and downloads A's. B's hall then shows A's progress:
// the skins in use, the kill board, the win pack and the gold, and B's next save keeps them.
#include "tests/game/core/MatchTestSupport.h"

#include "framework/data/AccountType.h"
#include "framework/data/DataCipher.h"
#include "framework/data/GlobalData.h"
#include "framework/data/ILoginProcedure.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/SdkServices.h"
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"
#include "framework/net/server/HttpRecords.h"
#include "framework/net/server/ServerReport.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/WinPackCtr.h"
#include "game/data/save/PlayerHavaItem.h"
#include "game/support/TimeUtils.h"
#include "tests/framework/net/server/LoopbackWebRequests.h"
#include "tests/server/ServerProgram.h"
#include "tests/support/StepUntil.h"
#include "tests/support/IdleLoginProcedure.h"

namespace matchtest {
namespace {

using GameFramework::DataManagerPool;
using GameFramework::EventHandler;
using GameFramework::GameDataVersionMgr;
using GameFramework::HttpManager;
using GameFramework::MsgDispatcher;

/// The SDK answers a server login needs: the server in use once the player logs in.
class ServerSdk : public GameFramework::SdkServices {
public:
    testsupport::IdleLoginProcedure login;
    bool useServer = false;
    GameFramework::ILoginProcedure* LoginProcedure() override { return &login; }
    bool IsUseServer() override { return useServer; }
};

class RecordDownloadTest : public MatchTest {
protected:
    void SetUp() override {
        m_root = m_temp;
        fs::remove_all(m_root);
        fs::create_directories(m_root / "server");
        server = std::make_unique<saveserver::test::Program>(
            m_root / "server",
            std::vector<std::string>{"--listen", "127.0.0.1:0", "--store", "sqlite:" + (m_root / "server" / "save.db").string()});
        const int port = server->Port();
        ASSERT_GT(port, 0) << server->Err();
        baseUrl = "http://127.0.0.1:" + std::to_string(port);
        m_temp = m_root / "deviceA";
        GameFramework::ILoginProcedure::accountType = GameFramework::AccountType::Account;
        GameFramework::SdkServices::Install(sdk);
        MatchTest::SetUp();
        StartClient();
    }
    void TearDown() override {
        StopClient();
        MatchTest::TearDown();
        GameFramework::SdkServices::Install(nullptr);
        GameFramework::ILoginProcedure::accountType = GameFramework::AccountType::None;
        server.reset();
        fs::remove_all(m_root);
    }

    /// The game on the device's own data folder, offline, its meta controllers started as the
    /// game's start does, and the hall open.
    void StartClient() {
        sdk->useServer = false;
        GameFramework::UserDataPrefs::OnInit();
        web = std::make_shared<GameFramework::servertest::LoopbackWebRequests>(*player);
        HttpManager::SetWebRequests(web);
        HttpManager::Instance()->Init(baseUrl, nullptr);
        GameCtrl::I()->OnInit();
        BootToHall();
        ASSERT_TRUE(RunUntil([] { return GameUI::IsOpen<HallUI>(); })) << "the hall opens";
    }
    void StopClient() {
        sdk->useServer = false;  // the next start is offline until its login
        GameCtrl::I()->OnDispose();
        GameDataVersionMgr::Instance()->Reset();
        HttpManager::Reset();
        web.reset();
        GameFramework::ServerReport::SetSink(nullptr);
        GameFramework::UserDataPrefs::Reset();
        GameFramework::GlobalData::ResetFlags();
    }
    /// Stops this device's game and starts the game on the fresh data folder of `name`.
    void SwitchDevice(const std::string& name) {
        StopClient();
        StopPlayer();
        m_temp = m_root / name;
        fs::create_directories(m_temp / "data");
        fs::create_directory_symlink(fs::path(GF_ARENA_DATA_DIR) / "StreamingAssets", m_temp / "data" / "StreamingAssets");
        StartPlayer();
        StartClient();
    }
    bool Step(const std::function<bool()>& done) { return testsupport::StepUntil(*player, done, 3000); }
    /// Logs in as `userId` and runs the save-data sync to its end, as the login procedure does.
    GameFramework::ResponseLoginInfo::Data LoginAndSync(const std::string& userId) {
        sdk->useServer = true;
        std::optional<GameFramework::ResponseLoginInfo::Data> info;
        bool over = false;
        MsgDispatcher::AddEventListener("GF_ReceiveLogin", EventHandler{this, "login", [&](const GameFramework::ObjectArray* args) {
            info = *args->at(0).As<GameFramework::ResponseLoginInfo::Data>();
        }});
        MsgDispatcher::AddEventListener("GF_LoginSynDataOver", EventHandler{this, "over", [&](const GameFramework::ObjectArray*) { over = true; }});
        GameFramework::RequestLogin login;
        login.userId = userId;
        login.deviceID = "device";
        HttpManager::Instance()->GetLoginTransmitter()->Send(3, &login);
        EXPECT_TRUE(Step([&] { return info.has_value(); })) << server->Err();
        if (info) {
            GameDataVersionMgr::Instance()->UserLogin(info->uid, false, info->isNewPlayer);
            EXPECT_TRUE(Step([&] { return over; })) << "the sync ends";
        }
        MsgDispatcher::RemoveEventListener("GF_ReceiveLogin", EventHandler{this, "login", nullptr});
        MsgDispatcher::RemoveEventListener("GF_LoginSynDataOver", EventHandler{this, "over", nullptr});
        return info.value_or(GameFramework::ResponseLoginInfo::Data{});
    }

    static MVRGameDataManage* Game() { return MVRModule::GameData(); }
    static ChangeSkinCtr* Skins() { return ChangeSkinCtr::I(); }
    /// Owns and equips `id` of `kind`, as the skin shop does.
    static void Equip(ChangeSkinEnum kind, int id) {
        PlayerHavaItem* record = Skins()->AddItem(kind, id);
        record->SetUseId(id);
        Skins()->SavePlayerHavaItem(kind, *record);
        Skins()->SetNowUseId(kind, id);
    }
    /// The record file of the account's folder, as JSON.
    static nlohmann::json StoredRecord() {
        return nlohmann::json::parse(GameFramework::DataCipher::ReadDataFile("MVRLoaclDataManager", true), nullptr, false);
    }

    fs::path m_root;
    std::unique_ptr<saveserver::test::Program> server;
    std::string baseUrl;
    std::shared_ptr<ServerSdk> sdk = std::make_shared<ServerSdk>();
    std::shared_ptr<GameFramework::servertest::LoopbackWebRequests> web;
};

TEST_F(RecordDownloadTest, AfterADownloadTheHallShowsTheOtherDevicesProgress) {
    const std::pair<ChangeSkinEnum, int> worn[] = {
        {ChangeSkinEnum::Exterio, 3}, {ChangeSkinEnum::Arms, 4}, {ChangeSkinEnum::BallEffects, 5}};

    // Device A plays offline: gold, skins in use, a kill contest with its kills, a win pack offer.
    Game()->SetGold(740, GoodType::Shop, "");
    for (const auto& [kind, id] : worn) Equip(kind, id);
    OnlineDataConfig::I()->killRankOpen = 1;
    Game()->FinishGameNum(4);
    bool justOpened = false;
    ASSERT_TRUE(KillRankCtr::I()->IsNeedOpen(justOpened));
    KillRankCtr::I()->SetPlayerRankInfo(6);
    Game()->WinPackRoleCfgId(2);
    Game()->WinPackWeaponCfgId(2);
    Game()->WinPackBallCfgId(2);
    Game()->WinPackDuration(900);
    Game()->OfflineTime(MVR::TimeUtils::GetUTCTimeZone());
    DataManagerPool::Instance()->SaveData();
    // A logs in as a new player: its record binds the account and goes up.
    const auto first = LoginAndSync("hall-player");
    EXPECT_TRUE(first.isNewPlayer);

    // Device B starts on a fresh record: the starting skins, no contest, no gold.
    SwitchDevice("deviceB");
    EXPECT_EQ(Game()->GetGold(), 0);
    EXPECT_NE(Skins()->GetNowUseId(ChangeSkinEnum::Exterio), 3);
    EXPECT_FALSE(KillRankCtr::I()->IsOpen());
    EXPECT_FALSE(WinPackCtr::I()->isWinPackOpen());
    int openStates = 0;
    MsgDispatcher::AddEventListener(std::string(GlobalEventType::KillRankOpenState),
                                    EventHandler{this, "board", [&](const GameFramework::ObjectArray*) { ++openStates; }});

    // B logs in to the same account and downloads A's record while its hall is open.
    const auto second = LoginAndSync("hall-player");
    EXPECT_FALSE(second.isNewPlayer);
    EXPECT_EQ(second.uid, first.uid);
    EXPECT_TRUE(GameUI::IsOpen<HallUI>());
    EXPECT_EQ(Game()->GetGold(), 740);
    for (const auto& [kind, id] : worn) {
        EXPECT_EQ(Skins()->GetNowUseId(kind), id) << ChangeSkinCtr::ReportWord(kind) << " in use";
        EXPECT_TRUE(Skins()->IsHava(kind, id)) << ChangeSkinCtr::ReportWord(kind) << " owned";
    }
    EXPECT_TRUE(KillRankCtr::I()->IsOpen()) << "the contest A runs";
    ASSERT_NE(KillRankCtr::I()->playerInfo(), nullptr);
    EXPECT_EQ(KillRankCtr::I()->playerInfo()->killNum, 6);
    EXPECT_TRUE(KillRankCtr::I()->IsRefreshTiming()) << "the rivals grow again";
    EXPECT_TRUE(WinPackCtr::I()->isWinPackOpen()) << "the offer A was shown";
    EXPECT_GT(openStates, 0) << "the hall's kill board was told";

    // B's next save keeps what it now shows, not the objects of its own older record.
    DataManagerPool::Instance()->SaveData();
    const nlohmann::json stored = StoredRecord();
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["IntSavedArray"][static_cast<int>(IntSaved::Gold)], 740);
    const auto role = PlayerHavaItem(stored["StringSavedArray"][static_cast<int>(StringSaved::RoleItem)].get<std::string>());
    EXPECT_EQ(role.useId, 3);
    EXPECT_TRUE(role.IsHava(3));
}

} // namespace
} // namespace matchtest
