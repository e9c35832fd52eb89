#pragma once

#include "engine/core/GameObject.h"
#include "framework/kernel/CLog.h"
#include "framework/ui/BaseUI.h"

#include <string>
#include <type_traits>

namespace Proj_ylm {

/// The named element of a screen's template, or null after one log line naming the screen and
/// the element: missing from the template, or lacking the component T. The screen goes on
/// without it.
template <class T = engine::GameObject>
T* ScreenPart(const GameFramework::BaseUI& screen, const std::string& name) {
    auto it = screen.objectList.find(name);
    engine::GameObject* go = it == screen.objectList.end() ? nullptr : it->second.Get();
    if (!go) {
        GameFramework::CLog::Error("界面" + screen.ClassName() + "的模板缺少元素:" + name);
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return go;
    } else {
        T* part = go->GetComponent<T>();
        if (!part) GameFramework::CLog::Error("界面" + screen.ClassName() + "的元素" + name + "缺少组件:" + std::string(T::StaticTypeName()));
        return part;
    }
}

} // namespace Proj_ylm
