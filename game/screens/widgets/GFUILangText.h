#pragma once

#include "game/support/LangTextBase.h"

#include <string>

namespace GameFramework {

/// Shows one of the framework's built-in strings, by key, on the text of its object.
class GFUILangText : public Proj_ylm::LangTextBase<GFUILangText> {
    ENGINE_TYPE("GameFramework.GFUILangText")

public:
    std::string key;

private:
    friend class Proj_ylm::LangTextBase<GFUILangText>;
    static std::string TextOf(const std::string& key);
};

} // namespace GameFramework
