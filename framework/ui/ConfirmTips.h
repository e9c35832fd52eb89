#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/GameFrameWorkLangKey.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

/// The framework's own message box ("UI/ConfirmUI": buttons "btnTrue", "btnFalse",
/// "btnReconnect", text "content") and loading box ("UI/LoadingUI"), made on first use from
/// the built-in resources on the layer node UIStory, then shown and hidden by activation.
class ConfirmTips {
public:
    using Action = std::function<void()>;

    // Two buttons
    /// Button texts: the built-in True and Fasle.
    static void ShowConfirm(const std::string& content, Action onConfirm, Action onCancel);
    /// Button texts: the two keys in the current language.
    static void ShowConfirm(const std::string& content, Action onConfirm, const std::string& confirmKey,
                            const std::string& cancelKey, Action onCancel);
    /// Button texts: two built-in keys.
    static void ShowConfirm(const std::string& content, Action onConfirm, GameFrameWorkLangKey confirmKey,
                            GameFrameWorkLangKey cancelKey, Action onCancel);
    // One button
    static void ShowConfirm(const std::string& content, const std::string& buttonKey, Action onClick);
    static void ShowConfirm(const std::string& content, GameFrameWorkLangKey buttonKey, Action onClick);
    /// Forgets the two-button callbacks and hides the box.
    static void CloseConfirm();

    static void ShowLoadingUI();
    static void CloseLoadingUI();

    // Views for callers and tests
    static engine::GameObject* ConfirmRoot();
    static engine::GameObject* LoadingRoot();
    /// The buttons in the order found (confirm, cancel, single).
    static std::vector<engine::Button*> Buttons();

private:
    static ConfirmTips& Instance();
    void BuildConfirmBox();
    void BuildLoadingBox();
    void ShowTwoButtons(const std::string& content, Action onConfirm, Action onCancel, const std::string& confirmText,
                        const std::string& cancelText);
    void ShowOneButton(const std::string& content, const std::string& buttonText, Action onClick);
    void PrepareButtons();
    void SetButtonText(std::size_t index, const std::string& text);

    engine::Ref<engine::GameObject> m_confirmRoot;
    engine::Ref<engine::Text> m_content;
    std::vector<engine::Ref<engine::Button>> m_buttons;
    Action m_onConfirm;
    Action m_onCancel;
    Action m_onSingle;
    engine::Ref<engine::GameObject> m_loadingRoot;
    static inline std::unique_ptr<ConfirmTips> s_instance;
};

} // namespace GameFramework
