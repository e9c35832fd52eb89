// The information pages' value texts, the quality page, and the memory pages' snapshots.
#include "../DebuggerTestSupport.h"

#include "debug/debugger/ConsoleWindow.h"
#include "debug/debugger/InformationWindow.h"
#include "debug/debugger/RuntimeMemoryInformationWindow.h"
#include "debug/debugger/RuntimeMemorySummaryWindow.h"
#include "engine/app/QualitySettings.h"
#include "engine/assets/Asset.h"
#include "engine/assets/TextAsset.h"
#include "framework/kernel/ReferencePool.h"

namespace {

using namespace CommonGameModule::Debugger;

TEST(InformationWindow, ValueTexts) {
    EXPECT_EQ(BatteryLevelText(-1), "Unavailable");
    EXPECT_EQ(BatteryLevelText(0.5f), "50%");
    EXPECT_EQ(SleepTimeoutText(-1), "Never Sleep");
    EXPECT_EQ(SleepTimeoutText(-2), "System Setting");
    EXPECT_EQ(SleepTimeoutText(30), "30");
    // One scale for each branch: zero, between zero and one, exactly one, and above one.
    const std::pair<float, const char*> scales[] = {{0, "0 [Pause]"}, {0.5f, "0.5 [Slower]"}, {1, "1 [Normal]"}, {2, "2 [Faster]"}};
    for (const auto& [scale, text] : scales) EXPECT_EQ(TimeScaleText(scale), text);
    // The last digit of the level is the minor version: 30 gives 3.0 and 45 gives 4.5.
    EXPECT_EQ(ShaderLevelText(30), "Shader Model 3.0");
    EXPECT_EQ(ShaderLevelText(45), "Shader Model 4.5");
    // 1080 / 440 is 2.4545 inches, shown as 2.45. The centimetres come from the unrounded length:
    // 2.4545 * 2.54 is 6.23, whereas 2.45 * 2.54 would show 6.22.
    EXPECT_EQ(ScreenLengthText(1080, 440), "1080 px / 2.45 in / 6.23 cm");
    // With a dpi of 0 there is nothing to divide by. The text is then worked out with 96 dpi, so
    // 96 px make exactly one inch.
    EXPECT_EQ(ScreenLengthText(96, 0), "96 px / 1.00 in / 2.54 cm");
}

class MemoryAndQualityTest : public debugtest::DebuggerTest {};

TEST_F(MemoryAndQualityTest, EveryInformationPageDrawsItsTitleAndFirstRow) {
    struct Case {
        const char* path;
        const char* title;
        const char* row;
        const char* value;
    };
    const Case cases[] = {
        {"Information/System", "System Information", "Device Unique ID", ""},
        {"Information/Environment", "Environment Information", "Product Name", ""},
        {"Information/Screen", "Screen Information", "Current Resolution", " x "},
        {"Information/Graphics", "Graphics Information", "Device ID", "0"},
        {"Information/Input/Summary", "Input Summary Information", "Back Button Leaves App", "False"},
        {"Information/Input/Touch", "Input Touch Information", "Touch Supported", "True"},
        {"Information/Input/Location", "Input Location Information", "Enable", "Stopped"},
        {"Information/Input/Acceleration", "Input Acceleration Information", "Acceleration", "(0.00, 0.00, 0.00)"},
        {"Information/Input/Gyroscope", "Input Gyroscope Information", "Disable", "False"},
        {"Information/Input/Compass", "Input Compass Information", "Enabled", "False"},
        {"Information/Other/Scene", "Scene Information", "Active Scene Name", "DebuggerTest"},
        {"Information/Other/Path", "Path Information", "Persistent Data Path", "persistent"},
        {"Information/Other/Time", "Time Information", "Time Scale", "1 [Normal]"},
        {"Information/Other/Quality", "Quality Level", "Current Quality Level", "Very Low"},
        {"Information/Other/Web Player", "Web Player Information", "Absolute URL", ""},
        {"Profiler/Summary", "Profiler Information", "Supported", "False"},
        {"Other/Operations", "Operations", "敬请期待", ""},
    };
    DebuggerSystem* overlay = StartOverlay(true);
    player.Step();
    ASSERT_TRUE(Tap("FPS: "));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A path that can't be selected ends the whole test, since the checks after it would look
        // at the page of the previous case.
        ASSERT_TRUE(overlay->SelectDebuggerWindow(c.path));
        // A step after each selection, so that Pass() shows the page just selected.
        player.Step();
        EXPECT_TRUE(Pass().ShowsText(c.title));
        EXPECT_TRUE(Pass().ShowsText(c.row));
        EXPECT_TRUE(Pass().ShowsText(c.value));
    }
}

TEST_F(MemoryAndQualityTest, ReferencePoolPageListsPooledClassesByNamespace) {
    // The pool is shared by the whole process. Emptying it before and after keeps classes pooled
    // by other tests off this page, and this test's class out of theirs.
    GameFramework::ReferencePool::ClearAll();
    auto* node = CommonGameModule::Debugger::LogNode::Create(engine::LogType::Log, "x", "");
    // Creating and releasing one node makes its class known to the pool, which gives the page a
    // row to list.
    GameFramework::ReferencePool::Release(node);
    // Draws the page alone, without the overlay. The Gui is local, so it must stop being the
    // current one before the lambda returns, and the draw list is returned by value because it has
    // to outlive the Gui.
    const auto draw = [](ReferencePoolInformationWindow& page) {
        engine::imgui::Gui gui;
        engine::imgui::Gui::SetCurrent(&gui);
        gui.BeginPass({}, 1080, 100000);
        page.OnDraw();
        gui.EndPass();
        engine::imgui::Gui::SetCurrent(nullptr);
        return gui.LastPass();
    };
    ReferencePoolInformationWindow page;
    engine::imgui::DrawList pass = draw(page);
    EXPECT_TRUE(pass.ShowsText("Reference Pool Information"));
    EXPECT_TRUE(pass.ShowsText("Assembly: CommonGameModule"));
    // Compares the whole text of a command. "Class Name" is also the end of "Full Class Name", so
    // a search for a part of the text could not tell the two headings apart.
    const auto shows = [](const engine::imgui::DrawList& list, const std::string& text) {
        return std::any_of(list.commands.begin(), list.commands.end(), [&](const auto& c) { return c.text == text; });
    };
    EXPECT_TRUE(shows(pass, "Class Name"));
    EXPECT_TRUE(shows(pass, "LogNode"));
    EXPECT_FALSE(shows(pass, "Full Class Name"));
    page.m_ShowFullClassName = true;
    pass = draw(page);
    EXPECT_TRUE(shows(pass, "Full Class Name"));
    EXPECT_TRUE(pass.ShowsText("CommonGameModule::Debugger::LogNode"));
    GameFramework::ReferencePool::ClearAll();
}

TEST_F(MemoryAndQualityTest, QualityPageChangesTheLevel) {
    DebuggerSystem* overlay = StartOverlay(true);
    // The page can be selected before the tap on the frame-rate text. The selection is kept until
    // the page is drawn.
    ASSERT_TRUE(overlay->SelectDebuggerWindow("Information/Other/Quality"));
    // Starts from a level other than the one that "High" sets, so the 3 checked below must come
    // from the tap.
    engine::QualitySettings::level = 1;
    player.Step();
    ASSERT_TRUE(Tap("FPS: "));
    EXPECT_TRUE(Pass().ShowsText("Current Quality Level"));
    ASSERT_TRUE(Tap("High"));
    EXPECT_EQ(engine::QualitySettings::level, 3);
    // The level is a static shared by the tests, so it is put back to 0.
    engine::QualitySettings::level = 0;
}

TEST_F(MemoryAndQualityTest, PerKindPageMarksDuplicatesAfterTheFirst) {
    RuntimeMemoryInformationWindow page(RuntimeMemoryInformationWindow::Kind::Texture);
    // Five objects go in and four samples come out, because the page is for textures and leaves
    // the Text object aside. A duplicate has to agree in name and size: the 2048-byte "tex" is not
    // counted with the three of 4096 bytes.
    page.TakeSample({{"tex", "Texture2D", 4096, true}, {"tex", "Texture2D", 4096, true}, {"tex", "Texture2D", 4096, true},
                     {"tex", "Texture2D", 2048, true}, {"other", "Text", 10, true}});
    ASSERT_EQ(page.Samples().size(), 4u);
    EXPECT_FALSE(page.Samples()[0].m_Highlight);
    EXPECT_TRUE(page.Samples()[1].m_Highlight);
    EXPECT_TRUE(page.Samples()[2].m_Highlight);
    EXPECT_FALSE(page.Samples()[3].m_Highlight);  // same name, other size
    EXPECT_EQ(page.DuplicateSimpleCount(), 2);
    // The first of the three equal textures is not counted, so two times 4096 bytes are reported,
    // which the headline shows as 8.00 KB.
    EXPECT_EQ(page.DuplicateSampleSize(), 8192);
    EXPECT_NE(page.Headline().find(", while 2 Texture2Ds (8.00 KB) might be duplicated.</b>"), std::string::npos);
}

TEST_F(MemoryAndQualityTest, PerKindPageDrawsAtMost300RowsButCountsAll) {
    std::vector<MemoryObject> many;
    // The running number keeps the names distinct, so no object counts as a duplicate of another.
    for (int i = 0; i < 1000; ++i) many.push_back({"o" + std::to_string(i), "GameObject", 100 + i, false});
    RuntimeMemoryInformationWindow page(RuntimeMemoryInformationWindow::Kind::All);
    page.TakeSample(many);
    // rfind with position 0 matches at the start of the string or not at all, so this asks whether
    // the headline begins with the text. The count has to be that of all objects, not of the rows
    // drawn.
    EXPECT_EQ(page.Headline().rfind("<b>1000 Objects (", 0), 0u);
    engine::imgui::Gui gui;
    engine::imgui::Gui::SetCurrent(&gui);
    // The pass is made very high, so that the row limit and not the height decides how many rows
    // appear.
    gui.BeginPass({}, 1080, 100000);
    page.OnDraw();
    gui.EndPass();
    engine::imgui::Gui::SetCurrent(nullptr);
    // A row shows its class name in a cell of its own, so commands with exactly this text count
    // the rows.
    int rows = 0;
    for (const auto& c : gui.LastPass().commands)
        if (c.text == "GameObject") ++rows;
    EXPECT_EQ(rows, RuntimeMemoryInformationWindow::ShowSampleCount);
}

TEST_F(MemoryAndQualityTest, SummaryOrdersBySizeThenFewerObjects) {
    RuntimeMemorySummaryWindow page;
    // Records are made per class name. "Big" comes before "Single" in the input and both add up to
    // 200 bytes, so arrival order alone would give the wrong result: the smaller count has to
    // decide the tie.
    page.TakeSample({{"a", "Big", 100, false}, {"b", "Big", 100, false}, {"c", "Single", 200, false}, {"d", "Small", 5, false}});
    ASSERT_EQ(page.Records().size(), 3u);
    EXPECT_EQ(page.Records()[0].m_Name, "Single");  // 200 in one object before 200 in two
    EXPECT_EQ(page.Records()[1].m_Name, "Big");
    EXPECT_EQ(page.Records()[1].m_Count, 2);
    EXPECT_EQ(page.Records()[2].m_Name, "Small");
}

TEST_F(MemoryAndQualityTest, SnapshotSeesTheEnginesLiveObjects) {
    StartOverlay(true);
    // The asset is handed over with its ownership. Its text of 5000 bytes sets the lower bound for
    // the reported size, which may also include other memory.
    engine::Asset::Adopt(std::make_unique<engine::TextAsset>("notes", std::string(5000, 'n')));
    const std::vector<MemoryObject> objects = TakeMemorySnapshot();
    bool text = false, overlayObject = false;
    // The snapshot can hold other engine objects too, so the two expected ones are searched for
    // instead of counting on a position or a total.
    for (const MemoryObject& o : objects) {
        if (o.name == "notes" && o.className == "Text" && o.size >= 5000) text = true;
        if (o.name == "Debugger" && o.className == "DebuggerSystem") overlayObject = true;
    }
    EXPECT_TRUE(text);
    EXPECT_TRUE(overlayObject);
}

} // namespace
