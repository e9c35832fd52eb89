// Reading the app's answers: one JSON text, read as an object or nothing, keys read as texts.
#include "tests/sdk/SdkTestSupport.h"
#include "sdk/hub/Util.h"

namespace {

using namespace sdktest;
using Sdk::Util;

class UtilTest : public SdkTest {};

// The rejected rows cover three kinds of input: empty or broken text, valid JSON of another type
// such as 42 or null, and an object wrapped in an array.
TEST_F(UtilTest, OnlyAJsonObjectParsesAsAnAnswer) {
    const struct {
        const char* text;
        bool isObject;
    } cases[] = {
        {R"({"result":"0"})", true}, {"{}", true},  {"", false},       {R"({"result":"0")", false}, {R"([{"result":"0"}])", false},
        {"42", false},               {"\"x\"", false}, {"not json", false}, {"null", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Util::DataParse(c.text) != nullptr, c.isObject);
    }
}

TEST_F(UtilTest, AKeyReadsAsItsTextOrEmpty) {
    auto map = Util::DataParse(R"({"s":"a b","i":12,"neg":-3,"t":true,"f":false})");
    const struct {
        const char* key;
        const char* text;
    } cases[] = {{"s", "a b"}, {"i", "12"}, {"neg", "-3"}, {"t", "True"}, {"f", "False"}, {"missing", ""}};
    // Numbers and booleans come back as text too: -3 reads as "-3" and true as "True" with a
    // capital.
    for (const auto& c : cases) EXPECT_EQ(Util::GetText(map, c.key), c.text) << c.key;
    EXPECT_EQ(Util::GetText(nullptr, "s"), "");
}

TEST_F(UtilTest, AListAnswerKeepsAPlaceForEachElementThatIsNoObject) {
    auto list = Util::DataParses(R"([{"id":"a"}, 5, {"id":"b"}])");
    // The size is asserted because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Util::GetText(list[0], "id"), "a");
    // The 5 becomes a null entry instead of being dropped, so index 2 still belongs to the third
    // element.
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(Util::GetText(list[2], "id"), "b");
    EXPECT_TRUE(Util::DataParses(R"({"id":"a"})").empty());
    EXPECT_TRUE(Util::DataParses("[1,").empty());
}

TEST_F(UtilTest, AccountValuesNeverReachTheLog) {
    Util::DataParse(R"({"userName":"Ann","password":"hunter2","token":"t0k","result":"0"})");
    EXPECT_TRUE(Logged("get callback data: "));
    EXPECT_TRUE(Logged(R"("result":"0")"));
    for (const char* secret : {"Ann", "hunter2", "t0k"}) EXPECT_FALSE(Logged(secret)) << secret;
    // The closing brace is missing, so this takes the path where parsing fails, and there too the
    // password must stay out of the log.
    Util::DataParse(R"({"password":"hunter2")");
    EXPECT_FALSE(Logged("hunter2"));
}

} // namespace
