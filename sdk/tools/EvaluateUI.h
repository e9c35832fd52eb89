#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/tools/EvaluateVersion.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Sdk {

/// The store-rating dialog: one instance for the run, laid out once in the question, classic or
/// star layout by the "pingjia2020" text of its first showing. It counts its showings, stores
/// the flags that stop the prompt, opens the store rating or the feedback page and reports
/// analytics events. Closing only hides it. Main thread.
class EvaluateUI {
public:
    using Action = std::function<void()>;

    /// Shows the dialog (built from `dialog`, or from "UI/EvaluateUI" when null, at the first
    /// showing); `onClosed` replaces the close callback.
    static void Open(const std::string& version, engine::GameObject* dialog, Action onClosed);
    /// The instance; null before the first showing.
    static EvaluateUI* Instance() { return m_instance.get(); }
    /// Forgets the instance (a new run, tests); the root object is left to its scene.
    static void Reset() { m_instance.reset(); }

    EvaluateVersion Version() const { return m_version; }
    engine::GameObject* Root() const;
    /// Whether the dialog shows now.
    bool IsOpen() const;

private:
    void Build(engine::GameObject* dialog);
    void BindQuestion(const std::map<std::string, engine::GameObject*>& parts);
    void BindClassic(const std::map<std::string, engine::GameObject*>& parts);
    void BindStars(const std::map<std::string, engine::GameObject*>& parts);
    void Close();
    void MarkRated();
    void Report(const char* event, const std::string& label) const;
    void StarClick(const std::string& name);

    static inline std::unique_ptr<EvaluateUI> m_instance;
    engine::Ref<engine::GameObject> m_root;
    EvaluateVersion m_version = EvaluateVersion::new2Point5;
    Action m_onClosed;
    engine::Ref<engine::GameObject> m_starButtonGroup;
    engine::Ref<engine::GameObject> m_filledStarGroup;
    std::vector<engine::Ref<engine::Image>> m_starImages;
    std::vector<engine::Ref<engine::Button>> m_starButtons;
    engine::Ref<engine::Button> m_ignoreButton;
    engine::Ref<engine::Button> m_noButton;
    engine::Ref<engine::Button> m_yesButton;
};

} // namespace Sdk
