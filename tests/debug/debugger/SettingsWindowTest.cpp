// The overlay's layout in stored preferences, its sliders, presets and reset, and the byte texts.
#include "../DebuggerTestSupport.h"

#include "debug/debugger/ScrollableDebuggerWindowBase.h"
#include "debug/debugger/SettingsWindow.h"

#include <cmath>
#include <limits>

namespace {

using CommonGameModule::Debugger::DebuggerSystem;
using CommonGameModule::Debugger::ScrollableDebuggerWindowBase;
using engine::PlayerPrefs;

// The unit is chosen before rounding: 1048575 is still below 1024 * 1024, so it stays in KB, and
// 1023.999 then rounds up to "1024.00 KB". Values under 1024, negative ones too, print as whole
// bytes without decimals.
TEST(ScrollableDebuggerWindowBase, ByteLengthTexts) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {1023, "1023 Bytes"}, {1024, "1.00 KB"}, {1536, "1.50 KB"}, {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"}, {5000000, "4.77 MB"}, {std::numeric_limits<std::int64_t>::max(), "8.00 EB"}, {-5, "-5 Bytes"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(ScrollableDebuggerWindowBase::GetByteLengthString(bytes), text) << bytes;
}

// The tests put preferences in place first, start the overlay, then drive it through taps and held
// touches as a user would. Layout is checked both on the live overlay and in the stored
// "Debugger.*" keys.
class SettingsWindowTest : public debugtest::DebuggerTest {
protected:
    void SetUp() override {
        DebuggerTest::SetUp();
        // Stored preferences would otherwise carry a layout from one test into the next. This has
        // to happen before a test calls StartOverlay, because stored values take effect at the
        // start.
        PlayerPrefs::DeleteAll();
    }
    // Walks from the floating icon to the settings page by the texts on the controls. A failing
    // ASSERT leaves only this helper, so the calling test continues after it.
    void OpenSettings() {
        player.Step();
        ASSERT_TRUE(Tap("FPS: "));
        ASSERT_TRUE(Tap("Other"));
        ASSERT_TRUE(Tap("Settings"));
    }
    /// Holds a finger on the control showing `text` for `frames` frames.
    void Hold(const std::string& text, int frames) {
        // The control is looked up once, so the finger stays at this point even if the layout
        // changes during the press.
        const auto* control = Pass().FindControl(text);
        ASSERT_NE(control, nullptr) << text;
        const engine::Vector2 c = control->rect.Center();
        // Control rects count y downward from the top, touches upward from the bottom. On a screen
        // 1000 high, a control centred at y 200 is touched at y 800.
        const engine::Vector2 at{c.x, static_cast<float>(engine::Screen::Height()) - c.y};
        const int start = engine::Time::FrameCount() + 1;
        // The loop includes `frames` itself: Hold("-", 4) queues five inputs, Began, three
        // Stationary and Ended.
        for (int i = 0; i <= frames; ++i) {
            engine::InputFrame f;
            f.touches.push_back({0, at, {}, i == 0 ? engine::TouchPhase::Began : i == frames ? engine::TouchPhase::Ended : engine::TouchPhase::Stationary});
            input->At(start + i, f);
        }
        // One frame more than the queued inputs, so a frame still runs after the finger is lifted.
        player.Run(frames + 2);
    }
};

TEST_F(SettingsWindowTest, UsageFirstStartKeepsTheDefaultsAndWritesNothing) {
    DebuggerSystem* overlay = StartOverlay(true);
    const float sw = static_cast<float>(engine::Screen::Width()), sh = static_cast<float>(engine::Screen::Height());
    EXPECT_FLOAT_EQ(overlay->IconRect().x, 10);
    EXPECT_FLOAT_EQ(overlay->IconRect().y, sh * 0.25f);
    EXPECT_FLOAT_EQ(overlay->WindowRect().width, sw);
    EXPECT_FLOAT_EQ(overlay->WindowRect().height, sh);
    EXPECT_FLOAT_EQ(overlay->WindowScale(), 1);
    OpenSettings();
    // Merely showing the page must not store the defaults. A stored width would be restored at the
    // next start instead of following the screen size.
    EXPECT_FALSE(PlayerPrefs::HasKey("Debugger.Window.Width"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Debugger.Window.Scale"));
}

TEST_F(SettingsWindowTest, StoredLayoutIsRestored) {
    PlayerPrefs::SetFloat("Debugger.Icon.X", 30);
    PlayerPrefs::SetFloat("Debugger.Icon.Y", 400);
    PlayerPrefs::SetFloat("Debugger.Window.X", 20);
    PlayerPrefs::SetFloat("Debugger.Window.Y", 40);
    PlayerPrefs::SetFloat("Debugger.Window.Width", 600);
    PlayerPrefs::SetFloat("Debugger.Window.Height", 900);
    PlayerPrefs::SetFloat("Debugger.Window.Scale", 1.5f);
    DebuggerSystem* overlay = StartOverlay(true);
    EXPECT_FLOAT_EQ(overlay->IconRect().x, 30);
    // Only the icon's position was stored, so its width is still the default 100.
    EXPECT_FLOAT_EQ(overlay->IconRect().width, 100);
    const engine::Rect w = overlay->WindowRect();
    EXPECT_EQ((std::vector<float>{w.x, w.y, w.width, w.height}), (std::vector<float>{20, 40, 600, 900}));
    EXPECT_FLOAT_EQ(overlay->WindowScale(), 1.5f);
}

TEST_F(SettingsWindowTest, UnreadableStoredLayoutFallsBackToTheDefaults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        const char* key;
        float value;
        const char* logged;
    };
    // Each case stores a single bad value and leaves the other keys absent. Any bad part of the
    // window rect is reported under the same text, whether it is the width or the x position.
    const Case cases[] = {
        {"NaN scale", "Debugger.Window.Scale", nan, "stored scale"},
        {"scale out of range", "Debugger.Window.Scale", 40, "stored scale"},
        {"window too narrow", "Debugger.Window.Width", 5, "stored window rect"},
        {"window off the screen", "Debugger.Window.X", 1e6f, "stored window rect"},
        {"window x NaN", "Debugger.Window.X", nan, "stored window rect"},
        {"icon off the screen", "Debugger.Icon.Y", -5000, "stored icon position"},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetFloat(c.key, c.value);
        // Several cases expect the same message, so a line left from an earlier case would satisfy
        // Logged without the current start having reported anything.
        lines.clear();
        DebuggerSystem* overlay = StartOverlay(true);
        ASSERT_NE(overlay, nullptr) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        const engine::Rect w = overlay->WindowRect(), i = overlay->IconRect();
        EXPECT_FLOAT_EQ(overlay->WindowScale(), 1) << c.what;
        EXPECT_FLOAT_EQ(w.x, 0) << c.what;
        EXPECT_FLOAT_EQ(w.width, static_cast<float>(engine::Screen::Width())) << c.what;
        EXPECT_FLOAT_EQ(i.y, static_cast<float>(engine::Screen::Height()) * 0.25f) << c.what;
        // Each case needs a fresh start, since that is when the stored layout is read; the overlay
        // of this pass is therefore removed before the next one.
        engine::Object::DestroyImmediate(overlay->GetGameObject());
        host = nullptr;
    }
}

TEST_F(SettingsWindowTest, ScaleButtonsStayInRangeAndPresetsSetExactly) {
    DebuggerSystem* overlay = StartOverlay(true);
    OpenSettings();
    overlay->WindowRect({0, 0, 250, 450});  // the whole page stays on the screen up to 4x
    // A frame has to pass so that the page is laid out in the new rect before Tap looks for its
    // buttons.
    player.Step();
    ASSERT_TRUE(Tap("2.5x"));
    EXPECT_FLOAT_EQ(overlay->WindowScale(), 2.5f);
    ASSERT_TRUE(Tap("4.0x"));
    // Starts at the upper limit, so each further step up must leave the scale at 4. The same is
    // done below at the lower limit of 0.5.
    Hold("+", 5);
    EXPECT_FLOAT_EQ(overlay->WindowScale(), 4);
    ASSERT_TRUE(Tap("0.5x"));
    Hold("-", 5);
    EXPECT_FLOAT_EQ(overlay->WindowScale(), 0.5f);
}

TEST_F(SettingsWindowTest, ResetLayoutIsStoredByTheNextUpdate) {
    DebuggerSystem* overlay = StartOverlay(true);
    OpenSettings();
    overlay->WindowRect({5, 5, 300, 900});
    overlay->WindowScale(1.5f);
    player.Step();
    // The fallback of 0 makes a missing key fail the check, so this proves that the value was
    // written.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Width", 0), 300);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Scale", 0), 1.5f);
    ASSERT_TRUE(Tap("Reset Layout"));
    // Reset writes the default values over the old ones. If it merely deleted the keys, these
    // reads would give 0.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Width", 0), static_cast<float>(engine::Screen::Width()));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Scale", 0), 1);
}

TEST_F(SettingsWindowTest, WidthSliderStaysWithinItsRange) {
    DebuggerSystem* overlay = StartOverlay(true);
    OpenSettings();
    // One above the lower limit of 100, so the hold both reaches the limit and pushes against it.
    overlay->WindowRect({0, 0, 101, 1000});
    player.Step();
    Hold("-", 4);  // the first "-": width 100; the next ones stay there
    EXPECT_FLOAT_EQ(overlay->WindowRect().width, 100);
    // The slider ends 20 below the screen width, although the default window fills the screen. On
    // a screen 720 wide the test starts at 699 and must stop at 700.
    overlay->WindowRect({0, 0, static_cast<float>(engine::Screen::Width()) - 21, 1000});
    player.Step();
    Hold("+", 4);
    EXPECT_FLOAT_EQ(overlay->WindowRect().width, static_cast<float>(engine::Screen::Width()) - 20);
}

} // namespace
