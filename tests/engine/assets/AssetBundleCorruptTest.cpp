// Truncated and corrupt bundles fail with a logged reason and a null result, never a crash.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Material.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/player/Player.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/core/EngineTestSupport.h"
#include "tests/support/CaseText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;
using Bytes = std::vector<std::uint8_t>;

// The assets go in a fixed order because the corruptions below write to fixed byte positions: the
// first table entry has to be "note" of kind "Text". The checks are EXPECT since ASSERT cannot be
// used in a function that returns a value.
Bytes Good() {
    AssetBundleWriter writer;
    EXPECT_TRUE(writer.AddAsset(TextAsset("note", "hello")));
    EXPECT_TRUE(writer.AddAsset(Texture2D("tex", 1, 1)));
    return writer.ToBytes();
}

// Overwrites eight bytes in place, lowest byte first: 0x0102 puts 02 at `at` and 01 at `at + 1`.
// The vector is not grown, so `at + 8` must not exceed b.size().
void PutU64(Bytes& b, std::size_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

/// Byte position of the first entry's offset field: header, u16 + "note", u16 + "Text".
constexpr std::size_t kFirstOffsetField = 14 + 2 + 4 + 2 + 4;

struct OpenCase {
    const char* name;
    // Called from the test body, not while the table is built, so an EXPECT that fails inside
    // Good() is charged to the test that needed it.
    std::function<Bytes()> make;
    const char* expected;  ///< fragment of the logged reason
};

class AssetBundleFile : public ::testing::Test {
protected:
    Player player;
};

class AssetBundleCorrupt : public ::testing::TestWithParam<OpenCase> {
protected:
    Player player;
};

// The same bytes go through both entry points. The log is checked between the two loads, so the
// reason has to come from the memory load; the file load is checked for its null result only.
TEST_P(AssetBundleCorrupt, OpeningFailsWithTheReasonLogged) {
    enginetest::LogCapture logs;
    Bytes bytes = GetParam().make();
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, GetParam().expected)) << (logs.Lines().empty() ? "" : logs.Lines().back().text);

    // Nothing may follow the bundle in the file, or a truncated bundle would read whole again.
    assettest::ScratchFolder folder;
    // The load offset must equal the one the bytes were written at. With a non-zero start, bundle
    // positions differ from file positions: byte 0 of the bundle is byte 512 of the file.
    EXPECT_EQ(AssetBundle::LoadFromFile(folder.WriteAt("bad.bundle", bytes, 512, 0), 512), nullptr);
}

TEST_F(AssetBundleFile, MissingFilesAndOffsetsPastTheEndFail) {
    enginetest::LogCapture logs;
    assettest::ScratchFolder folder;
    EXPECT_EQ(AssetBundle::LoadFromFile(folder.File("absent.bundle")), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "cannot be read"));
    std::string path = folder.WriteAt("short.bundle", Good(), 0, 0);
    EXPECT_EQ(AssetBundle::LoadFromFile(path, 100000), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "past the end of the"));
    // Starting one byte late moves the magic out of place, so the offset is accepted and the
    // content check fails instead.
    EXPECT_EQ(AssetBundle::LoadFromFile(path, 1), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "bad magic"));
}

// The entry count starts at byte 6, the table size at 10 and the table at 14. A case leaves the
// checks before its own passing: 9 bytes keep the magic but cut the 14-byte header, and 20 bytes
// cut the table. A count of 3 asks for one entry more than Good() wrote. In BlobSizeHuge, offset +
// size wraps in 64 bits, so offset 100 would end at 99, and comparing only that sum with the file
// size would let it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetBundleCorrupt,
    ::testing::Values(
        OpenCase{"Empty", [] { return Bytes{}; }, "bad magic"},
        OpenCase{"WrongMagic", [] { auto b = Good(); b[5] = '2'; return b; }, "bad magic"},
        OpenCase{"HeaderCut", [] { auto b = Good(); b.resize(9); return b; }, "header is truncated"},
        OpenCase{"TableCut", [] { auto b = Good(); b.resize(20); return b; }, "table of contents runs past the end"},
        OpenCase{"TableSizeTooLarge", [] { auto b = Good(); b[10] = 0xFF; b[11] = 0xFF; return b; },
                 "table of contents runs past the end"},
        OpenCase{"MoreEntriesThanTheTableHolds", [] { auto b = Good(); b[6] = 3; return b; },
                 "runs past the table of contents"},
        OpenCase{"BlobPastTheEnd", [] { auto b = Good(); PutU64(b, kFirstOffsetField, b.size()); return b; },
                 "lies outside the bundle"},
        OpenCase{"BlobSizeHuge", [] { auto b = Good(); PutU64(b, kFirstOffsetField + 8, ~0ull); return b; },
                 "lies outside the bundle"},
        OpenCase{"BlobInsideTheTable", [] { auto b = Good(); PutU64(b, kFirstOffsetField, 0); return b; },
                 "lies outside the bundle"},
        OpenCase{"LastBlobTruncated", [] { auto b = Good(); b.pop_back(); return b; }, "lies outside the bundle"},
        OpenCase{"UnknownKind", [] { auto b = Good(); b[14 + 2 + 4 + 2] = 'X'; return b; }, "unknown kind"}),
    [](const auto& info) { return std::string(info.param.name); });

/// `head`, then `open` n times, `core`, `close` n times, then `tail`: JSON nested n levels.
std::string Nested(const std::string& head, const std::string& open, const std::string& core, const std::string& close,
                   int n, const std::string& tail) {
    // With n = 2, open {"children":[ , core {} and close ]} this gives
    // {"children":[{"children":[{}]}]}. At kHostileDepth the same pieces make 200000 * 15 + 2 =
    // 3000002 bytes.
    std::string out = head;
    for (int i = 0; i < n; ++i) out += open;
    out += core;
    for (int i = 0; i < n; ++i) out += close;
    return out + tail;
}

// Deep enough to overflow the stack of a reader that recurses without a bound.
constexpr int kHostileDepth = 200000;

struct AssetCase {
    const char* name;
    AssetKind kind;
    testsupport::CaseText payload;
    const char* expected;
};

class AssetPayloadCorrupt : public ::testing::TestWithParam<AssetCase> {
protected:
    Player player;
};

// The damage sits inside one asset's payload, so the table of contents is valid and the bundle
// must open. The error appears when that asset is loaded and must stay confined to it: its
// neighbour "fine" still loads.
TEST_P(AssetPayloadCorrupt, LoadingFailsAndLeavesTheBundleUsable) {
    enginetest::LogCapture logs;
    AssetBundleWriter writer;
    const std::string payload = GetParam().payload.Make();
    ASSERT_TRUE(writer.AddRaw("bad", GetParam().kind, {payload.begin(), payload.end()}));
    ASSERT_TRUE(writer.AddAsset(TextAsset("fine", "ok")));
    auto bundle = AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_NE(bundle, nullptr);
    // Taken after the bundle is open and before the bad load, so an object left over from a
    // half-finished decode would show up as a difference.
    int before = Asset::LiveCount();

    EXPECT_EQ(bundle->LoadAsset("bad", GetParam().kind), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, GetParam().expected)) << (logs.Lines().empty() ? "" : logs.Lines().back().text);
    EXPECT_EQ(Asset::LiveCount(), before);
    ASSERT_NE(bundle->LoadAsset<TextAsset>("fine"), nullptr);
    bundle->Unload(true);
}

// Texture payloads hold two 4-byte dimensions, low byte first, then pixels: TexturePixelsShort
// declares 2 and 1 but supplies two pixel bytes. std::string gets their lengths explicitly, since
// a bare literal would end at its first zero byte. The ten-megabyte payloads are never closed, yet
// a depth error is expected and not a syntax error, so the reader has to stop at the limit before
// it reaches the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetPayloadCorrupt,
    ::testing::Values(
        AssetCase{"MaterialNotJson", AssetKind::Material, "{\"shader\": ", "not valid JSON"},
        AssetCase{"MaterialWithoutShader", AssetKind::Material, "{}", "missing 'shader'"},
        AssetCase{"MaterialColourTooShort", AssetKind::Material, R"({"shader":"s","colors":{"c":[1,2]}})", "needs 4 numbers"},
        AssetCase{"ClipLengthIsText", AssetKind::AnimationClip, R"({"length":"long"})", "wrong type"},
        AssetCase{"AudioWithoutChannels", AssetKind::AudioClip, R"({"length":1,"channels":0})", "out of range"},
        AssetCase{"SpriteOfAMissingTexture", AssetKind::Sprite, R"({"texture":"nope","rect":[0,0,1,1]})",
                  "texture 'nope' cannot be loaded"},
        AssetCase{"ControllerOfAMissingClip", AssetKind::AnimatorController, R"({"clips":["walk"]})",
                  "clip 'walk' cannot be loaded"},
        AssetCase{"TemplateChildrenNotArray", AssetKind::GameObjectTemplate, R"({"name":"x","children":{}})",
                  "'children' must be an array"},
        AssetCase{"TemplateComponentWithoutType", AssetKind::GameObjectTemplate, R"({"components":[{}]})",
                  "needs a string 'type'"},
        AssetCase{"SceneNotArray", AssetKind::SceneAsset, R"({"name":"x"})", "JSON array"},
        AssetCase{"ManifestBundlesNotArray", AssetKind::AssetBundleManifest, R"({"bundles":7})", "'bundles' must be an array"},
        AssetCase{"TextureHeaderCut", AssetKind::Texture2D, std::string("\x02\x00\x00", 3), "header is truncated"},
        AssetCase{"TexturePixelsShort", AssetKind::Texture2D, std::string("\x02\x00\x00\x00\x01\x00\x00\x00\x01\x02", 10),
                  "pixel bytes"},
        AssetCase{"TextureHuge", AssetKind::Texture2D, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8), "out of range"},
        AssetCase{"TemplateChildrenNestedTooDeep", AssetKind::GameObjectTemplate,
                  Nested("", R"({"children":[)", "{}", "]}", kHostileDepth, ""), "nests deeper than 256 levels"},
        AssetCase{"TemplateFieldsNestedTooDeep", AssetKind::GameObjectTemplate,
                  Nested(R"({"components":[{"type":"X","fields":{"a":)", "[", "1", "]", kHostileDepth, "}}]}"),
                  "nests deeper than 256 levels"},
        AssetCase{"SceneChildrenNestedTooDeep", AssetKind::SceneAsset,
                  Nested("[", R"({"children":[)", "{}", "]}", kHostileDepth, "]"), "nests deeper than 256 levels"},
        AssetCase{"MaterialFloatsNestedTooDeep", AssetKind::Material,
                  Nested(R"({"shader":"s","floats":{"a":)", "[", "1", "]", kHostileDepth, "}}"),
                  "nests deeper than 256 levels"},
        AssetCase{"TemplateOfTenMegabytesOfOpenBrackets", AssetKind::GameObjectTemplate, {"", 10 << 20, '['},
                  "nests deeper than 256 levels"},
        AssetCase{"SceneOfTenMegabytesOfOpenObjects", AssetKind::SceneAsset, {"[", 10 << 20, '{'},
                  "nests deeper than 256 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
