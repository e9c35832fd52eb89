#pragma once

#include "engine/core/Behaviour.h"
#include "framework/data/LangTypes.h"

namespace GameFramework {

/// A scene component naming a set of languages; each frame it logs whether English is in it.
class LocalLangLibrary : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.LocalLangLibrary")

public:
    LocalELangLibrary localLibrary = LocalELangLibrary::ZH_CN;

protected:
    void Update() override;
};

} // namespace GameFramework
