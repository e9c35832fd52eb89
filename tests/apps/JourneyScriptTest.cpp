/*
 * Feeds short journey scripts to ParseJourney and checks the steps or the error that come back. A
 * script is plain text with one step to a line, and the parser receives it together with a
 * callback that says which screen names exist. On success the result holds typed steps, and which
 * fields carry data depends on the kind; on failure it holds an error text, a line number counted
 * from 1 and an empty step list. No step is run here, only the parsed data is read. Tests that
 * index into the steps assert success first, because a failed parse leaves nothing to index.
 */
#include "apps/arena/JourneyScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Arena::JourneyStep;
using Arena::ParseJourney;

// ParseJourney asks this callback about screen names. Just these two pass, so a script naming
// ShopUI fails with "no screen named"; a test that needs another screen must add it here first.
bool KnownScreen(const std::string& name) { return name == "HallUI" || name == "GameOverUI"; }

TEST(JourneyScriptTest, ReadsEveryStepWithItsArguments) {
    const auto parse = ParseJourney(
        "# a first start\n"
        "wait HallUI\n"
        "gone GameOverUI 5   # closed by its button\n"
        "tap HallUI StartBtn\n"
        "drag HallUI Area/Stick 40 -20.5 0.5\n"
        "\n"
        "expect screen HallUI\n"
        "expect text HallUI Top/Gold \"1,200 #gold\"\n"
        "expect slot IntSaved.Gold 120\n"
        "expect slot BoolSaved.IsBuyADFree true\n"
        "expect slot StringSaved.RoleItem \"1_2;\"\n"
        "expect log \"进入游戏\"\n"
        "device video notready\n"
        "device purchase com.pack.one cancel\n"
        "device online winPackNum 3\n"
        "advance 2.5\n"
        "away 600\n"
        "restart\n"
        "play lose\n"
        "expect turn RawCam/ObjRoot -42.5\n",
        KnownScreen);
    ASSERT_TRUE(parse.Ok()) << parse.errorLine << ": " << parse.error;
    // An assertion rather than an expectation, since the checks below index up to s[17] and would
    // read past a shorter list.
    ASSERT_EQ(parse.steps.size(), 18u);
    const auto& s = parse.steps;
    EXPECT_EQ(s[0].kind, JourneyStep::Kind::Wait);
    EXPECT_EQ(s[0].line, 2);
    // No number was written after the screen, so the step takes the default wait instead of zero.
    EXPECT_FLOAT_EQ(s[0].seconds, Arena::kJourneyWaitSeconds);
    EXPECT_EQ(s[1].kind, JourneyStep::Kind::Gone);
    EXPECT_FLOAT_EQ(s[1].seconds, 5.0f);
    // The kept text ends before the trailing comment, and the blanks in front of the "#" are gone
    // too.
    EXPECT_EQ(s[1].text, "gone GameOverUI 5");
    EXPECT_EQ(s[2].path, "StartBtn");
    // The three numbers after the path are the two offsets and then the duration, in that order;
    // offsets may be negative or fractional.
    EXPECT_FLOAT_EQ(s[3].dx, 40.0f);
    EXPECT_FLOAT_EQ(s[3].dy, -20.5f);
    EXPECT_FLOAT_EQ(s[3].seconds, 0.5f);
    EXPECT_EQ(s[3].line, 5);
    EXPECT_EQ(s[4].kind, JourneyStep::Kind::ExpectScreen);
    EXPECT_EQ(s[5].value, "1,200 #gold");  // a "#" inside quotes is text
    // The slot keeps its prefix. The prefix decides which values are accepted (a whole number,
    // true or false, or quoted text), yet the value itself stays text, here "120".
    EXPECT_EQ(s[6].slot, "IntSaved.Gold");
    EXPECT_EQ(s[6].value, "120");
    // The quotes mark the value as text and are not part of it.
    EXPECT_EQ(s[8].value, "1_2;");
    EXPECT_EQ(s[9].value, "进入游戏");
    // For a device step, words starts with the answer's own name, so whoever reads it picks the
    // case from words[0] and finds the arguments after it.
    EXPECT_EQ(s[11].words, (std::vector<std::string>{"purchase", "com.pack.one", "cancel"}));
    EXPECT_EQ(s[14].kind, JourneyStep::Kind::Away);
    EXPECT_EQ(s[15].kind, JourneyStep::Kind::Restart);
    EXPECT_EQ(s[16].value, "lose");
    EXPECT_EQ(s[17].kind, JourneyStep::Kind::ExpectTurn);
    EXPECT_EQ(s[17].path, "RawCam/ObjRoot");
    EXPECT_FLOAT_EQ(s[17].degrees, -42.5f);
}

TEST(JourneyScriptTest, ReadsTheShownHiddenAndEventChecks) {
    const auto parse = ParseJourney(
        "expect shown HallUI Bottom/Store_Btn/redDot\n"
        "expect hidden HallUI Left/WinPackBtn\n"
        "expect event activity_start activity_name=Guide \"activity_mode3=a b\"\n"
        "expect sprite HallUI Left/AgeTips_Btn age_tips_12\n",
        KnownScreen);
    ASSERT_TRUE(parse.Ok()) << parse.error;
    const auto& s = parse.steps;
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].kind, JourneyStep::Kind::ExpectShown);
    EXPECT_EQ(s[0].screen, "HallUI");
    EXPECT_EQ(s[0].path, "Bottom/Store_Btn/redDot");
    EXPECT_EQ(s[1].kind, JourneyStep::Kind::ExpectHidden);
    EXPECT_EQ(s[2].kind, JourneyStep::Kind::ExpectEvent);
    EXPECT_EQ(s[2].value, "activity_start");
    // Quotes may wrap a whole KEY=VALUE field, which is how a value gets a space in it. The event
    // id is not repeated here: it went to value, and words holds the fields alone.
    EXPECT_EQ(s[2].words, (std::vector<std::string>{"activity_name=Guide", "activity_mode3=a b"}));
    EXPECT_EQ(s[3].kind, JourneyStep::Kind::ExpectSprite);
    EXPECT_EQ(s[3].screen, "HallUI");
    EXPECT_EQ(s[3].path, "Left/AgeTips_Btn");
    EXPECT_EQ(s[3].value, "age_tips_12");
    // The sprite's name is required; a line that ends after the path is refused rather than read
    // as "shows some sprite".
    EXPECT_FALSE(ParseJourney("expect sprite HallUI Left/AgeTips_Btn\n", KnownScreen).Ok());
}

TEST(JourneyScriptTest, ReadsThePlaceCheck) {
    const auto parse = ParseJourney("expect place HallUI Top/Text -120.5 40\n", KnownScreen);
    ASSERT_TRUE(parse.Ok()) << parse.error;
    ASSERT_EQ(parse.steps.size(), 1u);
    const JourneyStep& s = parse.steps[0];
    EXPECT_EQ(s.kind, JourneyStep::Kind::ExpectPlace);
    EXPECT_EQ(s.screen, "HallUI");
    EXPECT_EQ(s.path, "Top/Text");
    // A place is stored in x and y, apart from the dx and dy of a drag, so code that handles one
    // kind must not read the other's fields.
    EXPECT_FLOAT_EQ(s.x, -120.5f);
    EXPECT_FLOAT_EQ(s.y, 40.0f);
}

TEST(JourneyScriptTest, ReadsTheOverlaySteps) {
    const auto parse = ParseJourney(
        "gui gate\n"
        "gui tap \"FPS: \"\n"
        "gui drag \"游戏日志系统\" 0 300\n"
        "expect gui \"Window Settings\"\n"
        "expect gui none\n"
        "expect gui \"none\"\n",
        KnownScreen);
    ASSERT_TRUE(parse.Ok()) << parse.errorLine << ": " << parse.error;
    ASSERT_EQ(parse.steps.size(), 6u);
    const auto& s = parse.steps;
    EXPECT_EQ(s[0].kind, JourneyStep::Kind::GuiGate);
    EXPECT_EQ(s[1].kind, JourneyStep::Kind::GuiTap);
    // The blank before the closing quote survives, so quoted text is not trimmed.
    EXPECT_EQ(s[1].value, "FPS: ");
    EXPECT_EQ(s[2].kind, JourneyStep::Kind::GuiDrag);
    EXPECT_FLOAT_EQ(s[2].dy, 300.0f);
    EXPECT_EQ(s[3].kind, JourneyStep::Kind::ExpectGui);
    // A bare none asks for the opposite check, while the quoted word two lines on is ordinary
    // text. The parser therefore has to remember whether a word was quoted after its quotes are
    // removed.
    EXPECT_EQ(s[4].kind, JourneyStep::Kind::ExpectNoGui);
    EXPECT_EQ(s[5].kind, JourneyStep::Kind::ExpectGui);  // quoted: the text "none"
    EXPECT_EQ(s[5].value, "none");
    // In order: tap text without quotes, an unknown overlay action, a word too many, a bare word
    // other than none, and a drag with one offset instead of two.
    for (const char* broken : {"gui tap FPS\n", "gui wave\n", "gui gate now\n", "expect gui nothing\n", "gui drag \"x\" 1\n"})
        EXPECT_FALSE(ParseJourney(broken, KnownScreen).Ok()) << broken;
}

TEST(JourneyScriptTest, ReadsTheFileChecksAndThePhonesOwnAnswers) {
    const auto parse = ParseJourney(
        "expect file LocalFile/UserData/UserData.txt absent\n"
        "expect file LocalFile/Arena present   # a folder\n"
        "device answer serverLoginStateExitCallBack \"{}\"\n",
        KnownScreen);
    ASSERT_TRUE(parse.Ok()) << parse.errorLine << ": " << parse.error;
    ASSERT_EQ(parse.steps.size(), 3u);
    const auto& s = parse.steps;
    EXPECT_EQ(s[0].kind, JourneyStep::Kind::ExpectFile);
    EXPECT_EQ(s[0].path, "LocalFile/UserData/UserData.txt");
    // The wanted state is kept as the word from the script, so the reader of the step compares
    // text, not a flag.
    EXPECT_EQ(s[0].value, "absent");
    EXPECT_EQ(s[1].value, "present");
    EXPECT_EQ(s[2].kind, JourneyStep::Kind::Device);
    EXPECT_EQ(s[2].words, (std::vector<std::string>{"answer", "serverLoginStateExitCallBack", "{}"}));
    // The reason is a fragment of the message, looked up with find, so wording around it can
    // change without touching the table.
    struct Case {
        const char* script;
        const char* reason;
    };
    // The path rule looks at more than a leading slash. In LocalFile/../../x the first ".."
    // returns to the starting folder and the second leaves it. LocalFile/.. would end at the
    // starting folder itself and is refused as well.
    const Case broken[] = {
        {"expect file logs.txt gone\n", "expect file needs present or absent, got 'gone'"},
        {"expect file /etc/passwd present\n", "stays inside it, got '/etc/passwd'"},
        {"expect file ../other/UserData.txt absent\n", "stays inside it"},
        {"expect file LocalFile/../../x absent\n", "stays inside it"},
        {"expect file LocalFile/.. absent\n", "stays inside it"},
        {"device answer serverLoginStateExitCallBack {}\n", "the answer's text goes in double quotes"},
        {"device answer loginCallback\n", "'device' needs more words"},
    };
    for (const Case& c : broken) {
        const auto bad = ParseJourney(c.script, KnownScreen);
        EXPECT_FALSE(bad.Ok()) << c.script;
        EXPECT_NE(bad.error.find(c.reason), std::string::npos) << c.script << " -> " << bad.error;
    }
}

TEST(JourneyScriptTest, ReadsThePhoneStoreStepsAndTheFreshRestart) {
    const auto parse = ParseJourney("device refund com.arena.removeads\n"
                                    "device fixorder com.arena.removeads\n"
                                    "device answer onBackPressedCallback \"{\\\"code\\\":\\\"1\\\"}\"\n"
                                    "restart fresh\n",
                                    KnownScreen);
    ASSERT_TRUE(parse.Ok()) << parse.errorLine << ": " << parse.error;
    ASSERT_EQ(parse.steps.size(), 4u);
    EXPECT_EQ(parse.steps[0].words, (std::vector<std::string>{"refund", "com.arena.removeads"}));
    EXPECT_EQ(parse.steps[1].words, (std::vector<std::string>{"fixorder", "com.arena.removeads"}));
    // The C++ literal leaves a backslash before each inner quote in the script. Inside quoted text
    // that pair stands for one quote character and does not end the word, so the parsed answer
    // equals the raw string here.
    EXPECT_EQ(parse.steps[2].words, (std::vector<std::string>{"answer", "onBackPressedCallback", R"({"code":"1"})"}));
    EXPECT_EQ(parse.steps[3].kind, JourneyStep::Kind::Restart);
    // The optional word lands in value; it is the one extra word that restart takes, as the broken
    // lines further down show.
    EXPECT_EQ(parse.steps[3].value, "fresh");
}

TEST(JourneyScriptTest, EmptyAndCommentOnlyScriptsHaveNoSteps) {
    // These cover no text at all, bare line ends, comments with leading blanks and no final line
    // end, and a line of blanks with a carriage return, which must count as blank too. Having no
    // steps is a success, not an error.
    for (const char* text : {"", "\n\n", "# only a comment\n   # and another", "   \t \r\n"}) {
        const auto parse = ParseJourney(text, KnownScreen);
        EXPECT_TRUE(parse.Ok()) << text;
        EXPECT_TRUE(parse.steps.empty()) << text;
    }
}

TEST(JourneyScriptTest, ABrokenLineIsNamedWithItsReasonAndNoStepIsKept) {
    struct Case {
        const char* script;
        int line;
        const char* reason;
    };
    // The first row has a good line before the bad one, so it proves both that the line number
    // moves on and that the step already read is thrown away. For wait and advance, zero and
    // negative seconds count as malformed, and so does 1e999, which no double can hold. Rows with
    // a bare 12 or TEXT show that expected text must be quoted, while a quoted "wait" shows that
    // the step's name must not be.
    const Case cases[] = {
        {"wait HallUI\njump HallUI\n", 2, "unknown step 'jump'"},
        {"wait ShopUI\n", 1, "no screen named 'ShopUI'"},
        {"tap NoSuchUI Btn\n", 1, "no screen named 'NoSuchUI'"},
        {"wait HallUI abc\n", 1, "malformed number of seconds 'abc'"},
        {"wait HallUI 0\n", 1, "malformed number of seconds '0'"},
        {"advance -1\n", 1, "malformed number of seconds '-1'"},
        {"advance 1e999\n", 1, "malformed number of seconds '1e999'"},
        {"drag HallUI Stick 4x 0 1\n", 1, "malformed number '4x'"},
        {"expect text HallUI Gold \"12\n", 1, "missing closing quote"},
        {"expect text HallUI Gold 12\n", 1, "the expected text goes in double quotes"},
        {"expect slot Gold 12\n", 1, "a slot is StringSaved.NAME"},
        {"expect slot IntSaved.Gold 1.5\n", 1, "malformed whole number '1.5'"},
        {"expect slot BoolSaved.IsBuyADFree yes\n", 1, "a flag slot is true or false"},
        {"expect slot StringSaved.RoleItem 1_2\n", 1, "a string slot's value goes in double quotes"},
        {"expect log TEXT\n", 1, "the expected log text goes in double quotes"},
        {"expect colour HallUI\n", 1, "'expect' needs screen, text, slot, log, pref, turn, place, shown, hidden, sprite, event or file"},
        {"expect event activity_start Guide\n", 1, "an event field is KEY=VALUE, got 'Guide'"},
        {"expect event\n", 1, "'expect event' needs an event id"},
        {"expect shown NoSuchUI Btn\n", 1, "no screen named 'NoSuchUI'"},
        {"expect hidden HallUI\n", 1, "'expect' needs more words"},
        {"expect turn RawCam/ObjRoot left\n", 1, "malformed number 'left'"},
        {"expect turn RawCam/ObjRoot\n", 1, "'expect' needs more words"},
        {"expect pref GF_NoticeCount\n", 1, "'expect' needs more words"},
        {"expect place HallUI Btn 10 far\n", 1, "malformed number 'far'"},
        {"expect place HallUI Btn 10\n", 1, "'expect' needs more words"},
        {"expect place NoSuchUI Btn 0 0\n", 1, "no screen named 'NoSuchUI'"},
        {"device video maybe\n", 1, "device video needs success, fail or notready"},
        {"device purchase KEY\n", 1, "'device' needs more words"},
        {"device weather sunny\n", 1, "unknown device answer 'weather'"},
        {"play draw\n", 1, "play needs bot, win or lose"},
        {"restart now\n", 1, "'restart' has too many words"},
        {"restart fresh now\n", 1, "'restart' has too many words"},
        {"device answer noSuchAnswer \"{}\"\n", 1, "the phone sends no answer named 'noSuchAnswer'"},
        {"device answer onAdsClick {}\n", 1, "the answer's text goes in double quotes"},
        {"device refund\n", 1, "'device' needs more words"},
        {"tap HallUI\n", 1, "'tap' needs more words"},
        {"\"wait\" HallUI\n", 1, "a step starts with its name"},
    };
    for (const Case& c : cases) {
        const auto parse = ParseJourney(c.script, KnownScreen);
        EXPECT_FALSE(parse.Ok()) << c.script;
        EXPECT_EQ(parse.errorLine, c.line) << c.script;
        EXPECT_NE(parse.error.find(c.reason), std::string::npos) << c.script << " -> " << parse.error;
        // A caller can never run the good first half of a broken script by accident.
        EXPECT_TRUE(parse.steps.empty()) << c.script;
    }
}

TEST(JourneyScriptTest, EachTimedStepHasABoundThatItsLastValueMeets) {
    struct Case {
        const char* step;
        bool ok;
    };
    // The limits are inclusive: 600 seconds for wait, gone and advance, 60 for drag and 31536000
    // for away. The value 3e38 still fits a float, so it gets past the number check and must be
    // caught by the limit. Near 31536000 neighbouring floats are 2 apart, so the refused value
    // lies 10 above the limit, where rounding cannot pull it back.
    const Case cases[] = {
        {"wait HallUI 600", true},   {"wait HallUI 600.5", false},      {"gone HallUI 600", true},
        {"gone HallUI 1e9", false},  {"drag HallUI Stick 1 2 60", true}, {"drag HallUI Stick 1 2 60.1", false},
        {"advance 600", true},       {"advance 601", false},             {"advance 3e38", false},
        {"away 31536000", true},     {"away 31536010", false},           {"away 1e10", false},
    };
    for (const Case& c : cases) {
        // These scripts have no line end, so the last line has to be read without one.
        const auto parse = ParseJourney(c.step, KnownScreen);
        EXPECT_EQ(parse.Ok(), c.ok) << c.step << " -> " << parse.error;
        // A refused value must fail for its length; a "malformed number" here would mean that the
        // limit was never reached.
        if (!c.ok) {
            EXPECT_NE(parse.error.find("is too long"), std::string::npos) << parse.error;
        }
    }
}

TEST(JourneyScriptTest, AnErrorQuotesAShortExcerptWithControlBytesEscaped) {
    // Two control bytes and 10 << 20 = 10485760 letters. The script puts "unknown" (7 bytes) in
    // front, which makes the 10485769 bytes the message reports.
    const std::string word = "\x07\x1b" + std::string(10 << 20, 'z');
    const auto parse = ParseJourney("tap HallUI Btn\nunknown" + word + "\n", KnownScreen);
    ASSERT_FALSE(parse.Ok());
    EXPECT_EQ(parse.errorLine, 2);
    EXPECT_LT(parse.error.size(), 200u) << parse.error.size();
    // The raw escape byte must not reach the message, since a terminal printing it would act on
    // it; the next check finds its printable form instead.
    EXPECT_EQ(parse.error.find('\x1b'), std::string::npos);
    EXPECT_NE(parse.error.find("'unknown\\x07\\x1bzzz"), std::string::npos) << parse.error;
    EXPECT_NE(parse.error.find("(10485769 bytes)"), std::string::npos) << parse.error;
    // A step that reads keeps its text short for the lines the run prints.
    const auto step = ParseJourney("tap HallUI " + std::string(1 << 20, 'p'), KnownScreen);
    ASSERT_TRUE(step.Ok());
    // The line is 11 + 1048576 bytes long, so text cannot be the full source line here as it is
    // for short steps.
    EXPECT_LT(step.steps[0].text.size(), 200u);
}

} // namespace
