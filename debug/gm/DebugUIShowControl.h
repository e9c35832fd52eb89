#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/data/LangTypes.h"
#include "framework/kernel/EventHandler.h"

#include <string>
#include <string_view>
#include <vector>

namespace CommonGameModule::GM {

/// The GM menu's root on screen: created hidden when the game enters its hall, shown collapsed
/// while the debugger overlay is on; drags the mini panel and keeps its position.
class DebugUIShowControl : public engine::Behaviour,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
    ENGINE_TYPE("CommonGameModule.GM.DebugUIShowControl")

public:
    static constexpr std::string_view AppTestModeKey = "AppTestModeValue";
    static constexpr float FirstCheckDelay = 1.5f;
    static constexpr float CheckDelay = 0.5f;

    static DebugUIShowControl* Instance() { return s_Instance.Get(); }

    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::Transform> MiniPanelTransform;
    engine::Ref<engine::GameObject> DraggingObject;
    engine::Vector2 DragOffset;

    /// Restores the stored test mode into the SDK layer, then creates the root from the
    /// template that fits the screen's orientation under "UICanvas", hidden. A live root stays.
    static void Init();
    static void Dispose();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void ShowContent(bool show);
    /// Seconds of game time until the next look at the overlay; negative when none is due.
    double NextCheckAt() const { return m_checks.empty() ? -1 : m_checks.front(); }

private:
    void CheckShowGM(const GameFramework::ObjectArray* args);
    void CheckOverlay();
    engine::Task<> OpenThroughGate();

    static inline engine::Ref<DebugUIShowControl> s_Instance;
    GameFramework::EventHandler m_testModeHandler;
    std::vector<double> m_checks;
    bool m_started = false;
    bool m_asking = false;
};

/// The language picker: one toggle row per shipped language; a row switched on switches the
/// game's language.
class GMChangeLang : public engine::Behaviour {
    ENGINE_TYPE("CommonGameModule.GM.GMChangeLang")

public:
    engine::Ref<engine::Button> Btn_Close;
    engine::Ref<engine::Toggle> langItem;
    GameFramework::ELangType SelectedLang = GameFramework::ELangType::ZH_CN;
    std::vector<GameFramework::ELangType> OfferedLangs;

    /// Number of languages the picker knows (bits of the library mask it reads).
    static constexpr int LanguageCount = 18;

    void Awake() override;

    const std::vector<GameFramework::ELangType>& GetLocalELang() const { return OfferedLangs; }
    void InitHasLocalELang(unsigned mask);
    static std::string GetLanguageName(GameFramework::ELangType value);

private:
    void BuildLanguageToggles();
    void OnLangToggleChanged(bool isOn, engine::Toggle* toggle);
    bool m_built = false;
};

namespace Lang {

/// Makes a panel follow the finger while it is dragged.
class DragBase : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler {
    ENGINE_TYPE("CommonGameModule.GM.Lang.DragBase")

public:
    engine::Ref<engine::RectTransform> CanvasRect;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::RectTransform> SelfRect;
    engine::Vector2 LastPoint;
    engine::Vector2 CurrentPoint;

    void Awake() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;

private:
    engine::Vector2 PointerInCanvas() const;
};

} // namespace Lang

} // namespace CommonGameModule::GM
