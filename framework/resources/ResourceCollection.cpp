/*
 * Reads the built-in resource collection from JSON and compares its domain group with the one the
 * platform reports. LoadBuiltIn fetches the text and passes it to FromJson, which returns either a
 * complete collection or null, never a half-read one. CheckDomainGroup only logs and shows a toast
 * on a mismatch; it stops nothing.
 */
#include "framework/resources/ResourceCollection.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Debug.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SdkServices.h"

#include <nlohmann/json.hpp>

namespace GameFramework {

namespace {

void ReportBad(std::string_view why) { engine::Debug::LogError("ResourceCollection: " + std::string(why)); }

/// The template named by `key`, empty when the key is absent or empty; false for a value that
/// is not text.
bool ReadTemplate(const nlohmann::json& json, const char* key, engine::Ref<engine::GameObjectTemplate>& out) {
    auto it = json.find(key);
    // An explicit JSON null counts as an absent key.
    if (it == json.end() || it->is_null()) return true;
    if (!it->is_string()) {
        ReportBad(std::string("'") + key + "' is not a template path");
        return false;
    }
    const std::string path = it->get<std::string>();
    if (path.empty()) return true;
    out = engine::Resources::Load<engine::GameObjectTemplate>(path);
    // A path that finds no template is only a warning: the field stays empty and the collection is
    // still accepted.
    if (!out) engine::Debug::LogWarning("ResourceCollection: template '" + path + "' of '" + key + "' not found");
    return true;
}

} // namespace

std::shared_ptr<ResourceCollection> ResourceCollection::LoadBuiltIn() {
    auto* text = engine::Resources::Load<engine::TextAsset>(AssetName);
    return text ? FromJson(text->GetText()) : nullptr;
}

std::shared_ptr<ResourceCollection> ResourceCollection::FromJson(std::string_view jsonText) {
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // tests.
    const nlohmann::json json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        ReportBad("the text is not a JSON object");
        return nullptr;
    }
    auto collection = std::make_shared<ResourceCollection>();
    if (auto it = json.find("domainGroup"); it != json.end()) {
        // Stays empty both for a value that is not text and for an unknown name, so one check
        // covers both.
        std::optional<DomainGroup> group;
        if (it->is_string()) group = DomainGroupFromName(it->get<std::string>());
        if (!group) {
            ReportBad("'domainGroup' is not one of None, A .. H");
            return nullptr;
        }
        collection->domainGroup = *group;
    }
    // Reading stops at the first key of the wrong type, and the partly filled collection is
    // dropped.
    if (!ReadTemplate(json, "Evaluate", collection->Evaluate) || !ReadTemplate(json, "LoginoutUIV", collection->LoginoutUIV) ||
        !ReadTemplate(json, "LoginoutUIH", collection->LoginoutUIH))
        return nullptr;
    return collection;
}

void ResourceCollection::CheckDomainGroup() {
    SdkServices& sdk = SdkServices::Get();
    CheckDomainGroup(sdk.HasSDKToolManager(), sdk.GetGameNetGroup());
}

void ResourceCollection::CheckDomainGroup(bool toolManagerExists, const std::optional<std::string>& platformGroup) {
    CLog::Log("检测域名是否合规");
    if (!toolManagerExists) return;
    // DomainGroup::None is compared as "O": a collection without a group passes when the platform
    // reports "O" and fails when it reports "None".
    const std::string expected = domainGroup == DomainGroup::None ? "O" : std::string(DomainGroupName(domainGroup));
    // A platform that has the tools but reports no group counts as a mismatch, shown with empty
    // brackets in the log.
    if (platformGroup && *platformGroup == expected) return;
    engine::Debug::LogError("域名不合法：资管桶选择的是[" + std::string(DomainGroupName(domainGroup)) + "]域名，实际发布任务为[" +
                            platformGroup.value_or(std::string()) + "]");
    SdkServices::Get().ShowToast("错误!，域名隔离发生异常!!!");
}

} // namespace GameFramework
