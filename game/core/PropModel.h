#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/kernel/Any.h"
#include "game/data/config/PropConfig.h"

#include <functional>
#include <memory>
#include <string>

namespace Proj_ylm {

class IModelVideoBtn;

/// A pick-up: a gold coin stack or a video-invincibility offer that the hero collects by
/// standing on it for `pickTime` seconds.
class PropModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.PropModel")

public:
    using PickCallback = std::function<void(int propType, bool success)>;

    virtual void Init(std::shared_ptr<PropConfig> cfg);
    /// The hero stepped on it (only in Start and when not already picking).
    void CollisionEnter(PickCallback callback);
    /// The hero left: idle again.
    void CollisionExit();
    /// The hero's callback accepted the pick: hidden until it reappears, or destroyed.
    void PickPropComplete();
    /// Idle look, no pick under way.
    void Reset();

    std::shared_ptr<PropConfig> CurPropConfig;
    float m_leaveDistance = 0;  ///< distance at which the hero counts as gone
    /// Pick progress shown while the hero stands on it, 0..1.
    float FillAmount() const { return _fillAmount; }
    bool IsPicking() const { return _isPicking; }
    /// The progress image, when the template has one.
    engine::Image* CommonImg() const { return _commonImg.Get(); }
    /// Sets the objects shown while idle and while picking, and the progress image (template paths).
    std::string disObjPath = "Dis";
    std::string commonObjPath = "Common";
    std::string commonImgPath = "Common/Img";

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void PickUp();
    void OnVideoResult(bool success);
    void Reappear();
    void RemoveTimers();
    void OnGameState(const GameFramework::ObjectArray* args);

    engine::Ref<engine::GameObject> _disObj, _commonObj;
    engine::Ref<engine::Image> _commonImg;
    int _pickTimerId = -1;
    int _refreshTimerId = -1;
    float _refreshTime = -1;
    PickCallback _pickCallback;
    /// The component carrying the video button, and the button it is.
    engine::Ref<engine::Component> _videoBtn;
    IModelVideoBtn* VideoBtn() const;
    bool _isPicking = false;
    float _fillAmount = 0;
    void SetFill(float amount);
    bool _listening = false;
};

} // namespace Proj_ylm
