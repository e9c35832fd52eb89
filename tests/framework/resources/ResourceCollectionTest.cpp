// The built-in resource collection: reading it from the built-in resources folder, and the
// domain-group check the host runs when the game is about to start.
#include "tests/framework/resources/BuiltInResourcesTestSupport.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/ResourceCollection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using engine::LogType;

// Logged when the check runs, whatever its result, so its count tells whether the check ran at
// all.
constexpr const char* kCheckLine = "检测域名是否合规";
// Compared as a whole with journal entries, so the mix of ASCII and full-width punctuation has to
// match exactly.
constexpr const char* kToast = "sdk:ShowToast(错误!，域名隔离发生异常!!!)";

class ResourceCollectionTest : public builtintest::BuiltInResourcesTest {
protected:
    int Toasts() const { return static_cast<int>(std::count(journal.begin(), journal.end(), kToast)); }
};

TEST_F(ResourceCollectionTest, ReadsTheCollectionFromTheBuiltInFolder) {
    // The templates are written before the collection is read, because reading it turns the paths
    // in the JSON into loaded templates.
    WriteTemplate("UI/Evaluate", "evaluate");
    WriteTemplate("UI/LogoutV", "logoutV");
    WriteResource("ResourceCollection.json",
                  R"({"domainGroup": "C", "Evaluate": "UI/Evaluate", "LoginoutUIV": "UI/LogoutV", "LoginoutUIH": ""})");
    auto collection = ResourceCollection::LoadBuiltIn();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->domainGroup, DomainGroup::C);
    ASSERT_TRUE(collection->Evaluate);
    EXPECT_EQ(collection->Evaluate->GetRoot().name, "evaluate");
    ASSERT_TRUE(collection->LoginoutUIV);
    EXPECT_FALSE(collection->LoginoutUIH);
}

// An absent collection gives null, while an empty JSON object gives a usable one. Its domain group
// defaults to A, not None.
TEST_F(ResourceCollectionTest, AbsentCollectionAndDefaults) {
    EXPECT_EQ(ResourceCollection::LoadBuiltIn(), nullptr);
    auto empty = ResourceCollection::FromJson("{}");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->domainGroup, DomainGroup::A);
    EXPECT_FALSE(empty->Evaluate);
    // A template path with nothing behind it leaves the field empty, with a warning.
    auto missing = ResourceCollection::FromJson(R"({"Evaluate": "UI/None"})");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->Evaluate);
    EXPECT_EQ(capture->Count(LogType::Warning, "UI/None"), 1);
}

// One bad field refuses the whole collection. The texts cover broken JSON, valid JSON that is no
// object, an unknown group, wrong value types, and "b", which fails because group names are
// case-sensitive.
TEST_F(ResourceCollectionTest, MalformedCollectionIsRefusedWithAnError) {
    const std::vector<std::string> texts = {
        "not json", "[1, 2]", R"({"domainGroup": "Z"})", R"({"domainGroup": 3})", R"({"domainGroup": "b"})",
        R"({"Evaluate": 5})",
    };
    for (const std::string& text : texts) {
        // Cleared for each text, so the expected count of 1 belongs to that text alone.
        capture->Clear();
        EXPECT_EQ(ResourceCollection::FromJson(text), nullptr) << text;
        EXPECT_EQ(capture->Count(LogType::Error, "ResourceCollection"), 1) << text;
    }
}

// The group is compared with the platform's value, case included: B accepts "B" and rejects "b".
// None is the odd one out, as it is matched by "O" and not by its own name.
TEST_F(ResourceCollectionTest, DomainGroupCheck) {
    struct Case {
        DomainGroup group;
        bool tools;
        // nullopt means the platform gave no value; the error then shows empty brackets.
        std::optional<std::string> platform;
        const char* error;  ///< expected console error, null for none
    };
    const std::vector<Case> cases = {
        {DomainGroup::None, true, "O", nullptr},
        {DomainGroup::None, true, "A", "域名不合法：资管桶选择的是[None]域名，实际发布任务为[A]"},
        {DomainGroup::B, true, "B", nullptr},
        {DomainGroup::B, true, "b", "域名不合法：资管桶选择的是[B]域名，实际发布任务为[b]"},
        {DomainGroup::H, true, std::nullopt, "域名不合法：资管桶选择的是[H]域名，实际发布任务为[]"},
        {DomainGroup::A, true, "", "域名不合法：资管桶选择的是[A]域名，实际发布任务为[]"},
        {DomainGroup::A, false, "B", nullptr},  // no platform tools: nothing compared
    };
    for (const Case& c : cases) {
        capture->Clear();
        // The toast count is taken from the journal, so it has to be emptied along with the
        // capture.
        journal.clear();
        ResourceCollection collection;
        collection.domainGroup = c.group;
        collection.CheckDomainGroup(c.tools, c.platform);
        const std::string what = std::string(DomainGroupName(c.group)) + "/" + c.platform.value_or("<none>");
        // Expected in the row without platform tools too: the line is logged even when nothing is
        // compared.
        EXPECT_EQ(capture->Count(LogType::Log, kCheckLine), 1) << what;
        if (c.error) {
            EXPECT_EQ(capture->Count(LogType::Error, c.error), 1) << what;
            EXPECT_EQ(Toasts(), 1) << what;
        } else {
            EXPECT_EQ(capture->Count(LogType::Error, "域名不合法"), 0) << what;
            EXPECT_EQ(Toasts(), 0) << what;
        }
    }
}

// Without a collection, CommonSettings skips the check silently. The file is a .txt here and a
// .json in the first test, so either extension is found.
TEST_F(ResourceCollectionTest, CommonSettingsRunsTheCheckWhenTheAppShipsACollection) {
    GameFrameEntry::CommonSettings();
    EXPECT_EQ(capture->Count(kCheckLine), 0);
    WriteResource("ResourceCollection.txt", R"({"domainGroup": "None"})");
    GameFrameEntry::CommonSettings();
    EXPECT_EQ(capture->Count(LogType::Log, kCheckLine), 1);
}

} // namespace
