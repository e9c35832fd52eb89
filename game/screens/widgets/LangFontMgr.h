#pragma once

#include "engine/assets/Font.h"
#include "engine/core/Object.h"
#include "framework/data/LangTypes.h"
#include "framework/kernel/IControl.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace RQDFramework {

/// The font of each language, loaded on demand and cached one at a time.
class LangFontMgr : public GameFramework::ControlBase<LangFontMgr> {
public:
    using FontCallback = std::function<void(engine::Font*)>;
    using ELangType = GameFramework::ELangType;

    LangFontMgr();

    /// Language -> font asset path; languages without a row use `defaultLangType`'s.
    std::map<ELangType, std::string> fontPathDic;
    ELangType defaultLangType = ELangType::ZH_CN;
    /// The cached language and its font (empty until loaded).
    std::pair<ELangType, engine::Ref<engine::Font>> curFont{ELangType::ZH_CN, nullptr};

    /// Answers the language's font: at once when cached, else after a load.
    void GetFontByLangType(ELangType lang, FontCallback callback);
    /// The same for the current language.
    void GetFontByLangType(FontCallback callback);
    /// The cached language's path, or the fallback language's.
    std::string GetFontPath() const;
    void LoadFont(FontCallback callback);

    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override {}
};

} // namespace RQDFramework
