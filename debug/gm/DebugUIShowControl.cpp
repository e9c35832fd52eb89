/*
 * Creates the GM object under the UI canvas, decides when its content becomes visible, and lets
 * the mini panel be dragged. Visibility has two routes: timed checks that look for an active
 * debugger window, and key G, which also opens the full menu. Both go through ShowContent, which
 * puts the DebugSettingsController back to its mini panel state. The language picker builds one
 * toggle per offered language and uses the toggle's object name to find the language again.
 * DragBase moves its own rectangle by the pointer's movement in canvas units.
 */
#include "debug/gm/DebugUIShowControl.h"

#include "debug/debugger/DebuggerSystem.h"
#include "debug/gm/DebugSettingsController.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"
#include "sdk/tools/SDKToolManager.h"

namespace CommonGameModule::GM {

using engine::PlayerPrefs;
using GameFramework::ELangType;

// ---- Creation ------------------------------------------------------------------------------

void DebugUIShowControl::Init() {
    // The default -1 stands for "nothing stored". The stored mode is applied before the instance
    // check, so a repeated Init still applies it even though it creates nothing new.
    const int stored = PlayerPrefs::GetInt(AppTestModeKey, -1);
    if (stored != -1)
        Sdk::SDKToolManager::SetAppDebugStatic(stored);
    if (s_Instance) return;
    // A square screen counts as portrait, since the height must be strictly smaller than the
    // width.
    const bool landscape = engine::Screen::Height() < engine::Screen::Width();
    auto* tpl = engine::Resources::Load<engine::GameObjectTemplate>(landscape ? "GM_LandScape" : "GM");
    engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
    if (!tpl || !canvas) return;
    engine::GameObject* root = tpl->Instantiate(canvas->GetTransform());
    if (!root) return;
    auto* control = root->GetComponent<DebugUIShowControl>();
    s_Instance = control;
    root->GetTransform()->SetLocalScale({1, 1, 1});
    root->GetTransform()->SetLocalPosition({0, 0, 0});
    if (control && control->Content) control->Content->SetActive(false);
}

void DebugUIShowControl::Dispose() {
    // The object is destroyed immediately rather than at the end of the frame, and the reference
    // is cleared so that a later Init can create a new one.
    if (DebugUIShowControl* root = s_Instance.Get()) engine::Object::DestroyImmediate(root->GetGameObject());
    s_Instance = nullptr;
}

void DebugUIShowControl::Awake() {
    if (Content) Content->SetActive(false);
    // The handler is kept in a member because OnDestroy has to pass the same one to remove the
    // listener.
    m_testModeHandler = GameFramework::EventHandler::From(this, &DebugUIShowControl::CheckShowGM);
    GameFramework::MsgDispatcher::AddEventListener("AppChangeTestMode", m_testModeHandler);
    if (engine::Transform* mini = GetTransform()->Find("Content/MiniPanel")) {
        MiniPanelTransform = mini;
        const engine::Vector3 p = mini->GetLocalPosition();
        // The template's own position is the default for each axis, so the panel stays where the
        // template puts it until a drag has stored something. The keys must match those written in
        // OnEndDrag.
        mini->SetLocalPosition({PlayerPrefs::GetFloat("GM.positionx", p.x), PlayerPrefs::GetFloat("GM.positiony", p.y), 0});
    }
}

void DebugUIShowControl::OnDestroy() {
    GameFramework::MsgDispatcher::RemoveEventListener("AppChangeTestMode", m_testModeHandler);
}

// ---- Showing -------------------------------------------------------------------------------

void DebugUIShowControl::CheckShowGM(const GameFramework::ObjectArray* /*args*/) {
    // The event queues a due time instead of checking at once, and Update does the check when that
    // time has passed. Several events in a row queue several checks.
    m_checks.push_back(engine::Time::TimeSinceStart() + CheckDelay);
}

void DebugUIShowControl::CheckOverlay() {
    auto* overlay = Debugger::DebuggerSystem::I();
    // A check can show the content but does not hide it: without an active debugger window it
    // leaves the current state alone.
    if (overlay && overlay->ActiveWindow()) ShowContent(true);
}

void DebugUIShowControl::ShowContent(bool show) {
    if (!Content) return;
    Content->SetActive(show);
    // OnOpen shows the mini panel and hides the full view. A caller that wants the full menu must
    // therefore call OnClickDBGButton after ShowContent, not before.
    if (auto* controller = DebugSettingsController::Instance()) controller->OnOpen();
}

// Key G opens the full menu only through the testers' gate: at once while the debugger overlay
// is on, else when the SDK's gate allows it.
engine::Task<> DebugUIShowControl::OpenThroughGate() {
    // The object can be destroyed while the coroutine waits for the answer. This reference is
    // tested after the wait, before a member is touched again.
    engine::Ref<DebugUIShowControl> self(this);
    // Keeps Update from starting a second request while this one is waiting. It is cleared for a
    // refusal as well, so the key can be pressed again.
    m_asking = true;
    auto* tools = Sdk::SDKToolManager::Instance();
    const bool allowed = tools ? co_await tools->IsCanShowGM() : false;
    if (!self) co_return;
    m_asking = false;
    if (!allowed) co_return;
    ShowContent(true);
    if (auto* controller = DebugSettingsController::Instance()) controller->OnClickDBGButton();
}

void DebugUIShowControl::Update() {
    if (!m_started) {
        m_started = true;
        // The first check is queued once, on the first Update, and waits for both delays added
        // together.
        m_checks.push_back(engine::Time::TimeSinceStart() + FirstCheckDelay + CheckDelay);
    }
    const double now = engine::Time::TimeSinceStart();
    for (auto it = m_checks.begin(); it != m_checks.end();) {
        if (*it <= now) {
            // The entry is erased before the check runs, and erase returns the next one to visit.
            // With due times 2.0 and 5.0 at time 3.0, the first is removed and checked and the
            // second stays. CheckOverlay must not add to m_checks, because a push_back here could
            // invalidate the iterator.
            it = m_checks.erase(it);
            CheckOverlay();
        } else {
            ++it;
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) {
        auto* overlay = Debugger::DebuggerSystem::I();
        if (overlay && overlay->ActiveWindow()) {
            ShowContent(true);
            if (auto* controller = DebugSettingsController::Instance()) controller->OnClickDBGButton();
        } else if (!m_asking) {
            OpenThroughGate().Forget();
        }
    }
}

// ---- Dragging the mini panel ---------------------------------------------------------------

namespace {
/// The camera that maps screen points onto the UI canvas: `camera` for a canvas drawn through a
/// camera, none for an overlay canvas, whose units are screen pixels.
engine::Camera* EventCamera(engine::Camera* camera) {
    auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
    engine::GameObject* canvasObject = ui ? ui->canvas.Get() : nullptr;
    auto* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    // Without a UI module, canvas object or Canvas component this test is skipped and the given
    // camera is used as it is.
    if (canvas && canvas->GetRenderMode() == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return camera;
}

engine::Camera* UiCamera() {
    auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
    return EventCamera(ui ? ui->UICamera.Get() : nullptr);
}
} // namespace

void DebugUIShowControl::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Transform* mini = MiniPanelTransform.Get();
    // The drag starts when the pointer is over the panel object itself; over another object, such
    // as a child, it is ignored. DraggingObject then stays null, which makes OnDrag do nothing.
    if (!mini || eventData.pointerEnter.Get() != mini->GetGameObject()) return;
    auto* rect = mini->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    DraggingObject = mini->GetGameObject();
    // The grab point is measured in the panel's own space, so the panel keeps its place under the
    // pointer instead of jumping to it.
    DragOffset = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, UiCamera());
}

void DebugUIShowControl::OnDrag(engine::PointerEventData& eventData) {
    engine::Transform* mini = MiniPanelTransform.Get();
    if (!DraggingObject || !mini || !mini->GetParent()) return;
    auto* parentRect = mini->GetParent()->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!parentRect) return;
    const engine::Vector2 p = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, eventData.position, UiCamera());
    // The pointer is in the parent's space and the offset in the panel's. Subtracting them
    // directly relies on the panel being neither scaled nor rotated against its parent. Grabbed at
    // (20, 10) with the pointer now at (300, 200), the panel goes to (280, 190).
    mini->SetLocalPosition({p.x - DragOffset.x, p.y - DragOffset.y, 0});
}

void DebugUIShowControl::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    DraggingObject = nullptr;
    engine::Transform* mini = MiniPanelTransform.Get();
    if (!mini) return;
    // The position is stored whether or not the drag began on the panel; if it did not, the
    // unchanged position is written again.
    PlayerPrefs::SetFloat("GM.positionx", mini->GetLocalPosition().x);
    PlayerPrefs::SetFloat("GM.positiony", mini->GetLocalPosition().y);
    PlayerPrefs::Save();
}

// ---- Language picker -----------------------------------------------------------------------

namespace {
// The reverse of ELangTypeName, found by trying the values from 0 up to and including Cs. A name
// that matches none gives nullopt, which lets callers pass over objects that are not language
// rows.
std::optional<ELangType> LangFromName(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(ELangType::Cs); ++i)
        if (GameFramework::ELangTypeName(static_cast<ELangType>(i)) == name) return static_cast<ELangType>(i);
    return std::nullopt;
}
GameFramework::LangModule* Langs() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>(); }
} // namespace

void GMChangeLang::Awake() {
    if (m_built) return;
    m_built = true;
    // The offered languages must be collected before the toggles are built, because
    // BuildLanguageToggles loops over OfferedLangs.
    InitHasLocalELang(static_cast<unsigned>(GameFramework::GlobalData::localELangLibrary));
    if (Btn_Close) Btn_Close->onClick.AddListener([this] { engine::Object::Destroy(GetGameObject()); });
    BuildLanguageToggles();
}

// Every language of the name table, all 18 bits.
void GMChangeLang::InitHasLocalELang(unsigned mask) {
    OfferedLangs.clear();
    // Bit i stands for the language with enum value i. A mask of 5 (binary 101) offers the
    // languages 0 and 2, in that order.
    for (int i = 0; i < LanguageCount; ++i)
        if (mask & (1u << i)) OfferedLangs.push_back(static_cast<ELangType>(i));
}

void GMChangeLang::BuildLanguageToggles() {
    engine::Toggle* item = langItem.Get();
    if (!item) return;
    engine::Transform* parent = item->GetTransform()->GetParent();
    // The distance between rows is the template's height plus a gap of 8, or 60 when it has no
    // RectTransform.
    const float step = item->GetGameObject()->GetComponent<engine::RectTransform>()
                           ? item->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta().y + 8
                           : 60;
    int n = 0;
    for (ELangType lang : OfferedLangs) {
        engine::GameObject* row = engine::GameObject::Instantiate(*item->GetGameObject(), parent);
        // The name carries the language: the search for the current row below and
        // OnLangToggleChanged both turn it back with LangFromName. Renaming a row would cut it off
        // from its language.
        row->SetName(GameFramework::ELangTypeName(lang));
        auto* toggle = row->GetComponent<engine::Toggle>();
        // The copy is switched off before its listener is attached, so this reset cannot select a
        // language.
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.AddListener([this, toggle](bool on) { OnLangToggleChanged(on, toggle); });
        if (engine::Transform* name = row->GetTransform()->Find("langName"))
            if (auto* text = name->GetGameObject()->GetComponent<engine::Text>()) text->SetText(GetLanguageName(lang));
        if (auto* rect = row->GetComponent<engine::RectTransform>()) {
            engine::Vector2 p = rect->GetAnchoredPosition();
            // The counter is raised first, so the first row lies one step below the template. With
            // a template at y = -40 and a step of 80, the rows land at -120, -200 and so on.
            rect->SetAnchoredPosition({p.x, p.y - step * static_cast<float>(++n)});
        }
    }
    // Without a language module the application's default language is the one preselected.
    const ELangType current = Langs() ? Langs()->LangType() : GameFramework::GlobalData::appDefaultLangType;
    if (parent)
        for (int c = 1; c < parent->GetChildCount(); ++c) {
            engine::GameObject* child = parent->GetChild(c)->GetGameObject();
            if (!child->ActiveSelf()) continue;
            auto lang = LangFromName(child->GetName());
            auto* toggle = child->GetComponent<engine::Toggle>();
            if (lang && *lang == current && toggle) {
                toggle->SetIsOn(true);
                // The direct call applies the selection without relying on SetIsOn to raise an
                // event. If it does raise one, the same language is simply set twice.
                OnLangToggleChanged(toggle->GetIsOn(), toggle);
            }
        }
    // The template is hidden last, after the copies have been taken from it.
    item->GetGameObject()->SetActive(false);
}

void GMChangeLang::OnLangToggleChanged(bool isOn, engine::Toggle* toggle) {
    // Switching a toggle off selects nothing, so SelectedLang keeps its value until another toggle
    // goes on.
    if (!isOn || !toggle) return;
    auto lang = LangFromName(toggle->GetGameObject()->GetName());
    if (!lang) return;
    SelectedLang = *lang;
    if (auto* langs = Langs()) langs->SetLangType(*lang);
}

std::string GMChangeLang::GetLanguageName(ELangType value) {
    // The position in the table is the enum value, so the order must follow ELangType. Raising
    // LanguageCount without adding names would leave null entries, and building a string from one
    // is undefined behaviour.
    static const char* names[LanguageCount] = {"中文", "繁体", "英语", "日语", "韩语", "俄语", "西语", "法语", "葡语",
                                               "德语", "阿拉伯语", "意语", "马来语", "越语", "印尼语", "泰语", "波兰语", "土耳其语"};
    const int i = static_cast<int>(value);
    return i >= 0 && i < LanguageCount ? names[i] : std::string();
}

// ---- DragBase ------------------------------------------------------------------------------

namespace Lang {

void DragBase::Awake() {
    if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) {
        // Without a UI module or canvas, CanvasRect stays unset and PointerInCanvas falls back to
        // plain screen coordinates.
        if (ui->canvas) CanvasRect = ui->canvas->GetComponent<engine::RectTransform>();
        UICamera = ui->UICamera;
    }
    SelfRect = GetGameObject()->GetComponent<engine::RectTransform>();
}

engine::Vector2 DragBase::PointerInCanvas() const {
    // The primary pointer: the first finger on a touch screen, else the mouse.
    engine::Vector2 p;
    if (engine::Input::TouchCount() > 0) {
        p = engine::Input::GetTouch(0).position;
    } else {
        const engine::Vector3 m = engine::Input::MousePosition();
        p = {m.x, m.y};
    }
    if (!CanvasRect) return p;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*CanvasRect, p, EventCamera(UICamera.Get()));
}

// Taking the start point here keeps the first move from including the distance from where the
// previous drag ended.
void DragBase::OnBeginDrag(engine::PointerEventData& /*eventData*/) { LastPoint = PointerInCanvas(); }

void DragBase::OnDrag(engine::PointerEventData& /*eventData*/) {
    CurrentPoint = PointerInCanvas();
    if (SelfRect) {
        const engine::Vector2 p = SelfRect->GetAnchoredPosition();
        // Moves by the difference since the last event. From (100, 50) to (130, 45), a rectangle
        // anchored at (10, 10) goes to (40, 5).
        SelfRect->SetAnchoredPosition({p.x + CurrentPoint.x - LastPoint.x, p.y + CurrentPoint.y - LastPoint.y});
    }
    // Without this step the next event would add the distance already covered a second time.
    LastPoint = CurrentPoint;
}

} // namespace Lang

} // namespace CommonGameModule::GM
