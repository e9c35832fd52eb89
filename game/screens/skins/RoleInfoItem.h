#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/data/BaseConfig.h"
#include "framework/kernel/Any.h"
#include "framework/ui/UIObject.h"
#include "game/data/meta/ChangeSkinEnum.h"
#include "game/screens/widgets/ScrollItem.h"

#include <memory>
#include <string>

namespace Proj_ylm {

class ChangeSkinUI;
class MVRVideoBtn;

/// One entry of the skin shop's list: the icon of a role skin, weapon skin, skill or ball effect
/// with its quality frame, a lock while not owned, a mark on the one in use, a selection frame
/// and a new-item badge. The whole entry is a video button with a free state: an entry sold for
/// videos plays one when pressed, any other acts at once. Every SetData recomputes the marks.
class RoleInfoItem : public GameFramework::ScrollItem {
    ENGINE_TYPE("Proj_ylm.RoleInfoItem")

public:
    using Row = std::shared_ptr<GameFramework::BaseConfig>;

    /// Binds the entry to `row` of `kind` on the shop `screen`; a row not of the kind's class
    /// leaves the marks as they were.
    void SetData(const Row& row, ChangeSkinEnum kind, ChangeSkinUI* screen);
    /// The press's outcome (always a success in the free state).
    void OnVideoResult(bool success);
    /// "select" shows exactly when the shop's selected row is this entry's row.
    void RefreshSelect();

    const Row& Config() const { return config; }
    bool IsHave() const { return isHave; }
    bool IsVideoPrice() const { return isVideoPrice; }
    MVRVideoBtn* VideoBtn() const;
    /// Whether the child image `name` ("select", "nowUse", "icon", "quality", "unlock",
    /// "redPoint") is shown.
    bool Shows(const std::string& name) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Finds the child images and starts listening, once.
    void Bind();
    void OnSelect();
    engine::Image* Part(const std::string& name) const;

    Row config;
    ChangeSkinEnum kind = ChangeSkinEnum::None;
    std::weak_ptr<GameFramework::UIObject> owner;
    bool isHave = false;
    bool isVideoPrice = false;
    bool m_bound = false;
    engine::Ref<engine::Image> select, nowUse, icon, quality, unlock, redPoint;
    engine::Ref<MVRVideoBtn> m_video;
};

} // namespace Proj_ylm
