/*
 * Covers small records and their helpers: batches of log lines as JSON, the bundle debug report,
 * the framework exception, event arguments and a component that hides its object outside test
 * builds. Serialised text and most error texts are compared literally, so key order and wording
 * are part of the contract. Bad input is handled in two ways: Message throws, while DebugReport
 * logs an error and returns an empty optional. Tests that change process-wide settings put them
 * back at their end.
 */
#include "framework/data/AppSetting.h"
#include "framework/data/ReleaseVerSwitch.h"
#include "framework/kernel/DebugReport.h"
#include "framework/kernel/DownloadAgentHelperErrorEventArgs.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/Message.h"
#include "framework/kernel/ReferencePool.h"
#include "framework/kernel/SdkServices.h"
#include "framework/kernel/WebRequestFailureEventArgs.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

// The braces select the iterator-range constructor, as iterators do not convert to byte elements.
// Bytes are copied as they are, with no terminator and no encoding check.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The sequence number goes into both the text and the seq field, so SampleLine(2) carries "hello
// 2" and 2, and swapped entries would be noticed.
MsgLogData SampleLine(int seq) {
    return {"2024-01-02 03:04:05", "1.2.0", "com.example.arena", "dev-1", "hello " + std::to_string(seq), "zel-9", seq};
}

TEST(MessageTest, JsonKeepsFieldOrderAndRoundTrips) {
    Message batch{"batch-1", {SampleLine(1), SampleLine(2)}};
    const std::string text = batch.ToJson().dump();
    // The literal fixes the key order. It relies on ordered_json, which keeps insertion order; the
    // default nlohmann type sorts keys and would put data before uuid.
    EXPECT_EQ(text,
              R"({"uuid":"batch-1","data":[)"
              R"({"time":"2024-01-02 03:04:05","appver":"1.2.0","pkg":"com.example.arena","dev_id":"dev-1","message":"hello 1","zel_id":"zel-9","seq":1},)"
              R"({"time":"2024-01-02 03:04:05","appver":"1.2.0","pkg":"com.example.arena","dev_id":"dev-1","message":"hello 2","zel_id":"zel-9","seq":2}]})");
    EXPECT_EQ(Message::FromJson(nlohmann::ordered_json::parse(text)), batch);
}

TEST(MessageTest, DisposeEmptiesTheBatch) {
    Message batch{"batch-1", {SampleLine(1)}};
    batch.Dispose();
    EXPECT_TRUE(batch.uuid.empty());
    EXPECT_TRUE(batch.data.empty());
}

TEST(MessageTest, MissingKeysKeepDefaultsAndWrongTypesAreRejected) {
    // The outer object lacks uuid and the entry has just a message, so defaults are checked at
    // both levels.
    const Message partial = Message::FromJson(nlohmann::ordered_json::parse(R"({"data":[{"message":"m"}]})"));
    EXPECT_EQ(partial.uuid, "");
    // Stops the test when the size is wrong, since the next lines index element 0.
    ASSERT_EQ(partial.data.size(), 1u);
    EXPECT_EQ(partial.data[0].message, "m");
    EXPECT_EQ(partial.data[0].seq, 0);

    struct Case {
        const char* json;
        const char* message;
    };
    // An error inside the array is reported under MsgLogData, not Message. Numbers are not
    // converted: both the string "1" and the fraction 1.5 are refused for seq.
    const Case cases[] = {
        {R"([])", "Message: expected a JSON object."},
        {R"({"uuid":5})", "Message: key 'uuid' is not a string."},
        {R"({"data":{}})", "Message: key 'data' is not an array."},
        {R"({"data":[3]})", "MsgLogData: expected a JSON object."},
        {R"({"data":[{"seq":"1"}]})", "MsgLogData: key 'seq' is not a 32-bit integer."},
        {R"({"data":[{"seq":1.5}]})", "MsgLogData: key 'seq' is not a 32-bit integer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Message::FromJson(nlohmann::ordered_json::parse(c.json));
            // A non-fatal failure, so the remaining rows are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const GameFrameworkException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The first provider sets counts and dependencies, while the second leaves most fields at their
// defaults, so both kinds pass through the serialiser.
DebugReport SampleReport() {
    DebugReport report;
    DebugProviderInfo ui;
    ui.BundleName = "ui/main";
    ui.DependCount = 2;
    ui.SpawnTime = "1.25";
    ui.RefCount = 3;
    ui.DependBundleInfos = {{"common/fonts", 1, 0}, {"common/missing", 0, 5}};
    DebugProviderInfo audio;
    audio.BundleName = "audio";
    audio.SpawnTime = "0.5";
    report.ProviderInfos = {ui, audio};
    report.FrameCount = 120;
    report.BundleCount = 2;
    report.AssetCount = 17;
    return report;
}

TEST(DebugReportTest, NewReportIsEmptyWithRoomForAThousandProviders) {
    DebugReport report;
    EXPECT_TRUE(report.ProviderInfos.empty());
    // At least rather than exactly, because a vector may reserve more than it was asked for.
    EXPECT_GE(report.ProviderInfos.capacity(), 1000u);
    EXPECT_EQ(report.FrameCount, 0);
    EXPECT_EQ(report.BundleCount, 0);
    EXPECT_EQ(report.AssetCount, 0);
}

TEST(DebugReportTest, SerializeWritesFieldsInOrderWithoutDependencies) {
    // DependBundleInfos is filled in the sample but has no key in the output, while DependCount is
    // written as the stored number.
    EXPECT_EQ(Text(DebugReport::Serialize(SampleReport())),
              R"({"ProviderInfos":[)"
              R"({"BundleName":"ui/main","DependCount":2,"SpawnTime":"1.25","RefCount":3,"Status":0},)"
              R"({"BundleName":"audio","DependCount":0,"SpawnTime":"0.5","RefCount":0,"Status":0}],)"
              R"("FrameCount":120,"BundleCount":2,"AssetCount":17})");
}

TEST(DebugReportTest, RoundTripKeepsEverythingButDependencies) {
    const DebugReport original = SampleReport();
    const auto back = DebugReport::Deserialize(DebugReport::Serialize(original));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->FrameCount, 120);
    EXPECT_EQ(back->BundleCount, 2);
    EXPECT_EQ(back->AssetCount, 17);
    ASSERT_EQ(back->ProviderInfos.size(), 2u);
    const DebugProviderInfo& ui = back->ProviderInfos[0];
    EXPECT_EQ(ui.BundleName, "ui/main");
    EXPECT_EQ(ui.DependCount, 2);
    EXPECT_EQ(ui.SpawnTime, "1.25");
    EXPECT_EQ(ui.RefCount, 3);
    // DependCount comes back as 2 although this list is empty, so code reading a deserialised
    // report must not take the count from the list size.
    EXPECT_TRUE(ui.DependBundleInfos.empty());
    EXPECT_EQ(back->ProviderInfos[1].BundleName, "audio");
}

TEST(DebugReportTest, InvalidUtf8TextIsReplacedNotFatal) {
    DebugReport report;
    DebugProviderInfo bad;
    // The literal is split because b is a hex digit: written together, the escape would swallow it
    // and no longer fit in one char.
    bad.BundleName = std::string("a\xFF") + "b";
    report.ProviderInfos.push_back(bad);
    const auto back = DebugReport::Deserialize(DebugReport::Serialize(report));
    ASSERT_TRUE(back.has_value());
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character; the one bad byte becomes
    // one such character and its neighbours survive.
    EXPECT_EQ(back->ProviderInfos[0].BundleName, "a\xEF\xBF\xBD" "b");
}

TEST(DebugReportTest, MissingKeysKeepDefaults) {
    // The unknown key Extra is ignored rather than treated as an error.
    const auto report = DebugReport::Deserialize(Bytes(R"({"FrameCount":9,"Extra":true})"));
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->FrameCount, 9);
    EXPECT_EQ(report->AssetCount, 0);
    EXPECT_TRUE(report->ProviderInfos.empty());
}

TEST(DebugReportTest, MalformedBytesGiveNoReportAndAnErrorLine) {
    std::mutex mutex;
    std::vector<std::string> errors;
    engine::Debug::SetEcho(false);
    // The lambda refers to the local mutex and vector, so the listener has to be removed before
    // this function returns.
    const int listener = engine::Debug::AddListener(
        [&](const std::string& message, engine::LogType type) {
            std::lock_guard lock(mutex);
            if (type == engine::LogType::Error) errors.push_back(message);
        },
        true);

    struct Case {
        // Held as bytes rather than text so that a row can contain invalid UTF-8.
        std::vector<std::uint8_t> bytes;
        const char* fault;  ///< part of the error line
    };
    // The integer rows sit just outside the 32-bit range: 4294967296 is 2^32, which would become 0
    // if cut to 32 bits, and -2147483649 is one below the smallest value. A range check has to
    // come before any narrowing.
    const std::vector<Case> cases = {
        {Bytes(""), "not valid JSON"},
        {Bytes("{"), "not valid JSON"},
        {Bytes("not json"), "not valid JSON"},
        {{0x7B, 0x22, 0xFF, 0x22, 0x3A, 0x31, 0x7D}, "not valid JSON"},  // invalid UTF-8 key
        {Bytes("[]"), "DebugReport: expected a JSON object."},
        {Bytes(R"({"FrameCount":"7"})"), "key 'FrameCount' is not a 32-bit integer."},
        {Bytes(R"({"AssetCount":4294967296})"), "key 'AssetCount' is not a 32-bit integer."},
        {Bytes(R"({"BundleCount":-2147483649})"), "key 'BundleCount' is not a 32-bit integer."},
        {Bytes(R"({"ProviderInfos":{}})"), "key 'ProviderInfos' is not an array."},
        {Bytes(R"({"ProviderInfos":[1]})"), "DebugProviderInfo: expected a JSON object."},
        {Bytes(R"({"ProviderInfos":[{"SpawnTime":1.5}]})"), "DebugProviderInfo: key 'SpawnTime' is not a string."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_FALSE(DebugReport::Deserialize(c.bytes).has_value());
        // Locked after Deserialize has returned. The listener takes the same non-recursive mutex,
        // so holding it during the call would deadlock if the line is delivered on this thread.
        std::lock_guard lock(mutex);
        // Each bad input gives exactly one error line; the check also guards the errors[0] reads
        // below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("DebugReport.Deserialize: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
        // Emptied so that the next row counts from zero again.
        errors.clear();
    }
    engine::Debug::RemoveListener(listener);
    engine::Debug::SetEcho(true);
}

TEST(DebugProviderInfoTest, CompareIsOrdinalByUtf16CodeUnits) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The emoji rows tell UTF-16 order from the alternatives: its first unit D83D is below FF61,
    // whereas by UTF-8 bytes (F0 against EF) or by code point (1F600 against FF61) it would sort
    // after.
    const Case cases[] = {
        {"B", "a", -1},
        {"a", "B", 1},
        {"abc", "abc", 0},
        {"ab", "abc", -1},
        {"", "a", -1},
        {"\xF0\x9F\x98\x80", "\xEF\xBD\xA1", -1},  // U+1F600 (surrogates D83D DE00) before U+FF61
        {"\xEF\xBD\xA1", "\xF0\x9F\x98\x80", 1},
    };
    // Reduces a result to -1, 0 or 1, because the size of the value carries no meaning: -3 becomes
    // -1 and 7 becomes 1.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        DebugProviderInfo a;
        a.BundleName = c.a;
        DebugProviderInfo b;
        b.BundleName = c.b;
        EXPECT_EQ(sign(DebugProviderInfo::Compare(a, b)), c.sign);
        // The member form has to agree with the static one for the same pair.
        EXPECT_EQ(sign(a.CompareTo(b)), c.sign);
    }

    std::vector<DebugProviderInfo> list(4);
    const char* names[] = {"b", "B", "a", "A"};
    for (int i = 0; i < 4; ++i) list[static_cast<std::size_t>(i)].BundleName = names[i];
    // The test must be below zero, not zero or below, since std::sort requires that equal elements
    // do not precede each other.
    std::sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return DebugProviderInfo::Compare(x, y) < 0; });
    // Upper case letters have lower codes (A 65, B 66, a 97, b 98), so they come first; an order
    // that ignored case would mix the two.
    EXPECT_EQ(list[0].BundleName + list[1].BundleName + list[2].BundleName + list[3].BundleName, "ABab");
}

TEST(GameFrameworkExceptionTest, MessagesAndInnerException) {
    EXPECT_STREQ(GameFrameworkException().what(), "Exception of type 'GameFramework.GameFrameworkException' was thrown.");
    const GameFrameworkException plain("bad use");
    EXPECT_STREQ(plain.what(), "bad use");
    // Null when nothing was wrapped, so callers must check it before passing it to
    // std::rethrow_exception.
    EXPECT_EQ(plain.InnerException(), nullptr);

    // An exception_ptr keeps the real type of the inner exception, so rethrowing it below gives
    // std::out_of_range again.
    const GameFrameworkException wrapped("outer", std::make_exception_ptr(std::out_of_range("inner")));
    EXPECT_STREQ(wrapped.what(), "outer");
    EXPECT_THROW(std::rethrow_exception(wrapped.InnerException()), std::out_of_range);
    // Handlers that catch std::runtime_error also receive this exception, with the same message.
    const std::runtime_error& base = wrapped;
    EXPECT_STREQ(base.what(), "outer");
}

TEST(EventArgsTest, CreateMakesANewRecordEachCallAndClearResetsIt) {
    // The user data is wrapped as a std::string explicitly, matching the type that Get asks for
    // below.
    auto failure = WebRequestFailureEventArgs::Create(7, "https://example.com/a", "timeout", Any(std::string("ctx")));
    EXPECT_EQ(failure->SerialId(), 7);
    EXPECT_EQ(failure->WebRequestUri(), "https://example.com/a");
    EXPECT_EQ(failure->ErrorMessage(), "timeout");
    EXPECT_EQ(failure->UserData().Get<std::string>(), "ctx");
    auto other = WebRequestFailureEventArgs::Create(7, "https://example.com/a", "timeout", Any());
    // The first record is still held here, so a different address proves that the second is a
    // separate object even with equal fields.
    EXPECT_NE(failure.get(), other.get());
    EXPECT_FALSE(other->UserData().HasValue());
    // Clear has to reset every field, user data included, or a reused record would carry over
    // values from its former use.
    failure->Clear();
    EXPECT_EQ(failure->SerialId(), 0);
    EXPECT_EQ(failure->WebRequestUri(), "");
    EXPECT_EQ(failure->ErrorMessage(), "");
    EXPECT_FALSE(failure->UserData().HasValue());

    auto error = DownloadAgentHelperErrorEventArgs::Create(true, "disk full");
    EXPECT_TRUE(error->DeleteDownloading());
    EXPECT_EQ(error->ErrorMessage(), "disk full");
    EXPECT_NE(error.get(), DownloadAgentHelperErrorEventArgs::Create(true, "disk full").get());
    error->Clear();
    EXPECT_FALSE(error->DeleteDownloading());
    EXPECT_EQ(error->ErrorMessage(), "");

    // Checked at compile time: if either type stops meeting the concept, the build breaks.
    static_assert(PoolableReference<WebRequestFailureEventArgs> && PoolableReference<DownloadAgentHelperErrorEventArgs>);
}

class DebugBuildSdk : public SdkServices {
public:
    bool IsDebugVer() override { return true; }
};

TEST(ReleaseVerSwitchTest, StartKeepsTheObjectShownOnlyInTestBuilds) {
    struct Case {
        const char* name;
        bool versionPackage;
        bool debugSdk;
        bool active;
    };
    // The object stays active in one combination: not a version package, and an SDK that reports a
    // debug build. The second row shows that the version package flag wins over a debug SDK.
    const Case cases[] = {
        {"test build", false, true, true},
        {"version package", true, true, false},
        {"release build of the SDK", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppSetting::IsVersionPackage = c.versionPackage;
        // The release row installs no services at all, so the component has to treat their absence
        // as not being a debug build.
        SdkServices::Install(c.debugSdk ? std::make_shared<DebugBuildSdk>() : nullptr);
        {
            // The inner block ends the player before the settings are restored, so the whole life
            // of the scene sees the values of this row.
            engine::Player player;
            auto* badge = engine::GameObject::Create("Badge");
            badge->AddComponent<ReleaseVerSwitch>();
            // Adding the component changes nothing yet; the object is hidden, if at all, during
            // the first step.
            EXPECT_TRUE(badge->ActiveSelf());
            player.Step();
            EXPECT_EQ(badge->ActiveSelf(), c.active);
        }
        // Both settings are process-wide, so they are reset after each row to keep them from
        // leaking into the next row or another test.
        AppSetting::IsVersionPackage = false;
        SdkServices::Install(nullptr);
    }
}

} // namespace
} // namespace GameFramework
