/*
 * Plays a parsed script against the running game: it feeds touches, steps frames, and checks
 * screens, texts, saved data, logs and files. JourneyRunner::Run walks the steps and hands each to
 * Impl::Run, which picks the code for its kind; a step answers true, or false with its reason in
 * `failure`. Frames go through Impl::Frame, which notices when the game quits, and timed waits go
 * through StepUntil. Elements are looked up anew for each step by screen name and path. A restart
 * step ends the run, and a later Run goes on from the step after it.
 */
#include "apps/arena/JourneyRunner.h"

#include "apps/arena/ArenaBot.h"
#include "apps/arena/ArenaMatchRunner.h"
#include "apps/arena/JourneyDevice.h"
#include "apps/arena/JourneyEvents.h"
#include "apps/arena/JourneyGui.h"
#include "apps/arena/JourneySlots.h"
#include "debug/gm/DebugSettingsController.h"
#include "debug/gm/DebugUIShowControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "game/core/CHero.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RazudGameState.h"
#include "game/core/RoleCtrl.h"
#include "game/core/MapCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/support/AntiAddiction.h"
#include "engine/app/Application.h"
#include "sdk/tools/EvaluateUI.h"
#include "sdk/user/AppUserManager.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <sstream>

namespace Arena {

using namespace Proj_ylm;

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kMatchSeconds = 600.0f;  ///< a match the bot plays longer than this has failed
constexpr float kTurnTolerance = 1.0f;   ///< degrees an expected turn may be off
constexpr float kPlaceTolerance = 1.0f;  ///< screen pixels an expected place may be off

// The small subtraction keeps a whole count whole when the float division lands just above it, so
// 2 s gives 120 frames and not 121. A time of 0 still gives one frame.
int FramesFor(float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4f))); }

// Null covers each state in which a step cannot use the screen: no UI module, a name the module
// does not hold, a disposed screen, one still loading, or one whose scene object is gone. The
// waiting steps poll this, so null is an ordinary answer here.
GameFramework::BaseUI* OpenScreen(const std::string& name) {
    GameFramework::UIModule* ui = MVRModule::UI();
    if (!ui) return nullptr;
    GameFramework::BaseUI* screen = ui->GetUI(name);
    if (!screen || screen->m_isDispose || !screen->IsLoadedOrDisposed() || !screen->sceneObject) return nullptr;
    return screen;
}

/// The dialogs the SDK layer shows outside the UI module's screens, by the name a script uses:
/// the root object while it shows, else null.
engine::GameObject* DialogRoot(const std::string& name) {
    if (name == "EvaluateUI") {
        const Sdk::EvaluateUI* dialog = Sdk::EvaluateUI::Instance();
        return dialog && dialog->IsOpen() ? dialog->Root() : nullptr;
    }
    if (name == "AntiAddiction") {
        const Sdk::AppUserManager* user = Sdk::AppUserManager::Instance();
        auto* notice = user ? dynamic_cast<AntiAddiction*>(user->antiAddiction) : nullptr;
        return notice && notice->GetGameObject()->ActiveInHierarchy() ? notice->GetGameObject() : nullptr;
    }
    return nullptr;
}

// The names here must stay the same as those DialogRoot answers and those OpenScreens goes
// through; a new dialog has to be added in all three places.
bool IsDialog(const std::string& name) { return name == "EvaluateUI" || name == "AntiAddiction"; }

/// The root object of the open screen or dialog `name`, or null.
engine::GameObject* ScreenRoot(const std::string& name) {
    if (IsDialog(name)) return DialogRoot(name);
    GameFramework::BaseUI* screen = OpenScreen(name);
    return screen ? screen->sceneObject.Get() : nullptr;
}

/// Screen position of the centre of a UI element, as the event system sees it.
engine::Vector2 ScreenCentre(engine::GameObject* element) {
    auto* rect = element->GetComponent<engine::RectTransform>();
    // Without a RectTransform the answer is the point 0, 0, not an error.
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre even when the
    // element is rotated.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // The camera stays null for an overlay canvas, whose world positions are already screen
    // positions. The render mode is read from the root canvas, because a nested canvas is drawn
    // the way its root is.
    const engine::Camera* camera = nullptr;
    if (auto* canvas = element->GetComponentInParent<engine::Canvas>()) {
        engine::Canvas* root = canvas->GetRootCanvas();
        if (root && root->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = root->GetWorldCamera();
    }
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

engine::Text* TextOf(engine::GameObject* element) {
    // The element's own text comes before one below it, so a script can name a button and check
    // its label.
    if (auto* t = element->GetComponent<engine::Text>()) return t;
    return element->GetComponentInChildren<engine::Text>(true);
}

} // namespace

// State the steps of one runner share. The player is held by reference and must outlive the
// runner. `quit` never goes back to false, so nothing steps the game again once it has closed.
struct JourneyRunner::Impl {
    engine::Player& player;
    std::shared_ptr<engine::ScriptedInput> input;
    std::uint32_t seed;
    int logListener = 0;
    std::vector<std::string> logSinceStep;
    std::string failure;  ///< why the current step failed, with what it saw

    Impl(engine::Player& p, std::shared_ptr<engine::ScriptedInput> in, std::uint32_t s) : player(p), input(std::move(in)), seed(s) {
        logListener = engine::Debug::AddListener([this](const std::string& message, engine::LogType) { logSinceStep.push_back(message); }, false);
    }
    // The listener captures `this`; left registered, the next logged message would be pushed into
    // a destroyed vector.
    ~Impl() { engine::Debug::RemoveListener(logListener); }

    bool quit = false;  ///< the game asked to quit, as a phone app closes itself

    void Frame() {
        // After a quit this does nothing, so the fixed loops of three frames in the tap steps run
        // out harmlessly without a check of their own.
        if (quit) return;
        ArenaMatchRunner::StepFrame(player);
        if (engine::Application::IsQuitRequested()) {
            quit = true;
            return;
        }
        if (onStart && started && started()) {
            // The action is moved out and the member cleared before the call. It therefore runs
            // once, even if it steps frames itself, and a new action it sets through WhenStarted
            // is not wiped afterwards.
            auto action = std::move(onStart);
            onStart = nullptr;
            action();
        }
    }
    std::function<bool()> started;
    std::function<void()> onStart;

    /// Steps frames until `done` or `seconds` of frames ran; answers `done()`.
    bool StepUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& each = {}) {
        // `done` is tested before each frame and once more after the last: 2 s means up to 120
        // frames and 121 tests. A condition that already holds costs no frame. False can mean a
        // time-out, a quit or a stopped start-up; the last two leave their reason in `failure`, a
        // time-out leaves that to the caller.
        const int frames = FramesFor(seconds);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (quit) return Fail("the game has quit");
            if (GameFramework::StartupFailure::HasFailed()) {
                // Assigned directly and not through Fail, so it replaces any reason held so far.
                failure = "start-up stopped: " + GameFramework::StartupFailure::Line();
                return false;
            }
            // Runs ahead of the frame, so that whatever it sets is in place when the game steps.
            if (each) each();
            Frame();
        }
        return done();
    }

    /// Keeps the first reason: a start-up that stopped explains every later miss.
    bool Fail(std::string why) {
        if (failure.empty()) failure = std::move(why);
        return false;
    }

    // Shared entry of the steps that need a visible element. It has already recorded the reason
    // when it answers null, so callers only return false. Screen, element and visibility are
    // tested in that order, which makes the message name the outermost cause.
    engine::GameObject* Element(const JourneyStep& step) {
        if (!ScreenRoot(step.screen)) {
            Fail("screen " + step.screen + " is not open; open screens: " + OpenScreens());
            return nullptr;
        }
        engine::GameObject* element = FindElement(step.screen, step.path);
        if (!element) Fail("no element '" + step.path + "' in " + step.screen);
        else if (!element->ActiveInHierarchy()) {
            Fail("element '" + step.path + "' of " + step.screen + " is hidden");
            return nullptr;
        }
        return element;
    }

    bool Tap(const JourneyStep& step) {
        engine::GameObject* element = Element(step);
        if (!element) return false;
        const engine::Vector2 at = ScreenCentre(element);
        // The touch goes to whatever lies on top at that point, not to the named element. Without
        // this test a tap under a popup would press the popup and still count as passed.
        if (const std::string cover = CoveredBy(element, at); !cover.empty())
            return Fail("a tap on '" + step.path + "' of " + step.screen + " lands on " + cover);
        // Aimed at the coming frame, since the current one has already been stepped.
        input->Tap(engine::Time::FrameCount() + 1, at);
        // Down on the next frame, up on the one after, then one frame for the click's effect.
        for (int i = 0; i < 3; ++i) Frame();
        return true;
    }

    /// What a finger at `at` touches first; null when nothing.
    static engine::GameObject* TopHit(engine::Vector2 at) {
        engine::EventSystem* events = engine::EventSystem::Current();
        if (!events) return nullptr;
        engine::PointerEventData probe;
        probe.position = at;
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(probe, hits);
        return hits.empty() ? nullptr : hits.front().gameObject;
    }

    /// The path of what a finger at `at` would touch instead of `element` or a part of it; ""
    /// when nothing else takes the touch first.
    static std::string CoveredBy(engine::GameObject* element, engine::Vector2 at) {
        engine::EventSystem* events = engine::EventSystem::Current();
        if (!events) return {};
        engine::PointerEventData probe;
        probe.position = at;
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(probe, hits);
        // No hit at all counts as not covered, so a tap on an element that takes no raycasts still
        // goes ahead. Drag has a further test of its own for that case.
        if (hits.empty() || !hits.front().gameObject) return {};
        engine::Transform* top = hits.front().gameObject->GetTransform();
        if (top->IsChildOf(element->GetTransform())) return {};
        std::string path = top->GetGameObject()->GetName();
        // Climbs from the hit object and stops before the topmost parent, whose name is left out:
        // a hit on Button below Panel below Root is reported as 'Panel/Button'. A hit on Root
        // itself is reported as 'Root'.
        for (engine::Transform* t = top->GetParent(); t && t->GetParent(); t = t->GetParent()) path = t->GetGameObject()->GetName() + "/" + path;
        return "'" + path + "'";
    }

    bool Drag(const JourneyStep& step) {
        engine::GameObject* element = Element(step);
        if (!element) return false;
        const engine::Vector2 from = ScreenCentre(element);
        if (const std::string cover = CoveredBy(element, from); !cover.empty())
            return Fail("a drag on '" + step.path + "' of " + step.screen + " lands on " + cover);
        // A drag that nothing under the finger takes would move nothing.
        if (!engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(TopHit(from)))
            return Fail("a drag on '" + step.path + "' of " + step.screen + " reaches nothing that takes a drag");
        // Both parts are added as they stand, so a positive `dy` moves up the screen here, whereas
        // the GUI drag takes it as downwards.
        const engine::Vector2 to = from + engine::Vector2{step.dx, step.dy};
        const int frames = FramesFor(step.seconds);
        // Fed one frame ahead, so a long drag holds one frame of input at a time: down, moves
        // in even steps that end exactly on `to`, up one frame later.
        engine::Vector2 previous = from;
        // A drag of 0.05 s has 3 moving frames and runs this loop five times: down at `from`,
        // moves to one third, two thirds and exactly `to`, then up at `to`. The last move takes
        // `to` itself, so float rounding cannot leave the finger slightly short of it.
        for (int i = 0; i <= frames + 1; ++i) {
            engine::Touch touch{0, from, engine::Vector2{}, engine::TouchPhase::Began};
            if (i > 0 && i <= frames) {
                const engine::Vector2 at = i == frames ? to : from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
                touch = {0, at, at - previous, engine::TouchPhase::Moved};
                previous = at;
            } else if (i > frames) {
                touch = {0, to, engine::Vector2{}, engine::TouchPhase::Ended};
            }
            const int next = engine::Time::FrameCount() + 1;
            engine::InputFrame frame;
            frame.touches.push_back(touch);
            input->At(next, std::move(frame));
            Frame();
            // The game has now consumed this frame's touch, and earlier entries are dropped so
            // that the scripted input does not grow with the length of the drag.
            input->ForgetBefore(next);
        }
        // One more frame lets the game act on the lifted finger before the next step looks at it.
        Frame();
        return true;
    }

    bool ExpectText(const JourneyStep& step) {
        engine::GameObject* element = Element(step);
        if (!element) return false;
        engine::Text* text = TextOf(element);
        if (!text) return Fail("element '" + step.path + "' of " + step.screen + " shows no text");
        // The whole text must match, unlike ExpectLog, where a part of a line is enough.
        if (text->GetText() != step.value) return Fail("text is \"" + text->GetText() + "\"");
        return true;
    }

    bool ExpectLog(const JourneyStep& step) {
        for (const std::string& line : logSinceStep)
            if (line.find(step.value) != std::string::npos) return true;
        std::string seen = logSinceStep.empty() ? "nothing" : "";
        // The message quotes five lines at most, the newest ones: with 8 lines held it starts at
        // index 3.
        const size_t from = logSinceStep.size() > 5 ? logSinceStep.size() - 5 : 0;
        for (size_t i = from; i < logSinceStep.size(); ++i) seen += (seen.empty() ? "" : " | ") + logSinceStep[i];
        return Fail("not logged since the last step that acted; last lines: " + seen);
    }

    /// The scene object at `path`: its first name is a root object's, found as GameObject::Find
    /// finds it, the rest a path below it.
    static engine::GameObject* SceneObject(const std::string& path) {
        // "Hero/Body/Arm" looks up the object "Hero" and then the path "Body/Arm" below it.
        // Without a slash the whole path is the object's name, and that object is the answer.
        const size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* found = root->GetTransform()->Find(path.substr(slash + 1));
        return found ? found->GetGameObject() : nullptr;
    }

    bool ExpectPlace(const JourneyStep& step) {
        engine::GameObject* element = Element(step);
        if (!element) return false;
        auto* rect = element->GetComponent<engine::RectTransform>();
        if (!rect) return Fail("element '" + step.path + "' of " + step.screen + " is not a UI element");
        // This is the position relative to the element's anchors, not the place on the screen that
        // Tap works with. Each axis is judged alone, and being off by exactly the tolerance still
        // passes.
        const engine::Vector2 at = rect->GetAnchoredPosition();
        if (std::fabs(at.x - step.x) > kPlaceTolerance || std::fabs(at.y - step.y) > kPlaceTolerance) {
            char buf[80];
            std::snprintf(buf, sizeof buf, "placed at %.1f %.1f", at.x, at.y);
            return Fail(buf);
        }
        return true;
    }

    bool ExpectTurn(const JourneyStep& step) {
        engine::GameObject* object = SceneObject(step.path);
        if (!object) return Fail("no scene object '" + step.path + "'");
        const float yaw = object->GetTransform()->GetLocalEulerAngles().y;
        // Brings the difference into -180 to 180, so that equal directions written differently
        // agree. A yaw of 359.5 against an expected 0 gives 359.5, then -0.5, and passes; a yaw of
        // 270 against -90 gives 360, then 0.
        float off = std::fmod(yaw - step.degrees, 360.0f);
        if (off > 180.0f) off -= 360.0f;
        if (off < -180.0f) off += 360.0f;
        if (std::fabs(off) > kTurnTolerance) {
            char buf[64];
            // Reported between -180 and 180, so a yaw of 270 reads as -90.
            std::snprintf(buf, sizeof buf, "turned %.1f degrees", yaw > 180.0f ? yaw - 360.0f : yaw);
            return Fail(buf);
        }
        return true;
    }

    bool ExpectPref(const JourneyStep& step) {
        // An entry of the user-data store: its text part when it has one, else its whole number.
        for (const GameFramework::UserVariable& entry : GameFramework::UserDataPrefs::Records()) {
            // The first entry with this key decides the step; entries after it are not looked at.
            if (entry.Key != step.slot) continue;
            const std::string seen = entry.StrVar ? *entry.StrVar : std::to_string(entry.IntVar);
            if (seen == step.value) return true;
            return Fail("user data " + step.slot + " holds " + seen);
        }
        return Fail("no entry " + step.slot + " in the user data");
    }

    bool ExpectFile(const JourneyStep& step) {
        const std::filesystem::path file = std::filesystem::path(engine::Application::PersistentDataPath()) / step.path;
        // With an error code the test does not throw: a path that cannot be examined counts as not
        // there. Any expected value other than "present" means the file must be absent.
        std::error_code error;
        const bool present = std::filesystem::exists(file, error);
        if (present == (step.value == "present")) return true;
        return Fail(step.path + (present ? " is there" : " is not there"));
    }

    bool Away(const JourneyStep& step) {
        // The phone leaves the game, its clock moves on while the game sleeps, and it comes back.
        player.SetFocus(false);
        player.SetPause(true);
        // Lets the game run a frame in the paused state before its clock jumps.
        Frame();
        // Taken from the game's wall clock after the pause: 1.5 s moves it on by 1500 ms.
        // MoveClock ignores a target that is not later than the device's time, so 0 s leaves the
        // clock as it is.
        const auto moved = engine::WallClock::Now() + std::chrono::milliseconds(static_cast<long long>(step.seconds * 1000.0));
        JourneyDevice::MoveClock(moved);
        // The return mirrors the departure, pause undone first and focus last. The frame after it
        // lets the game handle coming back before the next step checks anything.
        player.SetPause(false);
        player.SetFocus(true);
        Frame();
        return true;
    }

    // Lets the bot play until the match is won or lost or a revive is offered, and then compares
    // the ending with the wanted one. A value other than "win" or "lose" accepts whichever ending
    // comes.
    bool Play(const JourneyStep& step) {
        auto* ctrl = RazudGameCtrl::I();
        const auto over = [ctrl] { return ctrl->m_GameState == RazudGameState::Win || ctrl->m_GameState == RazudGameState::Lose; };
        const auto revive = [] { return OpenScreen("ReviveUI") != nullptr; };
        const bool lose = step.value == "lose";
        // The bot's seed follows from the runner's seed alone, so two runs with the same seed hand
        // it the same number.
        ArenaBot bot(seed ^ 0x9e3779b9u, lose ? 1.0f : 0.3f);
        // A loss: the hero never guards, and the match's level sends the ball to the hero after
        // every other role it meets, as the levels that target the player do.
        std::shared_ptr<LevelConfig> level;
        bool targetedPlayer = false;
        // Puts the level's flag back on every way out of the method, failures included. The config
        // is shared with the game, so a changed flag would carry over into later use of that
        // level. It holds references to the two variables above and must be declared after them,
        // so that it is destroyed while they still exist.
        struct Restore {
            std::shared_ptr<LevelConfig>& level;
            bool& was;
            ~Restore() {
                if (level) level->targetPlayer = was;
            }
        } restore{level, targetedPlayer};
        const auto each = [&] {
            // The config may not be there on the first frames, so this is tried again before each
            // one until it is. The `!level` test makes it happen once; a second pass would save
            // the flag already set to true as the old value.
            if (lose && !level && MapCtrl::I()->CurLevelConfig) {
                level = MapCtrl::I()->CurLevelConfig;
                targetedPlayer = level->targetPlayer;
                level->targetPlayer = true;
            }
            if (step.value == "win")
                if (CHero* hero = RoleCtrl::I()->Player()) hero->StartInvincible();  // ignored while it runs
            bot.Tick();
        };
        // If the wait ended because the game quit or its start-up stopped, `failure` already says
        // so and Fail keeps it. The time-out text is therefore used only when the time really ran
        // out.
        if (!StepUntil([&] { return over() || revive(); }, kMatchSeconds, each))
            return Fail("the match did not end within " + std::to_string(static_cast<int>(kMatchSeconds)) + " s; state " +
                        ArenaMatchRunner::StateName(ctrl->m_GameState) + "; open screens: " + OpenScreens());
        // A hero that fell has lost, whether or not a revive is offered.
        const bool won = ctrl->m_GameState == RazudGameState::Win;
        // While a revive is on offer the state is neither Win nor Lose, so the message asks
        // `over()` first and otherwise names the offer.
        if (step.value == "win" && !won)
            return Fail("the match was lost (" + std::string(over() ? ArenaMatchRunner::StateName(ctrl->m_GameState) : "revive offered") + ")");
        if (lose && won) return Fail("the match was won (Win)");
        return true;
    }

    // ---- The GM menu: its root under the UI canvas and the language picker beside it ----

    static std::vector<engine::GameObject*> GmRoots() {
        // Either lookup may find nothing. The list is then shorter or empty, and the searches that
        // go through it find no text instead of failing.
        std::vector<engine::GameObject*> roots;
        if (auto* root = CommonGameModule::GM::DebugUIShowControl::Instance()) roots.push_back(root->GetGameObject());
        if (engine::GameObject* canvas = engine::GameObject::Find("UICanvas"))
            for (auto* picker : canvas->GetComponentsInChildren<CommonGameModule::GM::GMChangeLang>()) roots.push_back(picker->GetGameObject());
        return roots;
    }
    static bool GmShown() {
        auto* root = CommonGameModule::GM::DebugUIShowControl::Instance();
        return root && root->Content && root->Content->ActiveInHierarchy();
    }
    /// The shown element under the GM roots whose text is `text` (exactly, else the first that
    /// contains it when `exact` is false); the control it belongs to when it sits on one.
    static engine::GameObject* GmElement(const std::string& text, bool exact) {
        // An exact match under any root beats a partial one met earlier. Looking for "Win" among
        // "Win all" and "Win" gives the second; with only "Win all" there, it is the answer when
        // `exact` is false and null when it is true. The object returned is the one holding the
        // text, and GmTap climbs from it to the control.
        engine::GameObject* partial = nullptr;
        for (engine::GameObject* root : GmRoots())
            for (engine::Text* t : root->GetComponentsInChildren<engine::Text>()) {
                if (t->GetText() == text) return t->GetGameObject();
                if (!exact && !partial && t->GetText().find(text) != std::string::npos) partial = t->GetGameObject();
            }
        return partial;
    }
    static std::string GmTexts() {
        std::string out;
        for (engine::GameObject* root : GmRoots())
            for (engine::Text* t : root->GetComponentsInChildren<engine::Text>())
                if (!t->GetText().empty()) out += (out.empty() ? "" : " | ") + t->GetText();
        return out.empty() ? "nothing" : out;
    }
    bool GmTap(const JourneyStep& step) {
        engine::GameObject* element = nullptr;
        // The answer of the wait is not needed, because the condition stores what it found in
        // `element`. The text must match exactly, so that a button whose longer label contains it
        // is not tapped by mistake.
        StepUntil([&] { return (element = GmElement(step.value, true)) != nullptr; }, 2.0f);
        if (!element) return Fail("the GM menu shows no \"" + step.value + "\"; it shows: " + GmTexts());
        // The control carrying the text: the nearest object at or above it that takes a click.
        engine::GameObject* control = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(element);
        if (!control) return Fail("\"" + step.value + "\" of the GM menu takes no tap");
        // Aims at the centre of the control rather than of its label, which may sit off to one
        // side. The cover test also takes the control, so its own label or icon on top does not
        // count as something in the way.
        const engine::Vector2 at = ScreenCentre(control);
        if (const std::string cover = CoveredBy(control, at); !cover.empty())
            return Fail("a tap on \"" + step.value + "\" of the GM menu lands on " + cover);
        input->Tap(engine::Time::FrameCount() + 1, at);
        for (int i = 0; i < 3; ++i) Frame();
        return true;
    }

    // Answers whether the step passed. `done` is the text printed for a passed step; the caller
    // presets it, and only Play replaces it. Methods called from here record their own reason
    // through Fail, which returns false so that it can end an expression.
    bool Run(const JourneyStep& step, std::string& done) {
        using K = JourneyStep::Kind;
        switch (step.kind) {
        case K::Wait:
            if (!StepUntil([&] { return ScreenRoot(step.screen) != nullptr; }, step.seconds))
                return Fail(step.screen + " not open after " + Seconds(step.seconds) + "; open screens: " + OpenScreens());
            return true;
        case K::Gone:
            // Stricter than the screen merely not being open: the UI module must exist and no
            // longer hold the screen. One that is still loading is not open, but it is not gone
            // either.
            if (!StepUntil([&] { return IsDialog(step.screen) ? !DialogRoot(step.screen) : MVRModule::UI() && !MVRModule::UI()->GetUI(step.screen); },
                           step.seconds))
                return Fail(step.screen + " still open after " + Seconds(step.seconds));
            return true;
        case K::Tap: return Tap(step);
        case K::Drag: return Drag(step);
        case K::ExpectScreen:
            if (!ScreenRoot(step.screen)) return Fail("open screens: " + OpenScreens());
            return true;
        case K::ExpectText: return ExpectText(step);
        case K::ExpectSlot: {
            std::string seen;
            if (!JourneySlots::Matches(step.slot, step.value, seen)) return Fail("slot holds " + seen);
            return true;
        }
        case K::ExpectLog: return ExpectLog(step);
        case K::ExpectPref: return ExpectPref(step);
        case K::ExpectFile: return ExpectFile(step);
        case K::ExpectTurn: return ExpectTurn(step);
        case K::ExpectPlace: return ExpectPlace(step);
        case K::ExpectShown: return Element(step) != nullptr;
        case K::ExpectHidden: {
            // Takes only the UI module's screens, and the screen itself must be open, so an
            // element of a closed screen does not pass as hidden. The element is then fetched
            // through FindElement, because Element would turn the hidden state looked for here
            // into a failure.
            if (!OpenScreen(step.screen)) return Fail("screen " + step.screen + " is not open; open screens: " + OpenScreens());
            engine::GameObject* element = FindElement(step.screen, step.path);
            if (!element) return Fail("no element '" + step.path + "' in " + step.screen);
            // A hidden element short-circuits to true; otherwise Fail records the reason and
            // supplies the false. Several cases below use the same form.
            return !element->ActiveInHierarchy() || Fail("element '" + step.path + "' of " + step.screen + " is shown");
        }
        case K::ExpectSprite: {
            engine::GameObject* element = Element(step);
            if (!element) return false;
            auto* image = element->GetComponent<engine::Image>();
            if (!image) return Fail("element '" + step.path + "' of " + step.screen + " has no image");
            const engine::Sprite* sprite = image->GetSprite();
            const std::string seen = sprite ? "'" + sprite->GetName() + "'" : "no sprite";
            return (sprite && sprite->GetName() == step.value) || Fail("element '" + step.path + "' of " + step.screen + " shows " + seen);
        }
        case K::ExpectEvent: {
            const std::string error = JourneyEvents::Expect(step.value, step.words);
            return error.empty() || Fail(error);
        }
        case K::Device: {
            const std::string error = JourneyDevice::Apply(step.words);
            if (!error.empty()) return Fail(error);
            return true;
        }
        // The condition never holds, so the wait runs its full time unless the game quits or its
        // start-up stops. Its false answer is expected and dropped.
        case K::Advance: StepUntil([] { return false; }, step.seconds); return true;
        case K::Away: return Away(step);
        // JourneyRunner::Run handles a restart before it gets here, so this case has nothing to
        // do.
        case K::Restart: return true;
        case K::GuiTap: {
            // The GUI helpers step the game through this callback and so through Frame, which
            // keeps the quit and start-up handling working while they wait.
            const std::string error = JourneyGui::Tap(*input, step.value, 2.0f, [this] { Frame(); });
            return error.empty() || Fail(error);
        }
        case K::GuiDrag: {
            const std::string error = JourneyGui::Drag(*input, step.value, step.dx, step.dy, [this] { Frame(); });
            return error.empty() || Fail(error);
        }
        case K::ExpectGui: {
            const std::string error = JourneyGui::Expect(step.value, 2.0f, [this] { Frame(); });
            return error.empty() || Fail(error);
        }
        case K::ExpectNoGui: {
            const std::string error = JourneyGui::ExpectNone(1.0f, [this] { Frame(); });
            return error.empty() || Fail(error);
        }
        case K::GuiGate: JourneyGui::Gate(*input, [this] { Frame(); }); return true;
        case K::GmTap: return GmTap(step);
        case K::GmType: {
            auto* gm = CommonGameModule::GM::DebugSettingsController::Instance();
            if (!gm || !gm->textInputField || !gm->GetGameObject()->ActiveInHierarchy()) return Fail("the GM menu is not shown");
            // Sets the field's text directly instead of sending key presses; the frame after it
            // gives the menu a chance to react.
            gm->textInputField->SetText(step.value);
            Frame();
            return true;
        }
        case K::ExpectGm:
            if (!StepUntil([&] { return GmElement(step.value, false) != nullptr; }, 2.0f))
                return Fail("the GM menu shows no \"" + step.value + "\"; it shows: " + GmTexts());
            return true;
        case K::ExpectNoGm:
            // The wait is turned round here: running out of time is the good outcome, and a menu
            // that shows at any look during that second fails the step.
            if (!StepUntil([&] { return GmShown(); }, 1.0f)) return true;
            return Fail("the GM menu is shown: " + GmTexts());
        case K::Play:
            if (!Play(step)) return false;
            // The state alone cannot tell a revive offer from a match still running, so the open
            // screen is looked at too. Once the state is Win or Lose its name is printed, even if
            // the revive screen is still open.
            done = OpenScreen("ReviveUI") && RazudGameCtrl::I()->m_GameState != RazudGameState::Win &&
                           RazudGameCtrl::I()->m_GameState != RazudGameState::Lose
                       ? "revive offered"
                           : ArenaMatchRunner::StateName(RazudGameCtrl::I()->m_GameState);
            return true;
        }
        return Fail("unknown step");
    }

    static std::string Seconds(float s) {
        char buf[32];
        // `%g` drops trailing zeros: 2 reads as "2 s" and 0.5 as "0.5 s".
        std::snprintf(buf, sizeof buf, "%g s", s);
        return buf;
    }
};

JourneyRunner::JourneyRunner(engine::Player& player, std::shared_ptr<engine::ScriptedInput> input, std::uint32_t seed)
    : m_impl(std::make_unique<Impl>(player, std::move(input), seed)) {}

JourneyRunner::~JourneyRunner() = default;

std::string JourneyRunner::RecordText() {
    MVRLoaclDataManager* local = MVRModule::LocalData();
    // The text is empty as long as the save manager or its data does not exist. Run relies on this
    // to tell that the record has not been loaded yet.
    return local && local->data() ? local->data()->ToJson() : std::string{};
}

namespace {

/// The slots whose values differ between two record texts, as "IntSavedArray[23] 80 -> 0".
std::vector<std::string> SlotDifferences(const std::string& before, const std::string& after) {
    const auto a = nlohmann::json::parse(before, nullptr, false);
    const auto b = nlohmann::json::parse(after, nullptr, false);
    if (a.is_discarded() || b.is_discarded()) return {"the record is no JSON"};
    std::vector<std::string> out;
    for (const auto& [member, value] : a.items()) {
        // A member missing from the second record compares as null and is reported as "-> null".
        // The loop walks the first record, so a member found only in the second is not reported.
        const auto other = b.contains(member) ? b[member] : nlohmann::json();
        // Arrays of equal length are compared entry by entry, so [1,80] against [1,0] reports only
        // index 1 as "80 -> 0". Arrays whose lengths differ are reported whole by the branch
        // below, as their indexes no longer need to correspond.
        if (value.is_array() && other.is_array() && value.size() == other.size()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                if (value[i] != other[i])
                    out.push_back(member + "[" + std::to_string(i) + "] " + value[i].dump() + " -> " + other[i].dump());
        } else if (value != other) {
            out.push_back(member + " " + value.dump() + " -> " + other.dump());
        }
    }
    return out;
}

} // namespace

void JourneyRunner::WhenStarted(std::function<bool()> started, std::function<void()> action) {
    // Only stored here: Frame tests the condition after each frame it steps. There is room for one
    // pair, so a second call replaces an action that has not run yet.
    m_impl->started = std::move(started);
    m_impl->onStart = std::move(action);
}

JourneyOutcome JourneyRunner::Run(const JourneyParse& script, int firstStep, const std::string& savedRecord) {
    if (firstStep > 0 && !savedRecord.empty()) {
        // A restart at index 4 ends its run with 5 as the step to go on from. Called again with 5,
        // this finds the restart step at index 4, and the result of the comparison is printed
        // under that step's line. With an empty record nothing is compared.
        const JourneyStep& restart = script.steps[static_cast<size_t>(firstStep) - 1];
        m_impl->failure.clear();
        // Compared once the game has started again: its first screen is open.
        const bool loaded = m_impl->StepUntil(
            [] { return !RecordText().empty() && (OpenScreen("HallUI") || OpenScreen("GuideSoloUI")); }, 30.0f);
        // Compared only if the game came up; otherwise the list stays empty and the failure text
        // speaks of the start instead of slots.
        const std::vector<std::string> changed = loaded ? SlotDifferences(savedRecord, RecordText()) : std::vector<std::string>{};
        if (!loaded || !changed.empty()) {
            std::string why = !loaded ? (m_impl->failure.empty() ? "the game did not start again with its record" : m_impl->failure)
                                      : std::to_string(changed.size()) + " slots changed:";
            for (const std::string& c : changed) why += " " + c + ";";
            std::printf("journey: line %d: %s: FAILED: %s\n", restart.line, restart.text.c_str(), why.c_str());
            std::fflush(stdout);
            return {JourneyOutcome::Kind::Failed, firstStep - 1};
        }
        std::printf("journey: line %d: %s: started again, every slot as saved\n", restart.line, restart.text.c_str());
    }
    for (size_t i = static_cast<size_t>(firstStep); i < script.steps.size(); ++i) {
        const JourneyStep& step = script.steps[i];
        if (step.kind == JourneyStep::Kind::Restart) {
            std::printf(step.value == "fresh" ? "journey: line %d: %s: starting again on a fresh data folder, the same phone (%d frames run)\n"
                                              : "journey: line %d: %s: saving and starting again (%d frames run)\n",
                        step.line, step.text.c_str(), engine::Time::FrameCount());
            // Flushed at once, so the line is out even if the process does not end normally.
            std::fflush(stdout);
            // The index handed back is that of the next step, so the restart itself is not played
            // twice.
            return {JourneyOutcome::Kind::Restart, static_cast<int>(i) + 1};
        }
        std::string done = "ok";
        // Fail keeps the first reason it is given, so one left over from the step before would
        // hide this step's own.
        m_impl->failure.clear();
        // Checks and phone answers keep the lines the last acting step logged, so several checks
        // can read them.
        using K = JourneyStep::Kind;
        // A new kind of check has to be added to this list, or it will empty the log before an
        // ExpectLog that follows it. ExpectGui and ExpectNoGui step frames as well, and what those
        // frames log is added to the lines kept.
        const bool keepsLog = step.kind == K::ExpectScreen || step.kind == K::ExpectText || step.kind == K::ExpectSlot ||
                              step.kind == K::ExpectLog || step.kind == K::ExpectPref || step.kind == K::ExpectTurn || step.kind == K::ExpectPlace || step.kind == K::ExpectEvent || step.kind == K::ExpectShown || step.kind == K::ExpectHidden || step.kind == K::ExpectSprite ||
                              step.kind == K::ExpectGui || step.kind == K::ExpectNoGui || step.kind == K::Device;
        if (!keepsLog) m_impl->logSinceStep.clear();
        // Once the game has closed itself only its files are left to look at.
        const bool wasQuit = m_impl->quit;
        // After a quit any step other than ExpectFile fails without being run, since the others
        // need a game that still steps.
        const bool passed = wasQuit && step.kind != K::ExpectFile ? m_impl->Fail("the game has quit") : m_impl->Run(step, done);
        // True only for the step during which the game quit, so the player is shut down once. That
        // step's own answer is set aside: a tap on an exit button has done its work, although the
        // frames after it no longer ran.
        if (!wasQuit && m_impl->quit) {
            // Closed as a phone app closes itself: its quit handlers run, nothing after it plays.
            m_impl->player.Quit();
            std::printf("journey: line %d: %s: the game quit (%d frames run)\n", step.line, step.text.c_str(), engine::Time::FrameCount());
            continue;
        }
        if (!passed) {
            // Makes sure a failed step prints some reason, even if the code that answered false
            // recorded none.
            if (m_impl->failure.empty()) m_impl->failure = "stopped";
            std::printf("journey: line %d: %s: FAILED: %s\n", step.line, step.text.c_str(), m_impl->failure.c_str());
            std::fflush(stdout);
            return {JourneyOutcome::Kind::Failed, static_cast<int>(i), m_impl->quit};
        }
        std::printf("journey: line %d: %s: %s\n", step.line, step.text.c_str(), done.c_str());
    }
    std::printf("journey: passed, %zu steps (%d frames run)\n", script.steps.size(), engine::Time::FrameCount());
    std::fflush(stdout);
    return {JourneyOutcome::Kind::Passed, static_cast<int>(script.steps.size()), m_impl->quit};
}

engine::GameObject* JourneyRunner::FindElement(const std::string& screen, const std::string& path) {
    engine::GameObject* root = ScreenRoot(screen);
    if (!root) return nullptr;
    // "." or an empty path names the screen's root object. Visibility is not looked at here;
    // Element adds that test, while ExpectHidden needs the hidden element returned.
    if (path == "." || path.empty()) return root;
    engine::Transform* found = root->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

std::string JourneyRunner::OpenScreens() {
    GameFramework::UIModule* ui = MVRModule::UI();
    std::string names;
    if (ui)
        for (const auto& [name, screen] : ui->UIList())
            if (OpenScreen(name)) names += (names.empty() ? "" : ", ") + name;
    for (const char* dialog : {"EvaluateUI", "AntiAddiction"})
        if (DialogRoot(dialog)) names += (names.empty() ? "" : ", ") + std::string(dialog);
    return names.empty() ? "none" : names;
}

bool JourneyRunner::IsScreenClass(const std::string& name) {
    if (IsDialog(name)) return true;
    auto& registry = engine::TypeRegistry::Instance();
    // Searches the registered types and not the open screens, so a name can be tested before the
    // screen was ever shown, provided its type is registered. The namespace plays no part in the
    // comparison, and a class of that name which is not a BaseUI is passed over.
    for (const engine::TypeInfo* t : registry.All())
        if (t->shortName == name && registry.IsA(*t, "GameFramework.BaseUI")) return true;
    return false;
}

} // namespace Arena
