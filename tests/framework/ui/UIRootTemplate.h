#pragma once
// The smallest UI root the UI module accepts: the seven layer nodes and "Loading", each a
// stretched rectangle. Boot tests ship it in their bundle sets.
#include "engine/assets/GameObjectTemplate.h"

#include <memory>
#include <string>

namespace uitest {

inline std::unique_ptr<engine::GameObjectTemplate> MakeUIRootTemplate() {
    const std::string stretch =
        R"({"type": "engine.RectTransform", "fields": {"anchorMin.x": 0, "anchorMin.y": 0, "anchorMax.x": 1, "anchorMax.y": 1,
            "sizeDelta.x": 0, "sizeDelta.y": 0}})";
    std::string children;
    for (const char* name : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage", "Loading"}) {
        if (!children.empty()) children += ",";
        children += std::string(R"({"name": ")") + name + R"(", "components": [)" + stretch + "]";
        if (std::string(name) == "Loading") children += R"(, "scale": [0, 0, 0])";
        children += "}";
    }
    return engine::GameObjectTemplate::FromJson("UIRoot", R"({"name": "UIRoot", "components": [)" + stretch +
                                                              R"(], "children": [)" + children + "]}");
}

} // namespace uitest
