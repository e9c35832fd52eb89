/*
 * Finds and loads the font for a language and keeps the latest one in curFont. A request that the
 * cache cannot answer records its language there, and LoadFont derives the asset path from that
 * entry. The load goes through one of two resource helpers, and both store the font before running
 * the callback.
 */
#include "game/screens/widgets/LangFontMgr.h"

#include "engine/log/Debug.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/ui/LangModule.h"

namespace RQDFramework {

LangFontMgr::LangFontMgr()
    : fontPathDic{{ELangType::ZH_CN, "Font/HYJinKaiJ.ttf"}, {ELangType::ZH_TW, "Font/Jellee.ttf"}, {ELangType::JA, "Font/Jellee.ttf"}} {}

void LangFontMgr::GetFontByLangType(ELangType lang, FontCallback callback) {
    // A matching language is not enough: the entry starts with no font, so the first request loads
    // even for the initial language.
    if (lang != curFont.first || !curFont.second) {
        // Set before LoadFont, because GetFontPath reads the language from here.
        curFont.first = lang;
        LoadFont(std::move(callback));
        return;
    }
    if (callback) callback(curFont.second.Get());
}

// If the language module is not available, its static language value is used.
void LangFontMgr::GetFontByLangType(FontCallback callback) {
    auto* lang = GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>();
    GetFontByLangType(lang ? lang->LangType() : GameFramework::LangModule::LangTypeStatic, std::move(callback));
}

// Tries the cached language's row, then the default language's, and returns an empty string if
// neither exists.
std::string LangFontMgr::GetFontPath() const {
    auto it = fontPathDic.find(curFont.first);
    if (it != fontPathDic.end()) return it->second;
    auto fallback = fontPathDic.find(defaultLangType);
    return fallback != fontPathDic.end() ? fallback->second : std::string();
}

void LangFontMgr::LoadFont(FontCallback callback) {
    const std::string path = GetFontPath();
    if (path.empty()) {
        engine::Debug::LogError("没有" + GameFramework::ELangTypeName(curFont.first) + "对应的字体");
        // With no path the callback still runs, with null, so receivers must accept a null font.
        if (callback) callback(nullptr);
        return;
    }
    // The package back end has its own facade; the classic one would refuse the load there.
    if (GameFramework::AppSetting::UseNewRes) {
        GameFramework::NewResLoadHelper::LoadAsset(path, [this, callback](std::shared_ptr<platform::bundlepkg::AssetHandle> handle) {
            auto* font = handle ? handle->GetAssetObject<engine::Font>() : nullptr;
            // A failed load leaves curFont's font as it is and does not run the callback.
            if (!font) return;
            curFont.second = font;
            if (callback) callback(font);
        });
        return;
    }
    GameFramework::ResLoadHelper::LoadAsset(path, [this, callback](std::shared_ptr<GameFramework::ResourcesInfo> info) {
        // The cast turns a main object of another type into null, which is treated as a failed
        // load.
        auto* font = info ? dynamic_cast<engine::Font*>(info->mainObject()) : nullptr;
        if (!font) return;
        curFont.second = font;
        if (callback) callback(font);
    });
}

void LangFontMgr::OnInit() {
    // Updata is empty, so there is no per-frame work to run.
    ActiveUpdate(false);
    const ELangType lang = GameFramework::LangModule::s_defaultLang;
    // Accepts the module's default language if it has a font row, so the fallback in GetFontPath
    // has a path to find.
    defaultLangType = fontPathDic.contains(lang) ? lang : ELangType::ZH_CN;
}

} // namespace RQDFramework
