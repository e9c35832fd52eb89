#pragma once

#include "framework/data/LangTypes.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

namespace GameFramework {

/// Framework module of the language tables. Stand-in until the language tables exist: Init
/// completes at once; the shipped-language settings are kept.
class LangModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.LangModule")

public:
    int Priority() const override { return ModulePriority::LangModule; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}

    /// Stores the shipped language tables and the default language in GlobalData.
    void SetLocalLangLibrary(LocalELangLibrary library, ELangType defaultLang);
};

} // namespace GameFramework
