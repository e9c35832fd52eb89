// The immediate-mode GUI: layout from text measurement, pointer handling, scale matrix,
// windows, scroll views and the draw list a renderer and a tester read.
#include "engine/imgui/Gui.h"
#include "engine/imgui/GuiPass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Vector2;
using engine::imgui::Gui;
using engine::imgui::GuiContent;

// The size handed to BeginPass in each pass. Pointer positions in the tests are pixels of this 720
// x 1280 screen, whatever scale the drawing sets.
constexpr float kW = 720, kH = 1280;

// The three flags are set independently, so a gesture has to be spelled out as a run of passes on
// one Gui: the press is down and held, a drag is held alone, the lift is up alone.
Gui::Pointer At(float x, float y, bool down, bool held, bool up) {
    Gui::Pointer p;
    p.position = {x, y};
    p.down = down;
    p.held = held;
    p.up = up;
    return p;
}
// Off the screen at (-100, -100) with no flag set, so it touches none of the controls. Used to lay
// out a pass whose rects are read afterwards, or to let a gesture settle.
Gui::Pointer Idle() { return At(-100, -100, false, false, false); }

/// Runs one pass of `draw` with `pointer`.
void Pass(Gui& gui, const Gui::Pointer& pointer, const std::function<void(Gui&)>& draw) {
    // Controls are drawn between BeginPass and EndPass, and the tests read LastPass after this
    // returns. What a press started is remembered in `gui`, so the passes of one gesture must
    // share it.
    gui.BeginPass(pointer, kW, kH);
    draw(gui);
    gui.EndPass();
}

TEST(Gui, UsageButtonInAnArea) {
    Gui gui;
    int clicks = 0;
    const auto draw = [&](Gui& g) {
        engine::imgui::AreaScope area(g, {100, 200, 300, 400});
        // The width 0 leaves the size to the layout, which gives the area's 300; the height 40 is
        // used as given. The tests below pass 0 for the same reason.
        if (g.Button("OK", nullptr, 0, 40)) ++clicks;
    };
    Pass(gui, Idle(), draw);
    const auto* ok = gui.LastPass().FindControl("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->rect.x, 100);
    EXPECT_FLOAT_EQ(ok->rect.y, 200);
    EXPECT_FLOAT_EQ(ok->rect.width, 300);  // a vertical group's control fills its width
    EXPECT_FLOAT_EQ(ok->rect.height, 40);
    // The button covers x 100..400 and y 200..240, so (150, 210) is inside. The press alone must
    // not count, and the idle pass at the end shows that one lift gives one click, not one per
    // later pass.
    Pass(gui, At(150, 210, true, true, false), draw);
    EXPECT_EQ(clicks, 0);  // a click lands when the finger lifts
    Pass(gui, At(150, 210, false, false, true), draw);
    EXPECT_EQ(clicks, 1);
    Pass(gui, Idle(), draw);
    EXPECT_EQ(clicks, 1);
}

TEST(Gui, ClickNeedsPressAndReleaseOnTheSameControl) {
    struct Case {
        const char* what;
        Vector2 press, release;
        int clicks;
    };
    // The button spans (10, 10) to (60, 40): (20, 20) and (25, 25) are inside it, (500, 500) is
    // not. The first case also shows that the finger may move a little between press and lift.
    const Case cases[] = {
        {"press and release on it", {20, 20}, {25, 25}, 1},
        {"press on it, release beside", {20, 20}, {500, 500}, 0},
        {"press beside, release on it", {500, 500}, {20, 20}, 0},
    };
    for (const Case& c : cases) {
        // A new Gui for each case, so a press left over from one case cannot complete a click in
        // the next.
        Gui gui;
        int clicks = 0;
        const auto draw = [&](Gui& g) {
            if (g.Button(Rect{10, 10, 50, 30}, "B")) ++clicks;
        };
        Pass(gui, At(c.press.x, c.press.y, true, true, false), draw);
        Pass(gui, At(c.release.x, c.release.y, false, false, true), draw);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST(Gui, ScaleMatrixMapsUnitsToPixelsBothWays) {
    Gui gui;
    bool clicked = false;
    const auto draw = [&](Gui& g) {
        // The scale is set within the pass and again in each one. The rect is given in units and
        // recorded in pixels: x 10 * 2 = 20, width 50 * 2 = 100.
        g.SetScale(2);
        // Button stands before `|| clicked` so that it is still called once `clicked` is true; the
        // other order would skip the control in later passes.
        clicked = g.Button(Rect{10, 10, 50, 20}, "Scaled") || clicked;
    };
    Pass(gui, Idle(), draw);
    const auto* b = gui.LastPass().FindControl("Scaled");
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->rect.x, 20);
    EXPECT_FLOAT_EQ(b->rect.width, 100);
    // (100, 40) on the screen is (50, 20) in units: inside.
    Pass(gui, At(100, 40, true, true, false), draw);
    // Read as units without dividing by the scale, (100, 40) would miss the button, which ends at
    // (60, 30). The click therefore proves the mapping from pixels back to units.
    Pass(gui, At(100, 40, false, false, true), draw);
    EXPECT_TRUE(clicked);
}

TEST(Gui, RichTextIsDrawnWithoutItsTags) {
    Gui gui;
    Pass(gui, Idle(), [](Gui& g) { g.Label("<color=#ff0000ff><b>FPS: 60.00</b></color>"); });
    const auto& cmds = gui.LastPass().commands;
    ASSERT_FALSE(cmds.empty());
    // The text is the last command of the pass. Both nested tags must have become fields of it:
    // ff0000ff gives red 1 and green 0, and the b tag sets `bold`. ShowsText below finds a part of
    // a text, here "FPS".
    const auto& text = cmds.back();
    EXPECT_EQ(text.text, "FPS: 60.00");
    EXPECT_TRUE(text.bold);
    EXPECT_FLOAT_EQ(text.color.r, 1);
    EXPECT_FLOAT_EQ(text.color.g, 0);
    EXPECT_TRUE(gui.LastPass().ShowsText("FPS"));
}

TEST(Gui, RichTextDrawnAgainShowsWhatChangedSinceTheLastPass) {
    struct Step {
        const char* text;
        engine::Color base;
        const char* shown;
        engine::Color color;
    };
    const engine::Color white = engine::Color::White(), green = engine::Color::Green(), red = engine::Color::Red();
    // Neighbouring steps differ in little: the base colour, the letter, then the colour tag. The
    // fifth step returns to the first text, and the last shows the same letter without tags. A
    // result reused for the wrong text or colour would fail here.
    const Step steps[] = {
        {"<b>A</b>", white, "A", white},
        {"<b>A</b>", green, "A", green},  // the same text over another base colour
        {"<b>B</b>", white, "B", white},
        {"<color=#ff0000ff>B</color>", white, "B", red},
        {"<b>A</b>", white, "A", white},
        {"A", white, "A", white},
    };
    // One Gui for all steps on purpose: whatever it remembers of a parsed text has to survive the
    // change to the next one.
    Gui gui;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        // A copy of the skin's button style, so changing the text colour leaves the skin alone. It
        // lives until the end of the step, past the pass that is given its address.
        engine::imgui::GuiStyle style = gui.Skin().button;
        style.textColor = step.base;
        Pass(gui, Idle(), [&](Gui& g) { g.Button(step.text, &style, 0, 40); });
        const auto& cmds = gui.LastPass().commands;
        ASSERT_FALSE(cmds.empty());
        EXPECT_EQ(cmds.back().text, step.shown);
        EXPECT_EQ(cmds.back().color, step.color);
        ASSERT_EQ(gui.LastPass().controls.size(), 1u);
        EXPECT_EQ(gui.LastPass().controls[0].text, step.shown);
    }
}

TEST(Gui, ManyRichTextsInOnePassEachShowTheirOwnText) {
    Gui gui;
    // Enough different texts in one pass to show a mix-up between them. The second pass draws the
    // same rows again, when anything remembered from the first could be reused.
    constexpr int kCount = 300;
    for (int pass = 0; pass < 2; ++pass) {
        Pass(gui, Idle(), [](Gui& g) {
            // The area is far taller than the 300 rows of height 1, so none of them falls outside
            // it.
            engine::imgui::AreaScope area(g, {0, 0, kW, 1e6f});
            for (int i = 0; i < kCount; ++i) g.Label("<b>row " + std::to_string(i) + "</b>", nullptr, 0, 1);
        });
        std::vector<std::string> texts;
        // Picks out the text commands, so a background or other drawing cannot shift the row
        // numbers compared below.
        for (const auto& c : gui.LastPass().commands)
            if (c.kind == engine::imgui::DrawCommand::Kind::Text) texts.push_back(c.text);
        ASSERT_EQ(texts.size(), static_cast<size_t>(kCount));
        for (int i = 0; i < kCount; ++i) EXPECT_EQ(texts[static_cast<size_t>(i)], "row " + std::to_string(i));
    }
}

TEST(Gui, TextSizeComesFromTheEngineFontMetrics) {
    engine::imgui::GuiStyle style;
    // Without padding the result is the text alone: "ab" is 2 * 10 = 20 wide, and the two wide
    // characters are 2 * 20 = 40. They count as characters, not as their six UTF-8 bytes.
    style.padding = {};
    style.fontSize = 20;
    // Half the size for ASCII, the full size for other characters.
    EXPECT_FLOAT_EQ(Gui::CalcSize(GuiContent("ab"), style).x, 20);
    EXPECT_FLOAT_EQ(Gui::CalcSize(GuiContent("日志"), style).x, 40);
    style.wordWrap = true;
    // At size 20 "aaaa" is 4 * 10 = 40 wide and just fits the width 40, while the longer text
    // needs 140 and has to wrap, which makes it taller.
    EXPECT_GT(Gui::CalcHeight(GuiContent("aaaa aaaa aaaa"), style, 40), Gui::CalcHeight(GuiContent("aaaa"), style, 40));
}

TEST(Gui, ToolbarAnswersTheTappedIndex) {
    Gui gui;
    int selected = 0;
    // The toolbar keeps no selection of its own: the caller passes the index in and stores the
    // answer for the next pass. Three entries share the width 300, so each is 100 wide.
    const auto draw = [&](Gui& g) { selected = g.Toolbar(selected, {"A", "B", "C"}, 50, 300); };
    Pass(gui, Idle(), draw);
    const auto* c = gui.LastPass().FindControl("C");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->rect.width, 100);
    const Vector2 at = c->rect.Center();
    Pass(gui, At(at.x, at.y, true, true, false), draw);
    Pass(gui, At(at.x, at.y, false, false, true), draw);
    EXPECT_EQ(selected, 2);
}

TEST(Gui, WindowDragsByItsAreaButNotThroughAControl) {
    Gui gui;
    Rect window{100, 100, 200, 200};
    bool pressed = false;
    const auto draw = [&](Gui& g) {
        // Window returns the rect after any drag, and the caller must store it or the window would
        // not stay where it was moved. Rects inside the callback count from the window's corner.
        window = g.Window(0, window, [&](int) {
            g.DragWindow({0, 0, 200, 50});
            if (g.Button(Rect{150, 10, 40, 30}, "X")) pressed = true;
        }, "W");
    };
    Pass(gui, Idle(), draw);
    Pass(gui, At(110, 110, true, true, false), draw);
    // The press at (110, 110) is (10, 10) within the window, inside the drag area. Moving by (30,
    // 40) takes the corner from (100, 100) to (130, 140).
    Pass(gui, At(140, 150, false, true, false), draw);
    EXPECT_FLOAT_EQ(window.x, 130);
    EXPECT_FLOAT_EQ(window.y, 140);
    Pass(gui, At(140, 150, false, false, true), draw);
    // A press on the button inside the drag area moves nothing.
    const Rect before = window;
    // This is (160, 20) within the window: inside the drag area and on the button, which spans
    // 150..190 by 10..40. The button takes the press although DragWindow was called first. No lift
    // follows, so `pressed` stays false.
    Pass(gui, At(window.x + 160, window.y + 20, true, true, false), draw);
    Pass(gui, At(window.x + 200, window.y + 60, false, true, false), draw);
    EXPECT_FLOAT_EQ(window.x, before.x);
    EXPECT_FLOAT_EQ(window.y, before.y);
    EXPECT_FALSE(pressed);
}

/// The two lists hold the same commands and controls, field for field.
void ExpectSameDrawing(const engine::imgui::DrawList& a, const engine::imgui::DrawList& b, const std::string& step) {
    // The sizes are asserted first because the loop indexes both lists. A failed ASSERT leaves
    // this helper, not the test that called it.
    ASSERT_EQ(a.commands.size(), b.commands.size()) << step;
    for (size_t i = 0; i < a.commands.size(); ++i) {
        const auto &x = a.commands[i], &y = b.commands[i];
        EXPECT_TRUE(x.kind == y.kind && x.rect == y.rect && x.color == y.color && x.texture == y.texture && x.text == y.text &&
                    x.fontSize == y.fontSize && x.bold == y.bold && x.italic == y.italic)
            << step << ": command " << i << " '" << x.text << "' / '" << y.text << "'";
    }
    ASSERT_EQ(a.controls.size(), b.controls.size()) << step;
    for (size_t i = 0; i < a.controls.size(); ++i)
        EXPECT_TRUE(a.controls[i].text == b.controls[i].text && a.controls[i].rect == b.controls[i].rect) << step << ": control " << i;
}

TEST(Gui, KeptWindowLooksAsTheWindowAndLaysOutOnlyWhatChanged) {
    // The same passes through a kept window and a plain one: the same drawing, rect, clicks and
    // last rect each pass, the kept content run only when something it is kept by changed.
    struct Step {
        const char* name;
        Gui::Pointer pointer;
        bool runs;
    };
    // Each side has its own Gui, window rect and counters, so the two share no pointer state. The
    // label, version, title and scale below are common to both.
    struct Side {
        Gui gui;
        Rect window{100, 100, 300, 200};
        int runs = 0, clicks = 0;
    } kept, plain;
    std::string label = "<b>rate</b> 60";
    // KeptWindow cannot see what the callback draws, so the caller has to raise this number
    // whenever the content would differ, as the step with the new label does.
    std::uint64_t version = 1;
    std::string title = "Icon";
    float scale = 1;
    const auto content = [&](Side& side) {
        Gui& g = side.gui;
        ++side.runs;
        g.DragWindow({0, 0, 300, 20});
        g.Label(label);
        g.Space(5);
        if (g.Button(Rect{10, 60, 120, 40}, "Go")) ++side.clicks;
    };
    const auto pass = [&](Side& side, const Gui::Pointer& pointer, bool keep) {
        Pass(side.gui, pointer, [&](Gui& g) {
            g.SetScale(scale);
            // Drawn outside the window and thus in each pass, even when the kept content is not
            // run. Only `content` adds to `runs`.
            g.Label("above");
            const auto inside = [&](int) { content(side); };
            side.window = keep ? g.KeptWindow(3, side.window, version, inside, title) : g.Window(3, side.window, inside, title);
        });
    };
    const auto run = [&](const Step& step, const std::function<void()>& change) {
        change();
        // The change is made first, then both sides get the same pointer. The run count is taken
        // before the passes so that each step is judged by its own 0 or 1.
        const int before = kept.runs;
        pass(kept, step.pointer, true);
        pass(plain, step.pointer, false);
        ExpectSameDrawing(kept.gui.LastPass(), plain.gui.LastPass(), step.name);
        EXPECT_EQ(kept.window, plain.window) << step.name;
        EXPECT_EQ(kept.clicks, plain.clicks) << step.name;
        EXPECT_EQ(kept.gui.LastRect(), plain.gui.LastRect()) << step.name;
        EXPECT_EQ(kept.runs - before, step.runs ? 1 : 0) << step.name;
    };
    const auto none = [] {};
    run({"first pass", Idle(), true}, none);
    run({"nothing changed", Idle(), false}, none);
    run({"the pointer moved alone", At(400, 900, false, false, false), false}, none);
    run({"a press outside the window", At(600, 900, true, true, false), false}, none);
    run({"held outside", At(620, 950, false, true, false), false}, none);
    // (150, 170) is over Go, which spans 110..230 by 160..200 on the screen. As the press began
    // outside the window, neither holding nor lifting there runs the content or clicks.
    run({"held outside, over the window", At(150, 170, false, true, false), false}, none);
    run({"let go over the window", At(150, 170, false, false, true), false}, none);
    EXPECT_EQ(kept.clicks, 0);
    run({"a new text under a new version", Idle(), true}, [&] {
        label = "<b>rate</b> 30";
        ++version;
    });
    run({"the same again", Idle(), false}, none);
    // Moved by the caller, not by a drag: the rect passed in is one of the things the content is
    // kept by, like the scale, title and skin in the next steps.
    run({"the window moved", Idle(), true}, [&] { kept.window.y = plain.window.y = 150; });
    run({"the scale changed", Idle(), true}, [&] { scale = 2; });
    run({"the title changed", Idle(), true}, [&] { title = "Icon 2"; });
    run({"a skin was set", Idle(), true}, [&] {
        engine::imgui::GuiSkin skin = engine::imgui::GuiSkin::Default();
        skin.button.background = {0.5f, 0, 0, 1};
        kept.gui.SetSkin(skin);
        plain.gui.SetSkin(skin);
    });
    run({"kept at the new skin", Idle(), false}, none);
    // Go stands at window (100, 150) + (10, 60) units, scale 2.
    run({"a press on the button", At(250, 440, true, true, false), true}, none);
    // (250, 440) is (125, 220) in units, (25, 70) within the window and so on Go. While a gesture
    // that began inside goes on, the content runs in each pass, since a control may have to answer
    // it.
    run({"held", At(250, 440, false, true, false), true}, none);
    run({"let go: a click", At(250, 440, false, false, true), true}, none);
    EXPECT_EQ(kept.clicks, 1);
    run({"idle after the click", Idle(), false}, none);
    // (560, 440) is (180, 70) within the window, right of the button, which ends at 130. The
    // content still runs, though nothing is clicked.
    run({"a press inside the window beside the button", At(560, 440, true, true, false), true}, none);
    run({"let go beside the button", At(560, 440, false, false, true), true}, none);
    run({"a press in the caption", At(210, 310, true, true, false), true}, none);
    // From (210, 310) to (250, 350) is 40 pixels each way, or 20 units at scale 2, which brings
    // the window's x from 100 to 120.
    run({"dragged", At(250, 350, false, true, false), true}, none);
    run({"let go after the drag", At(250, 350, false, false, true), true}, none);
    EXPECT_EQ(kept.window.x, 120);
    // After the drag the content runs once more without the pointer; the pass after this one can
    // use what was kept.
    run({"idle where the drag left it", Idle(), true}, none);
    run({"idle again", Idle(), false}, none);
}

TEST(Gui, KeptWindowWithAScrollViewRunsEveryPass) {
    Gui gui;
    int runs = 0;
    const auto draw = [&](Gui& g) {
        // The rect, version and title never change, which would let a plain content be kept. The
        // scroll view inside is what makes it run in all three passes.
        g.KeptWindow(1, {0, 0, 300, 300}, 7, [&](int) {
            ++runs;
            // The returned offset is dropped and zero is passed each time, so the list stays at
            // its top and "row 0" is in view.
            g.BeginScrollView({0, 0}, 100);
            for (int i = 0; i < 20; ++i) g.Label("row " + std::to_string(i));
            g.EndScrollView();
        }, "List");
    };
    for (int i = 0; i < 3; ++i) Pass(gui, Idle(), draw);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(gui.LastPass().ShowsText("row 0"));
}

TEST(Gui, RepeatButtonFiresOnEveryPassWhileHeld) {
    Gui gui;
    int fired = 0;
    const auto draw = [&](Gui& g) {
        if (g.RepeatButton("+", nullptr, 30, 30)) ++fired;
    };
    Pass(gui, At(5, 5, true, true, false), draw);
    for (int i = 0; i < 4; ++i) Pass(gui, At(5, 5, false, true, false), draw);
    Pass(gui, At(5, 5, false, false, true), draw);
    Pass(gui, Idle(), draw);
    // One for the press and four for the held passes. The pass of the lift and the idle one add
    // nothing, unlike Button, which answers at the lift.
    EXPECT_EQ(fired, 5);
}

TEST(Gui, SliderFollowsTheFingerWithinItsRange) {
    Gui gui;
    float value = 50;
    const auto draw = [&](Gui& g) {
        engine::imgui::AreaScope area(g, {0, 0, 200, 100});
        value = g.HorizontalSlider(value, 0, 100, 200, 20);
    };
    Pass(gui, At(50, 10, true, true, false), draw);
    // The track is 200 wide for the range 0..100, so x = 50 gives 50 / 200 * 100 = 25.
    EXPECT_FLOAT_EQ(value, 25);
    Pass(gui, At(400, 10, false, true, false), draw);  // past its end: the maximum
    EXPECT_FLOAT_EQ(value, 100);
}

TEST(Gui, ScrollViewClampsItsOffsetAndClipsItsRows) {
    Gui gui;
    Vector2 offset{0, 1e6f};
    const auto draw = [&](Gui& g) {
        engine::imgui::AreaScope area(g, {0, 0, 300, 100});
        // The clamped offset comes back as the result and is stored, so the too large start value
        // of 1e6 is corrected by the passes themselves.
        offset = g.BeginScrollView(offset, 100);
        for (int i = 0; i < 20; ++i) g.Label("row " + std::to_string(i), nullptr, 0, 20);
        g.EndScrollView();
    };
    Pass(gui, Idle(), draw);  // learns the content size
    Pass(gui, Idle(), draw);
    // Twenty rows of 20, 19 gaps of 2 and 2 more make 440. Less the visible 100, the largest
    // offset is about 340, where the last row shows and the first is scrolled away.
    const float content = 20 * 20 + 19 * 2 + 2;
    EXPECT_NEAR(offset.y, content - 100, 3);
    EXPECT_TRUE(gui.LastPass().ShowsText("row 19"));
    EXPECT_FALSE(gui.LastPass().ShowsText("row 0"));
}

TEST(Gui, PassOfTheEngineRunsEveryDrawerOnce) {
    int calls = 0;
    // The drawer captures the local `calls` by reference, so it has to be removed by its id before
    // the test ends. The second Run shows that a removed drawer is no longer called.
    const int id = engine::imgui::GuiPass::AddDrawer([&](Gui& g) {
        ++calls;
        g.Label("drawn");
    });
    engine::imgui::GuiPass::Run();
    engine::imgui::GuiPass::RemoveDrawer(id);
    engine::imgui::GuiPass::Run();
    EXPECT_EQ(calls, 1);
}

TEST(Gui, ClipboardKeepsTheLastText) {
    engine::imgui::Clipboard::Set("one");
    engine::imgui::Clipboard::Set("two");
    EXPECT_EQ(engine::imgui::Clipboard::Get(), "two");
}

} // namespace
