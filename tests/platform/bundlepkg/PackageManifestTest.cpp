// Manifest text, checks and lookups; the package system's registry.

#include "tests/platform/bundlepkg/PackageTestSupport.h"

namespace {

using namespace pkgtest;

// The text that both manifest tests parse: one is expected to accept it, the other breaks one
// detail at a time. The dependencies form a ring, a to b to c and back to a. The two assets of b
// differ only in extension. Tags appear on a alone and c has no Assets, so both keys may be
// absent. Changing a name or the spacing here also changes what the replacements in the second
// test find.
const char* kGood = R"({"FileVersion": 1, "PackageName": "DefaultPackage", "PackageVersion": "57", "Bundles": [
  {"BundleName": "a.pakx", "FileName": "a_1.bundle", "FileHash": "h", "FileSize": 3, "ReadMethod": "Stream",
   "Tags": ["base"], "Dependencies": ["b.pakx"],
   "Assets": [{"Location": "Prefabs/A.prefab", "AssetName": "A", "Kind": "GameObjectTemplate"}]},
  {"BundleName": "b.pakx", "FileName": "b_1.bundle", "FileHash": "h", "FileSize": 4, "ReadMethod": "Plain",
   "Dependencies": ["c.pakx"], "Assets": [{"Location": "b/x.txt", "AssetName": "x", "Kind": "Text"},
                                          {"Location": "b/x.json", "AssetName": "xj", "Kind": "Text"}]},
  {"BundleName": "c.pakx", "FileName": "c_1.bundle", "FileHash": "h", "FileSize": 5, "ReadMethod": "Memory",
   "Dependencies": ["a.pakx"]}]})";

TEST(PackageManifest, ReadsWritesAndFindsLocations) {
    std::string error;
    // The last two arguments are the package name and version that the caller expects; the second
    // parse leaves them out and so takes the manifest as it comes.
    auto manifest = pkg::PackageManifest::FromJson(kGood, error, "DefaultPackage", "57");
    ASSERT_TRUE(manifest) << error;
    auto again = pkg::PackageManifest::FromJson(manifest->ToJson(), error);
    ASSERT_TRUE(again) << error;
    // Compares two written forms, not the written form with kGood, whose layout and key order the
    // writer need not keep.
    EXPECT_EQ(again->ToJson(), manifest->ToJson());
    EXPECT_EQ(again->FindBundle("a.pakx")->ReadMethod, pkg::BundleReadMethod::Stream);
    EXPECT_EQ(again->FindBundle("a.pakx")->Tags, std::vector<std::string>{"base"});

    // Case does not matter in a lookup, and the extension may be left off as long as one asset
    // alone fits. A cut-off extension such as ".pre" finds nothing.
    EXPECT_EQ(manifest->FindLocation("prefabs/a.prefab").asset->AssetName, "A");
    EXPECT_EQ(manifest->FindLocation("PREFABS/A").asset->AssetName, "A");
    EXPECT_EQ(manifest->FindLocation("b/x").asset, nullptr) << "two assets share the path without extension";
    EXPECT_EQ(manifest->FindLocation("b/x.json").asset->AssetName, "xj");
    EXPECT_EQ(manifest->FindLocation("prefabs/a.pre").bundle, nullptr);

    // Dependencies nearest first, each once, the cycle back to a cut.
    std::vector<std::string> deps;
    // From a the walk reaches b, then c; c leads back to a, which is the starting bundle and so
    // stays out of its own list.
    for (const auto* b : manifest->AllDependencies(*manifest->FindBundle("a.pakx"))) deps.push_back(b->BundleName);
    EXPECT_EQ(deps, (std::vector<std::string>{"b.pakx", "c.pakx"}));
}

TEST(PackageManifest, RejectsBadManifestsWithAReason) {
    // Changes the first match only. If `from` is missing, find gives npos and replace throws
    // std::out_of_range, so a case whose pattern no longer fits kGood fails instead of parsing the
    // unchanged text.
    const auto replaced = [](std::string from, std::string to) {
        std::string text = kGood;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        const char* errorPart;
    };
    // Each row breaks one rule. The pattern ending in "]}" hits the dependencies of c and makes it
    // name itself, which is refused although the longer ring in kGood is allowed. "B/X.TXT"
    // clashes with "b/x.txt" because locations ignore case. 4294967297 is 2^32 + 1 and would pass
    // as 1 if cut to 32 bits. The 300 nested brackets are balanced, so depth is the reason for
    // refusal there, not syntax.
    const std::vector<Case> cases{
        {"[1, 2", "not valid JSON"},
        {"[]", "not a JSON object"},
        {replaced("\"FileVersion\": 1", "\"FileVersion\": 2"), "'FileVersion' is not 1"},
        {replaced("\"PackageVersion\": \"57\"", "\"PackageVersion\": \"5 7\""), "not '57'"},
        {replaced("\"b.pakx\", \"FileName\"", "\"a.pakx\", \"FileName\""), "listed twice"},
        {replaced("\"c_1.bundle\"", "\"a_1.bundle\""), "shares the file name"},
        {replaced("\"c_1.bundle\"", "\"sub/c.bundle\""), "unusable file name"},
        {replaced("\"c_1.bundle\"", "\"..\""), "unusable file name"},
        {replaced("[\"c.pakx\"]", "[\"d.pakx\"]"), "unknown bundle 'd.pakx'"},
        {replaced("[\"a.pakx\"]}", "[\"c.pakx\"]}"), "depends on itself"},
        {replaced("\"Stream\"", "\"Zip\""), "unknown 'ReadMethod'"},
        {replaced("\"FileSize\": 3", "\"FileSize\": -3"), "'FileSize'"},
        {replaced("\"b/x.json\"", "\"B/X.TXT\""), "listed twice"},
        {replaced("\"Kind\": \"Text\"", "\"Kind\": \"Video\""), "unknown kind"},
        {replaced("\"Tags\": [\"base\"]", "\"Tags\": \"base\""), "'Tags' must be an array"},
        {replaced("\"DefaultPackage\"", "\"Other\""), "of package 'Other'"},
        {replaced("\"FileVersion\": 1", "\"FileVersion\": 4294967297"), "'FileVersion' is not 1"},
        {std::string(10 << 20, '['), "nests deeper than 256 levels"},
        {replaced("\"Tags\": [\"base\"]", "\"Tags\": " + std::string(300, '[') + std::string(300, ']')),
         "nests deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(pkg::PackageManifest::FromJson(c.text, error, "DefaultPackage", "57")) << c.errorPart;
        // Checking the reason as well as the refusal shows that the intended rule fired and not an
        // earlier one.
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.errorPart << " / " << error;
    }
}

TEST(PackageFiles, NamesAndDigests) {
    EXPECT_EQ(pkg::PackageFiles::VersionFileName("DefaultPackage"), "DefaultPackage.version");
    EXPECT_EQ(pkg::PackageFiles::ManifestFileName("DefaultPackage", "57"), "DefaultPackage_57.json");
    // The folder separator becomes an underscore and the ".pakx" ending is dropped before the hash
    // is added, which gives a flat name.
    EXPECT_EQ(pkg::PackageFiles::BundleFileName("prefabs/ball.pakx", "abc"), "prefabs_ball_abc.bundle");
    EXPECT_EQ(pkg::PackageFiles::HashBytes(Bytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    // A file that cannot be read yields an empty string, not an exception, and so stays distinct
    // from the digest of zero bytes above.
    EXPECT_EQ(pkg::PackageFiles::HashFile("/nonexistent/file"), "");
}

using PackageSystemTest = PackageTest;

TEST_F(PackageSystemTest, NamedPackagesAndTheDefault) {
    EXPECT_EQ(pkg::PackageSystem::GetPackage("DefaultPackage"), nullptr);
    auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
    EXPECT_EQ(pkg::PackageSystem::GetPackage("DefaultPackage"), package);
    EXPECT_EQ(package->GetPackageName(), "DefaultPackage");
    // std::invalid_argument derives from std::logic_error, so this line would accept either type;
    // the empty name on the next line needs the narrower one.
    EXPECT_THROW(pkg::PackageSystem::CreatePackage("DefaultPackage"), std::logic_error);
    EXPECT_THROW(pkg::PackageSystem::CreatePackage(""), std::invalid_argument);
    // Creating a package does not make it the default; that takes the explicit call below.
    EXPECT_EQ(pkg::PackageSystem::GetDefaultPackage(), nullptr);
    pkg::PackageSystem::SetDefaultPackage(package);
    EXPECT_EQ(pkg::PackageSystem::GetDefaultPackage(), package);
    EXPECT_THROW(pkg::PackageSystem::SetOperationBudget(-1), std::invalid_argument);
    pkg::PackageSystem::Initialize();  // again on the same player: nothing changes
    EXPECT_EQ(pkg::PackageSystem::GetPackage("DefaultPackage"), package);

    // The fixture's TearDown calls Destroy once more, so a repeated Destroy has to be harmless.
    pkg::PackageSystem::Destroy();
    EXPECT_FALSE(pkg::PackageSystem::IsInitialized());
    EXPECT_EQ(pkg::PackageSystem::GetPackage("DefaultPackage"), nullptr);
    // The name is free again by now, so this throw comes from the missing initialisation and not
    // from a duplicate.
    EXPECT_THROW(pkg::PackageSystem::CreatePackage("DefaultPackage"), std::logic_error);
    EXPECT_FALSE(package->IsInitialized());
}

// Plain TEST on purpose: the fixture would create a player first and the call would then succeed.
TEST(PackageSystemNoPlayer, InitializeNeedsAPlayer) {
    EXPECT_THROW(pkg::PackageSystem::Initialize(), std::logic_error);
}

} // namespace
