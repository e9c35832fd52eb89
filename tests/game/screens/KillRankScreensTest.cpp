// The kill-ranking screens: the board shows one row per contestant and slides the player's row
// from its previous rank, its closing settles the board; the end screen pays the gold of the
// final rank, plain or by video, and refuses reward rows it cannot read; the hall's strip
// places one flag per contestant by kills.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/RankRewConfig.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/screens/results/KillRankItem.h"
#include "game/screens/results/KillRankOverUI.h"
#include "game/screens/results/KillRankUI.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"

namespace matchtest {
namespace {

// Fixture for the screens of the kill contest. It brings the game to a state where a contest is
// due, and the tests then write the board straight into the contest's data, open a screen and
// compare what is shown, paid and stored. The reward table is shared by the program, so tests that
// change it start each case from the saved copy.
class KillRankScreensTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        BootToHall();
        ctr = KillRankCtr::I();
        // Due whether or not an earlier contest of this program ended (its cool-down passed).
        OnlineDataConfig* online = OnlineDataConfig::I();
        MVRModule::GameData()->FinishGameNum(online->killRankOpen + online->killRankOpenLvCD + ctr->Data()->ActivityEndLv);
        bool justOpened = false;
        ASSERT_TRUE(ctr->IsNeedOpen(justOpened));
        ctr->allowAotoOpenUI = false;  // the tests end contests themselves
        max = OnlineDataConfig::I()->killRankKillMax;
        // The expected texts and bar widths below are written out for a maximum of 10, such as
        // "3/10", so another configured maximum stops the tests here.
        ASSERT_EQ(max, 10);
        // This copies the table but not its rows, which are held by shared pointers. A test must
        // therefore replace a row and never edit it in place.
        shipped = ConfigMgr::I()->dicRankRew;
    }
    // The time scale is global and one test sets it to 0, so it is put back before the base class
    // shuts down, also when a test ends early.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        MatchTest::TearDown();
    }
    int Gold() { return MVRModule::LocalData()->GetIntSaved(IntSaved::Gold); }
    void SetGold(int gold) { MVRModule::LocalData()->SetIntSaved(IntSaved::Gold, gold); }
    /// The board in this order: (rival id or 0 for the player, kills, last rank).
    void SetBoard(std::vector<KillRankInfo> rows) { ctr->Data()->KillRankInfoLst = std::move(rows); }
    /// A board on which the player stands at `rank` (1-5), each row at its last rank.
    void PlayerAt(int rank) {
        std::vector<KillRankInfo> rows;
        int rival = 1;
        for (int position = 1; position <= 5; ++position) {
            // Kills run 9, 8, 7, 6, 5 from the top. They fall strictly, so the order matches the
            // ranks, and they stay below 10, so nobody has ended the contest.
            const int kills = 10 - position;
            // The rivals are numbered in order around the player: for rank 3 the ids are 1, 2, 0,
            // 3, 4. The last rank equals the position, so no row slides when the board opens.
            rows.push_back({position == rank ? 0 : rival++, kills, position});
        }
        SetBoard(rows);
    }
    /// The reward row of `rank` replaced by a changed copy (`shipped` keeps the original).
    static void Spoil(int rank, const std::function<void(RankRewConfig&)>& change) {
        auto& table = ConfigMgr::I()->dicRankRew;
        // The row is copied before the change, so the saved table keeps its own. The rank must
        // have a row, because the lookup result is dereferenced at once.
        auto copy = std::make_shared<RankRewConfig>(*table[rank]);
        change(*copy);
        table[rank] = copy;
    }
    /// The reward table without the row of `rank`.
    void Drop(int rank) {
        // Built from the saved table, not from the current one, so changes made by Spoil do not
        // survive here.
        ConfigMgr::Table<RankRewConfig> rest;
        for (const auto& [id, row] : shipped)
            if (id != rank) rest.emplace(id, row);
        ConfigMgr::I()->dicRankRew = rest;
    }
    // Takes the opening as a function because the screens are opened in different ways: through
    // the contest, by name or by type. The waiting is the same for all of them.
    template <class T>
    T* OpenLoaded(const std::function<void()>& open) {
        open();
        EXPECT_TRUE(RunUntil([] { return GameUI::Get<T>() && static_cast<bool>(GameUI::Get<T>()->sceneObject); }));
        player->Run(2);  // the open routine's later step
        return GameUI::Get<T>();
    }
    KillRankUI* OpenBoard() {
        return OpenLoaded<KillRankUI>([this] { ctr->OpenRankUI(); });
    }
    KillRankOverUI* OpenEnd() {
        return OpenLoaded<KillRankOverUI>([] { GameUI::OpenUI("KillRankOverUI"); });
    }
    /// Lets game time pass (0.02 s a frame).
    void Advance(float seconds) { player->Run(static_cast<int>(seconds / 0.02f + 0.5f)); }
    static float BarWidth(const KillRankItem& item) {
        return item.progressImg->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta().x;
    }
    // False for a null component too, so a widget the template lacks counts as not shown.
    static bool Active(engine::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
    static bool Active(GameFramework::BaseUI* ui, const char* name) { return ui->Get(name) && ui->Get(name)->ActiveSelf(); }
    // Gives the language key and not the translated text, so the checks do not depend on the
    // wording of a language. A null text or one without key information gives an empty string.
    static std::string Key(RQDFramework::UI::LangText* text) { return text && text->langTextInfo() ? text->langTextInfo()->key : ""; }
    static std::string Lang(const std::string& key) { return MVRModule::Lang()->Get(key); }

    // Points to the program-wide contest object and is not owned here.
    KillRankCtr* ctr = nullptr;
    int max = 0;
    // The reward table as it was when the test began; the cases reset the live table from it.
    ConfigMgr::Table<RankRewConfig> shipped;
};

TEST_F(KillRankScreensTest, TheBoardShowsEveryRowWithItsRankNameKillsAndBar) {
    ctr->nationID = 3;
    // Each last rank equals the position, so no row slides and the positions can be compared right
    // after opening.
    SetBoard({{2, 7, 1}, {0, 5, 2}, {4, 3, 3}, {5, 1, 4}, {6, 0, 5}});
    KillRankUI* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Items().size(), 5u);
    EXPECT_FALSE(board->IsRankChange());
    EXPECT_EQ(board->Get<RQDFramework::UI::LangText>("killDes")->GetText(), MVRModule::Lang()->GetFormat("KillMatch_02", {"10"}));
    // Plain gold of ranks 1 to 3. The lower ranks have none, and their rows hide the reward.
    const int plain[] = {3000, 2000, 1000};
    for (const auto& item : board->Items()) {
        SCOPED_TRACE("row " + std::to_string(item->m_Index));
        const int position = item->m_Index;
        const float y0 = board->Items()[0]->m_Obj->GetTransform()->GetLocalPosition().y;
        // Rows hang below the first one at a fixed spacing, so the third sits two spacings under
        // it.
        EXPECT_FLOAT_EQ(item->m_Obj->GetTransform()->GetLocalPosition().y, y0 - KillRankUI::kRowSpacing * static_cast<float>(position - 1));
        EXPECT_EQ(item->progressTxt->GetText(), std::to_string(item->m_Info.killNum) + "/10");
        // The bar is 577 wide at 10 kills, so 7 kills give 403.9. A row without kills keeps a stub
        // of 10 instead of vanishing.
        const float bar = item->m_Info.killNum == 0 ? 10.0f : static_cast<float>(item->m_Info.killNum) / 10.0f * 577.0f;
        EXPECT_FLOAT_EQ(BarWidth(*item), bar) << "no growth: the counted kills are 0";
        EXPECT_EQ(item->progressImg->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta().y, 24.0f);
        const bool podium = position <= 3;
        EXPECT_EQ(Active(item->rankIcon.Get()), podium);
        EXPECT_EQ(Active(item->rankTxt.Get()), !podium);
        EXPECT_EQ(item->rewNumTxt->GetTransform()->GetParent()->GetGameObject()->ActiveSelf(), podium);
        if (podium) {
            EXPECT_EQ(item->rewNumTxt->GetText(), std::to_string(plain[position - 1]));
        } else {
            EXPECT_EQ(item->rankTxt->GetText(), std::to_string(position));
        }
        if (item->IsPlayer()) {
            EXPECT_EQ(item->nameTxt->GetText(), "You");
            EXPECT_EQ(engine::Color::ToHtmlStringRGB(item->nameTxt->GetColor()), "F76909");
        } else {
            // Rivals take their name from their table entry, as a language key that is translated
            // for display.
            ASSERT_NE(item->m_AiInfo, nullptr);
            EXPECT_EQ(item->nameTxt->GetText(), Lang(item->m_AiInfo->aiName));
            EXPECT_EQ(engine::Color::ToHtmlStringRGB(item->nameTxt->GetColor()), "000000");
        }
    }
    player->Run(3);
    EXPECT_EQ(board->Items()[1]->nameTxt->GetText(), "You") << "the language refresh keeps the player's own name";
    // Nobody has reached 10 kills, so the contest still runs and the board may be closed by hand.
    EXPECT_TRUE(board->Get<engine::Button>("closeBtn")->GetInteractable());
}

TEST_F(KillRankScreensTest, ThePlayersRowSlidesFromItsPreviousRankWhileTheRivalThereSlidesBack) {
    struct Case {
        const char* what;
        int lastRank;  ///< where the player stood when the board was last closed; it leads now
    };
    for (const Case c : {Case{"from third to first", 3}, Case{"rank unchanged", 1}}) {
        SCOPED_TRACE(c.what);
        const bool moved = c.lastRank == 3;
        // The player now leads. In the moved case it was third, and rival 2, now third, was first,
        // so the two rows trade places. In the other case every last rank equals the position.
        SetBoard({{0, 8, c.lastRank}, {1, 6, 2}, {2, 5, moved ? 1 : 3}, {3, 4, 4}, {4, 2, 5}});
        KillRankUI* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        const auto& items = board->Items();
        ASSERT_EQ(items.size(), 5u);
        EXPECT_EQ(board->IsRankChange(), moved);
        EXPECT_EQ(board->PlayerItem(), items[0].get());
        // The partner in the slide is the row now standing where the player came from. Without a
        // change of rank there is none.
        EXPECT_EQ(board->ChangeItem(), moved ? items[2].get() : nullptr);
        auto y = [&](std::size_t i) { return items[i]->m_Obj->GetTransform()->GetLocalPosition().y; };
        // The second row never moves here: the slots follow from it.
        const float first = y(1) + KillRankUI::kRowSpacing;
        // Slots count from 0 and y falls down the board, so a greater y means a higher row.
        auto slot = [&](std::size_t i) { return first - KillRankUI::kRowSpacing * static_cast<float>(i); };
        // OpenLoaded has already run a few frames, so the slide is under way. The checks therefore
        // ask which half a row is in and not for its exact starting place.
        if (moved) {
            EXPECT_LT(y(0), (slot(0) + slot(2)) / 2) << "the player starts from the third slot";
            EXPECT_GT(y(0), slot(2)) << "and is on its way up";
            EXPECT_GT(y(2), (slot(0) + slot(2)) / 2) << "the rival starts from the first slot";
            EXPECT_LT(y(2), slot(0)) << "and is on its way down";
            engine::Transform* t = items[0]->m_Obj->GetTransform();
            // The last child is drawn last, which keeps the player's row above those it passes.
            EXPECT_EQ(t->GetSiblingIndex(), t->GetParent()->GetChildCount() - 1) << "the player's row is drawn on top";
        }
        for (std::size_t i : {1u, 3u, 4u}) EXPECT_NEAR(y(i), slot(i), 0.01f) << "row " << i + 1 << " stays";
        if (!moved) {
            EXPECT_NEAR(y(0), slot(0), 0.01f);
        }
        // 1.1 s are 55 frames, by which time both rows must have arrived.
        Advance(1.1f);
        for (std::size_t i = 0; i < items.size(); ++i) EXPECT_NEAR(y(i), slot(i), 0.01f) << "row " << i + 1 << " ends in its slot";
        GameUI::CloseUI("KillRankUI");
        player->Run(2);
    }
}

TEST_F(KillRankScreensTest, ThePlayersBarGrowsByTheLastMatchsKillsAndClosingSettlesTheBoard) {
    // The player starts with no kills in second place, so all of the bar's length comes from the
    // match reported next.
    SetBoard({{1, 6, 1}, {0, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 5}});
    // The four kills are added to the player's 0. That is fewer than the leader's 6, so the rank
    // stays 2 and only the bar moves.
    ctr->SetPlayerRankInfo(4);
    ASSERT_EQ(ctr->Data()->GetLastRankNum(0), 2);
    KillRankUI* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    KillRankItem* me = board->PlayerItem();
    ASSERT_NE(me, nullptr);
    // The bar starts from its stub of 10 and has grown for a few frames during the opening, hence
    // the loose limit.
    EXPECT_LT(BarWidth(*me), 30.0f) << "from the kills before the match";
    Advance(1.5f);
    EXPECT_GT(BarWidth(*me), 10.0f);
    // 230.8 is the final width, 4/10 of 577. After 1.5 s the bar must be between the stub and that
    // value.
    EXPECT_LT(BarWidth(*me), 230.8f);
    Advance(1.6f);
    EXPECT_FLOAT_EQ(BarWidth(*me), 4.0f / 10.0f * 577.0f);

    // From the hall the board closes at once, and a match start's pause ends.
    engine::Time::SetTimeScale(0);
    board->ClickClose();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(GameUI::IsOpen<KillRankUI>());
    player->Run(2);
    // Closing settles the board: the newly counted kills go back to 0 and each row's last rank
    // becomes its present position. This is why the next opening neither grows the bar nor slides
    // a row.
    EXPECT_EQ(ctr->killNum, 0);
    for (std::size_t i = 0; i < ctr->Data()->KillRankInfoLst.size(); ++i)
        EXPECT_EQ(ctr->Data()->KillRankInfoLst[i].lastRank, static_cast<int>(i) + 1);
    player->Run(2);

    board = OpenBoard();
    EXPECT_FLOAT_EQ(BarWidth(*board->PlayerItem()), 4.0f / 10.0f * 577.0f) << "no new kills: the final width at once";
    EXPECT_FALSE(board->IsRankChange());
}

TEST_F(KillRankScreensTest, ClosingOverTheResultScreenShrinksTheBoardIntoItsKillRankButton) {
    // The result screen has to be open before the board closes, since its button is where the
    // board shrinks to. Without it the board closes at once.
    GameOverUI* over = OpenLoaded<GameOverUI>([] { GameUI::OpenUI<GameOverUI>(); });
    ASSERT_NE(over, nullptr);
    ASSERT_NE(over->KillRankBtn(), nullptr);
    KillRankUI* board = OpenBoard();
    engine::Transform* root = board->Get("AnimRoot")->GetTransform();
    board->ClickClose();
    // The dark backdrop is cleared at the start of the closing, not at its end.
    EXPECT_EQ(board->Get<engine::Image>("mask")->GetColor().a, 0.0f);
    // 0.36 s are 18 frames, enough for the shrinking to finish but less than the 0.5 s after which
    // the screen closes.
    Advance(0.36f);
    EXPECT_NEAR(root->GetLocalScale().x, 0.1f, 1e-3f);
    // World positions are compared, because the board's root and the button belong to different
    // screens.
    const engine::Vector3 target = over->KillRankBtn()->GetPosition();
    EXPECT_NEAR((root->GetPosition() - target).Magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(board->sceneObject->ActiveSelf()) << "hidden once shrunk";
    EXPECT_TRUE(GameUI::IsOpen<KillRankUI>()) << "closed only after 0.5 s";
    // Together with the first wait this is 0.56 s, just past the 0.5 s mark.
    Advance(0.2f);
    EXPECT_FALSE(GameUI::IsOpen<KillRankUI>());
}

TEST_F(KillRankScreensTest, TheEndScreenShowsTheRanksLookAndPaysItsPlainGold) {
    // What one final rank should show: its plain gold, the gold offered for a video, and the
    // language key on the button that declines the video.
    struct Case {
        int rank;
        int plain;
        int video;
        const char* giveUpKey;
    };
    const Case cases[] = {{1, 3000, 6000, "KillMatch_07"}, {3, 1000, 2000, "KillMatch_07"}, {4, 0, 1200, "skin_06"}, {5, 0, 600, "skin_06"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        PlayerAt(c.rank);
        // 1 marks a reward that is still owed. The end screen sets it back to 0 when it pays.
        ctr->Data()->SetIsNeedGetRew(1);
        // Starting from 100 instead of 0 shows that the reward is added to the balance and does
        // not replace it.
        SetGold(100);
        KillRankUI* board = OpenBoard();
        KillRankOverUI* end = OpenEnd();
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->Rank(), c.rank);
        // Ranks 1 to 3 get the winning look, 4 and 5 the losing one. The two roots must never show
        // together.
        EXPECT_EQ(Active(end, "winRoot"), c.rank < 4);
        EXPECT_EQ(Active(end, "failRoot"), c.rank >= 4);
        EXPECT_EQ(Key(end->Get<RQDFramework::UI::LangText>("GiveUpStr")), c.giveUpKey);
        if (c.rank >= 4) {
            // The key's number is the rank plus 2: rank 4 shows KillMatch_06 and rank 5 shows
            // KillMatch_07.
            EXPECT_EQ(Key(end->Get<RQDFramework::UI::LangText>("winDes")), "KillMatch_0" + std::to_string(c.rank + 2));
        }
        EXPECT_EQ(end->Get<engine::Text>("rewTxt")->GetText(), std::to_string(c.plain));
        EXPECT_EQ(end->Get<engine::Text>("GetRewardStr")->GetText(), std::to_string(c.video));
        ASSERT_NE(board, nullptr);
        end->Get<engine::Button>("GiveUp_Btn")->onClick.Invoke();
        EXPECT_EQ(Gold(), 100 + c.plain);
        EXPECT_EQ(ctr->Data()->GetIsNeedGetRew(), 0) << "the reward is collected";
        EXPECT_FALSE(GameUI::IsOpen<KillRankOverUI>());
        EXPECT_FALSE(GameUI::IsOpen<KillRankUI>()) << "the board closes with it";
        // The handler is called again before another frame runs, as a quick second press would do,
        // and must not pay a second time.
        end->ClickGiveUp();
        EXPECT_EQ(Gold(), 100 + c.plain) << "paid once";
        player->Run(2);
    }
}

TEST_F(KillRankScreensTest, ASuccessfulVideoPaysThePlainGoldEvenWhenTheRanksVideoGoldIsZero) {
    struct Case {
        const char* what;
        int rank;
        int videoGold;  ///< -1: the shipped row
        int paid;
    };
    // A successful video pays the plain gold and the video gold together: 3000 + 6000 for rank 1,
    // 2000 + 0 for rank 2 without video gold. Ranks 4 and 5 have no plain gold, so only the video
    // part counts.
    const Case cases[] = {
        {"podium: plain and video gold", 1, -1, 3000 + 6000},
        {"podium with video gold 0: the plain gold", 2, 0, 2000},
        {"rank 4 with video gold 0: nothing to pay", 4, 0, 0},
        {"rank 5: the video gold", 5, -1, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have changed a row, so every round starts from the saved table.
        ConfigMgr::I()->dicRankRew = shipped;
        // A reward group is a goods id followed by an amount, so only the amount of gold changes
        // here.
        if (c.videoGold >= 0) Spoil(c.rank, [&](RankRewConfig& r) { r.adRew = {1001, c.videoGold}; });
        PlayerAt(c.rank);
        ctr->Data()->SetIsNeedGetRew(1);
        SetGold(100);
        // Only the end screen is opened; it finds the rank and pays without the board.
        KillRankOverUI* end = OpenEnd();
        ASSERT_NE(end, nullptr);
        end->OnVideoResult(false);
        EXPECT_TRUE(GameUI::IsOpen<KillRankOverUI>()) << "a failed video changes nothing";
        EXPECT_EQ(Gold(), 100);
        EXPECT_EQ(ctr->Data()->GetIsNeedGetRew(), 1);
        end->OnVideoResult(true);
        EXPECT_EQ(Gold(), 100 + c.paid);
        EXPECT_FALSE(GameUI::IsOpen<KillRankOverUI>());
        EXPECT_EQ(ctr->Data()->GetIsNeedGetRew(), 0);
        // The second success arrives after the reward was collected and must add nothing.
        end->OnVideoResult(true);
        EXPECT_EQ(Gold(), 100 + c.paid) << "paid once";
        player->Run(2);
    }
}

TEST_F(KillRankScreensTest, ARankWhoseRewardRowCannotBeReadPaysNothingAndClosesBothScreens) {
    struct Case {
        const char* what;
        int rank;
        std::function<void(RankRewConfig&)> spoil;  ///< null: the row is removed
    };
    // The plain reward is a list of groups and the video reward is a single group. Each case
    // damages one of them, or removes the whole row, at a rank where that part is needed: a plain
    // amount of 0 is refused on the podium but normal for ranks 4 and 5.
    const Case cases[] = {
        {"no row for the rank", 1, nullptr},
        {"plain gold 0 on the podium", 2, [](RankRewConfig& r) { r.rankRew = {{{1001, 0}}}; }},
        {"negative plain gold", 3, [](RankRewConfig& r) { r.rankRew = {{{1001, -5}}}; }},
        {"negative video gold", 4, [](RankRewConfig& r) { r.adRew = {1001, -1}; }},
        {"an unknown goods id", 1, [](RankRewConfig& r) { r.rankRew = {{{9999, 3000}}}; }},
        {"a broken video group", 5, [](RankRewConfig& r) { r.adRew = {1001}; }},
        {"no plain group on the podium", 3, [](RankRewConfig& r) { r.rankRew.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigMgr::I()->dicRankRew = shipped;
        // A case without a change function stands for a missing row.
        if (c.spoil) Spoil(c.rank, c.spoil);
        else Drop(c.rank);
        PlayerAt(c.rank);
        ctr->Data()->SetIsNeedGetRew(1);
        SetGold(100);
        LogLines log;
        // Both screens are opened without waiting for them to load, because they are expected to
        // close themselves.
        ctr->OpenRankUI();
        GameUI::OpenUI("KillRankOverUI");
        EXPECT_TRUE(RunUntil([] { return !GameUI::IsOpen<KillRankOverUI>() && !GameUI::IsOpen<KillRankUI>(); }))
            << "both screens close themselves";
        EXPECT_EQ(Gold(), 100);
        // Nothing was paid, so the reward must not be marked as collected.
        EXPECT_EQ(ctr->Data()->GetIsNeedGetRew(), 1) << "the reward stays owed";
        // Either the name of the table or the text for an invalid ranking reward is accepted, as a
        // missing row and a damaged one need not be logged alike.
        EXPECT_TRUE(log.Has("RankRewConfig") || log.Has("排行奖励配置无效")) << "a log line names the row";
        player->Run(2);
    }
}

TEST_F(KillRankScreensTest, ARivalTheTableLacksKeepsItsRowWithoutAName) {
    // Id 9999 has no entry in the rival table, while its kills and rank are ordinary.
    SetBoard({{0, 5, 1}, {9999, 3, 2}, {2, 2, 3}, {3, 1, 4}, {4, 0, 5}});
    LogLines log;
    KillRankUI* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Items().size(), 5u);
    const KillRankItem& unknown = *board->Items()[1];
    EXPECT_EQ(unknown.m_AiInfo, nullptr);
    // Only the name depends on the table entry. The row keeps its place and its kill count, so the
    // board still has five rows.
    EXPECT_EQ(unknown.nameTxt->GetText(), "");
    EXPECT_EQ(unknown.progressTxt->GetText(), "3/10");
    EXPECT_TRUE(log.Has("RankAiInfoConfig配置表没有对应id9999"));
}

TEST_F(KillRankScreensTest, AFingerOnTheCloseButtonClosesTheBoardOverTheHall) {
    // The scripted source replaces the player's input, so the press takes the way of a real touch
    // and the button's handler is not called directly.
    auto input = std::make_shared<engine::ScriptedInput>();
    player->SetInputSource(input);
    KillRankUI* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    auto corners = board->Get("closeBtn")->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the button's centre: (100, 40)
    // and (180, 80) give (140, 60). The tap is set for the next frame, as the current one has
    // already begun.
    input->Tap(engine::Time::FrameCount() + 1, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    player->Run(3);
    EXPECT_FALSE(GameUI::IsOpen<KillRankUI>());
}

TEST_F(KillRankScreensTest, AnEndedContestLeavesTheBoardToTheEndScreen) {
    // The player's 10 kills reach the maximum, which ends the contest. The board cannot be closed
    // by hand then; the end screen closes it.
    SetBoard({{0, 10, 1}, {1, 6, 2}, {2, 5, 3}, {3, 4, 4}, {4, 2, 5}});
    KillRankUI* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->Get<engine::Button>("closeBtn")->GetInteractable());
}

TEST_F(KillRankScreensTest, TheHallStripPlacesOneFlagPerContestantByKillsAndOpensTheBoard) {
    SetBoard({{3, 6, 1}, {0, 4, 2}, {1, 2, 3}, {2, 1, 4}, {4, 0, 5}});
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<HallUI>() && static_cast<bool>(GameUI::Get<HallUI>()->sceneObject); }));
    // The hall from the boot was open before this board was set, so it is closed and opened again
    // to build its strip from these rows.
    GameUI::CloseUI<HallUI>();
    player->Run(2);
    HallUI* hall = OpenLoaded<HallUI>([] { GameUI::OpenUI<HallUI>(); });
    ASSERT_NE(hall, nullptr);
    engine::GameObject* root = hall->Get("killRankRoot");
    ASSERT_TRUE(root->ActiveSelf()) << "a contest runs";
    // The strip is the root's first child in the template.
    const float perKill = root->GetTransform()->Find("strip")->GetGameObject()->GetComponent<engine::RectTransform>()->GetRect().width / 11.0f;
    // Collects the flags among the root's children in sibling order, which is also the drawing
    // order. It is a function because the flags are read again after the board changes.
    auto markers = [root] {
        std::vector<engine::GameObject*> found;
        for (int i = 0; i < root->GetTransform()->GetChildCount(); ++i)
            if (root->GetTransform()->GetChild(i)->GetGameObject()->GetName().starts_with("nationItem"))
                found.push_back(root->GetTransform()->GetChild(i)->GetGameObject());
        return found;
    };
    ASSERT_EQ(markers().size(), 5u);
    // A multiset compares the places without regard to order and would keep two flags with equal
    // kills apart.
    auto xs = [&] {
        std::multiset<float> out;
        for (engine::GameObject* m : markers()) out.insert(m->GetComponent<engine::RectTransform>()->GetAnchoredPosition().x);
        return out;
    };
    EXPECT_EQ(xs(), (std::multiset<float>{6 * perKill, 4 * perKill, 2 * perKill, 1 * perKill, 0}));
    // Placed in board order, each beneath the others: the leader's flag ends on top of the rest.
    std::vector<engine::GameObject*> order = markers();
    // The last child is drawn on top, so the leader with 6 kills has to be at the back of the
    // list.
    EXPECT_FLOAT_EQ(order.back()->GetComponent<engine::RectTransform>()->GetAnchoredPosition().x, 6 * perKill);
    EXPECT_EQ(order.back()->GetTransform()->Find("rankTxt")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "1");
    // The flag lowest in the drawing order belongs to the last contestant and carries no number.
    EXPECT_EQ(order.front()->GetTransform()->Find("rankTxt")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "");

    ctr->SetPlayerRankInfo(5);  // 9 kills: the player leads
    // The player moves from 4 kills to 4 + 5 = 9 while the rivals keep their places. The open hall
    // follows the change without being opened again.
    EXPECT_EQ(xs(), (std::multiset<float>{9 * perKill, 6 * perKill, 2 * perKill, 1 * perKill, 0}));

    root->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(RunUntil([] { return GameUI::IsOpen<KillRankUI>(); }));
    GameUI::CloseUI("KillRankUI");

    // No contest: the strip goes, and a hall opened now has none.
    ctr->EndKillRank();
    // No frame has run since the contest ended, so the hall hides the strip in direct response.
    EXPECT_FALSE(root->ActiveSelf());
    GameUI::CloseUI<HallUI>();
    player->Run(2);
    hall = OpenLoaded<HallUI>([] { GameUI::OpenUI<HallUI>(); });
    EXPECT_FALSE(hall->Get("killRankRoot")->ActiveSelf());
}

TEST_F(KillRankScreensTest, AMatchStartedInTheHallKeepsTheContestsScreensFromOpeningByThemselves) {
    HallUI* hall = OpenLoaded<HallUI>([] { GameUI::OpenUI<HallUI>(); });
    ASSERT_NE(hall, nullptr);
    // The fixture turned this off, so it is turned on first; otherwise the check after the start
    // would pass without the start doing anything.
    ctr->allowAotoOpenUI = true;
    hall->ClickStart();
    EXPECT_FALSE(ctr->allowAotoOpenUI);
}

} // namespace
} // namespace matchtest
