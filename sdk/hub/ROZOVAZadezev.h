#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/SDKOpenFunction.h"
#include "sdk/hub/ISDK.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

/// The SDK hub: a component on the scene object "ROZOVAZadezev", kept across scene loads, which
/// also carries the six managers, so the app's answers sent there by method name reach whichever
/// manager defines the method. Keeps the feature switches and the buttons bound to them, drives
/// the rewarded-video buttons, and handles the back key and the tester gesture every frame.
class ROZOVAZadezev : public engine::Behaviour {
    ENGINE_TYPE("Sdk.ROZOVAZadezev")

public:
    using SDKOpenFunction = GameFramework::SDKOpenFunction;
    using ClickAction = std::function<void()>;

    /// All Java calls go to the common class.
    static inline bool useCommonGameActHelper = true;
    /// Suppresses the no-video toast; every InitSDK resets it.
    static inline bool CloseAdsTips = false;
    /// Key of the back-key answer's payload.
    static inline const std::string VideoCallBackCode = "code";

    // Start-up
    /// The hub, created with its object when none exists (no manager is added here).
    static ROZOVAZadezev* Instance();
    /// The hub if it exists, without creating it.
    static ROZOVAZadezev* Existing();
    /// The first call adds the managers and starts the switch set-up; later calls only re-arm
    /// reporting.
    static void InitSDK();
    /// Destroys the hub's object with its managers; the next Instance builds a new hub.
    static void Shutdown();
    static bool IsIgnoreSDK();
    static bool IsXYXNativeMode();
    bool IsInstance() const { return m_IsInstance; }

    void OtherPlatformSdk(std::shared_ptr<ISDK> sdk);
    ISDK* otherPlatformSdk() const { return m_otherPlatformSdk.get(); }
    bool IsIgnoreBackKey() const { return m_IsIgnoreBackKey; }
    void IsIgnoreBackKey(bool ignore) { m_IsIgnoreBackKey = ignore; }

    // Events
    int AddBackPressed(std::function<void(const std::string&)> handler);
    void RemoveBackPressed(int id);
    void AdddStartGameAction(std::function<void(const std::string&)> callback) { m_StartGame = std::move(callback); }

    // Feature switches
    bool GetSDKOpenFunctionState(SDKOpenFunction function, bool IsRefresh);
    void SetSDKFunctionState(SDKOpenFunction function, bool state);
    /// Asks the deciding manager, uncached.
    bool GetState(SDKOpenFunction function);
    void BindFunctionBtn(SDKOpenFunction function, const std::vector<engine::GameObject*>& buttons, const GameFramework::ObjectArray& args);
    void ReshsdkFunctionBtnState(SDKOpenFunction function);
    void CheckNull(SDKOpenFunction function);
    /// The live buttons bound to the switch.
    std::vector<engine::GameObject*> BoundButtons(SDKOpenFunction function) const;
    bool HasClickAction(SDKOpenFunction function) const { return dicFunctionAction.count(function) != 0; }

    // Video buttons
    void ChangeVideoBtnState(bool IsReady);
    void CheckVideoIsReady();

    // Click actions
    void AdsVideoFunction();
    void ShowShareFunction();
    void ShowLoginFunction();
    void FeedbackFunction();
    void GDPRUserFunction();
    void ShowPolicyFunction();
    void ShowUserProtocolFunction();
    void ShowGameBanHaoFunction();
    void StartRestore();
    void ShowOppoGameCenter();
    void DrawVideo();
    void OpenPrivacyRecall();

    // Answers of the app
    void onBackPressedCallback(const std::string& data);
    void onBackPressedCallbackIOS(const std::string& data);
    void showVexaGame(const std::string& data);
    void notifyScreenSizeChanged(const std::string& data);
    void applicationWillResignActive(const std::string& data);
    void isRequestLocationInEeaOrUnknownCallback(const std::string& data);

    /// Adds the component registered as `typeName` to the hub's object unless it carries one;
    /// an unregistered name logs an error naming it. Answers whether the object carries one.
    bool AddManager(std::string_view typeName);

    /// The edge bands of the tester gesture, in pixels from the bottom.
    float minTouchPoint = 100;
    float maxTouchPoint = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void InitZELSDK();
    engine::Routine InitSDKOpenFunction();
    void CheckTestMode();
    void ApplyVisibility(engine::GameObject& button, SDKOpenFunction function);

    bool m_IsInstance = false;
    bool m_IsIgnoreBackKey = false;
    std::shared_ptr<ISDK> m_otherPlatformSdk;
    std::map<int, std::function<void(const std::string&)>> onBackPressed;
    int m_nextBackPressedId = 1;
    std::function<void(const std::string&)> m_StartGame;
    std::map<SDKOpenFunction, bool> dicFunctionState;
    std::map<SDKOpenFunction, std::vector<engine::Ref<engine::GameObject>>> dicFunctionBtns;
    std::map<SDKOpenFunction, ClickAction> dicFunctionAction;
    float touchPointY = 0;
    int EffectiveClick = 0;
    double ClearTimer = 0;
};

} // namespace Sdk
