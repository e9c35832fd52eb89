// Sections: showing; building and layouts; clicks and stars.
#include "sdk/tools/EvaluateUI.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "framework/ui/IUIoutlet.h"
#include "framework/ui/UIModule.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/RatingPages.h"

#include <charconv>

namespace Sdk {

using GameFramework::CLog;
using GameFramework::GlobalData;
using Parts = std::map<std::string, engine::GameObject*>;

namespace {

// Decides whether "xingpinjia" events are sent. The question layout, new2Point51, is not among
// these, so it sends neither of the two dialog events.
bool IsStarVersion(EvaluateVersion v) {
    return v == EvaluateVersion::new2Point4 || v == EvaluateVersion::new2Point5 || v == EvaluateVersion::new2Point1;
}

GameFramework::UIModule* Ui() { return GameFramework::GameFrameEntry::GetModule<GameFramework::UIModule>(); }

// Logs a part that is absent or stored as null and returns null. SetActive and SetText accept that
// null, so an incomplete layout loses the part but the rest is still bound.
engine::GameObject* Part(const Parts& parts, const std::string& name) {
    auto it = parts.find(name);
    if (it == parts.end() || !it->second) {
        CLog::Error("评价界面缺少UIOutlet对象:" + name);
        return nullptr;
    }
    return it->second;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(engine::GameObject* go, const char* key) {
    if (!go) return;
    if (auto* text = go->GetComponent<engine::Text>()) text->SetText(GameFramework::GameFrameWorkLang::Get(std::string_view(key)));
}

/// The button of the part `name`, its label (the first text below it) set from `key` when given.
engine::Button* BindButton(const Parts& parts, const std::string& name, const char* key, std::function<void()> onClick) {
    // Null comes back when the part or its Button is missing, and then no listener is added.
    // Callers that keep the result test it before use.
    engine::GameObject* go = Part(parts, name);
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) return nullptr;
    // A null key leaves the label as the layout has it; the classic buttons rely on this.
    if (key)
        if (auto* label = go->GetComponentInChildren<engine::Text>(true))
            label->SetText(GameFramework::GameFrameWorkLang::Get(std::string_view(key)));
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// Uniform scale for the dialog, 1 when no canvas scaler is found. Portrait looks only at the
// reference width: 720 gives 0.66, others 1.
float DialogScale() {
    GameFramework::UIModule* ui = Ui();
    engine::Canvas* canvas = ui ? ui->Canvas() : nullptr;
    engine::CanvasScaler* scaler = canvas ? canvas->GetGameObject()->GetComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler) return 1.0f;
    if (GameFramework::AppSetting::IsPortrait) return scaler->GetReferenceResolution().x == 720.0f ? 0.66f : 1.0f;
    auto* rect = canvas->GetGameObject()->GetComponent<engine::RectTransform>();
    const float h = rect ? rect->GetRect().height : 950.0f;
    // Below 950 the scale shrinks in proportion to the height: 760 gives 1 - 190/950 = 0.8. Taller
    // canvases stay at 1, so the dialog is never enlarged.
    return h < 950.0f ? 1.0f - (950.0f - h) / 950.0f : 1.0f;
}

} // namespace

// ---- Showing ---------------------------------------------------------------------------------

engine::GameObject* EvaluateUI::Root() const { return m_root.Get(); }

bool EvaluateUI::IsOpen() const {
    engine::GameObject* root = m_root.Get();
    return root && root->ActiveSelf();
}

// The version text counts only while there is no instance. Later calls keep the first layout, and
// even a text that maps to Close then shows the dialog again. A refused first call returns before
// anything is counted or stored, and its onClosed is not invoked.
void EvaluateUI::Open(const std::string& version, engine::GameObject* dialog, Action onClosed) {
    if (!m_instance && EvaluateVersionOf(version) == EvaluateVersion::Close) {
        CLog::SDKLog("显示评价失败----评价版本[" + version + "]不显示评价");
        return;
    }
    if (!m_instance) {
        m_instance = std::make_unique<EvaluateUI>();
        m_instance->m_version = EvaluateVersionOf(version);
    }
    EvaluateUI& ui = *m_instance;
    // A root that still resolves is only made visible again, with its listeners in place; without
    // one the dialog is built.
    if (engine::GameObject* root = ui.m_root.Get()) root->SetActive(true);
    else ui.Build(dialog);
    // Replaced on each showing, so an empty callback also clears the one from the showing before.
    ui.m_onClosed = std::move(onClosed);
    GlobalData::CheckNewDay();
    GlobalData::LastShowEvaluateUIDay(GlobalData::Day());
    const int count = GlobalData::ShowEvaluateUICount() + 1;
    GlobalData::ShowEvaluateUICount(count);
    // Both names are offered and Report lets through at most one, depending on the version. The
    // first showing in the classic layout sends "pingjia" with "open1"; a star layout sends
    // "xingpinjia" instead.
    ui.Report("pingjia", "open" + std::to_string(count));
    ui.Report("xingpinjia", "open" + std::to_string(count));
    // The third showing sets the same stored flag as MarkRated, even if the player only closed the
    // dialog each time. It is set before OnSave so that the count and the flag are saved together.
    if (count >= 3) GlobalData::IsShowEvaluate(1);
    GameFramework::UserDataPrefs::OnSave();
}

// ---- Building and layouts --------------------------------------------------------------------

void EvaluateUI::Build(engine::GameObject* dialog) {
    GameFramework::UIModule* ui = Ui();
    engine::Transform* node = ui ? ui->_GetUINode(std::string(GameFramework::EUINodeName(GameFramework::EUINode::UIMessage))) : nullptr;
    // Without a dialog from the caller the built-in template is instantiated under the message
    // node. A missing template ends the build here, with m_root unset and no buttons bound.
    if (!dialog) {
        auto* tpl = engine::Resources::Load<engine::GameObjectTemplate>("UI/EvaluateUI");
        if (!tpl) {
            CLog::Error("内置界面资源不存在:UI/EvaluateUI");
            return;
        }
        dialog = tpl->Instantiate(node);
    } else if (node) {
        dialog->GetTransform()->SetParent(node, false);
    }
    m_root = dialog;
    const float scale = DialogScale();
    dialog->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // Anchors at the corners with zero offsets stretch the dialog over its whole parent; the scale
    // above then applies to that full area.
    if (auto* rect = dialog->GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin(engine::Vector2(0, 0));
        rect->SetAnchorMax(engine::Vector2(1, 1));
        rect->SetOffsetMin(engine::Vector2(0, 0));
        rect->SetOffsetMax(engine::Vector2(0, 0));
    }
    Parts parts;
    // Only the first outlet component found is read. An entry that is not a GameObject is stored
    // as null, which Part later reports, and of two entries with the same name the later one wins.
    for (const auto& c : dialog->GetAllComponents())
        if (auto* outlet = dynamic_cast<GameFramework::IUIoutlet*>(c.get())) {
            for (const GameFramework::OutletInfo& info : outlet->OutletInfos())
                parts[info.Name] = dynamic_cast<engine::GameObject*>(info.Object.Get());
            break;
        }
    // Hides all three layouts first, because the Bind method chosen below shows only its own. The
    // map is searched directly, so a dialog lacking an unused layout logs no error.
    for (const char* group : {"Old", "New", "XunWenpingjia"}) {
        auto it = parts.find(group);
        if (it != parts.end()) SetActive(it->second, false);
    }
    // Star layout is the fallback for what remains. Close cannot arrive here, since Open refuses
    // it before an instance is created.
    if (m_version == EvaluateVersion::new2Point51) BindQuestion(parts);
    else if (m_version == EvaluateVersion::old) BindClassic(parts);
    else BindStars(parts);
}

void EvaluateUI::BindQuestion(const Parts& parts) {
    SetActive(Part(parts, "XunWenpingjia"), true);
    SetText(Part(parts, "XwTitle"), "EvaluateUI.xunwenTitle");
    m_noButton = BindButton(parts, "btnXwNo", "EvaluateUI.xunwenNo", [this] { Close(); });
    // The choice is flagged and saved before the store opens, so it is already stored when control
    // leaves for the rating page.
    m_yesButton = BindButton(parts, "btnXwGoEvaluate", "EvaluateUI.xunwenYes", [this] {
        MarkRated();
        RatingPages::OpenStoreRating();
        Close();
    });
}

void EvaluateUI::BindClassic(const Parts& parts) {
    SetActive(Part(parts, "Old"), true);
    BindButton(parts, "btnUnLike", nullptr, [this] {
        Report("pingjia", "feedback");
        RatingPages::OpenFeedback();
        MarkRated();
        Close();
    });
    // Waiting leaves the rated flag alone, unlike the two other classic buttons, which both call
    // MarkRated.
    BindButton(parts, "btnWait", nullptr, [this] {
        Report("pingjia", "close");
        Close();
    });
    BindButton(parts, "btnGoEvaluate", nullptr, [this] {
        Report("pingjia", "like");
        RatingPages::OpenStoreRating();
        MarkRated();
        Close();
    });
}

void EvaluateUI::BindStars(const Parts& parts) {
    SetActive(Part(parts, "New"), true);
    SetText(Part(parts, "New_title"), "EvaluateUI.Title");
    SetText(Part(parts, "New_Des"), "EvaluateUI.Des");
    m_noButton = BindButton(parts, "NewBtnFasle", "EvaluateUI.False", [this] { Close(); });
    m_yesButton = BindButton(parts, "NewBtnTrue", "EvaluateUI.True", [this] {
        RatingPages::OpenFeedback();
        Close();
    });
    m_ignoreButton = BindButton(parts, "NewBtnNext", "EvaluateUI.Ignore", [this] {
        Report("xingpinjia", "close");
        Close();
    });
    // The yes and no buttons stay hidden until StarClick gets a rating below the store threshold.
    // Until then the ignore button is the way to leave without rating.
    if (auto* b = m_yesButton.Get()) b->GetGameObject()->SetActive(false);
    if (auto* b = m_noButton.Get()) b->GetGameObject()->SetActive(false);
    m_starButtonGroup = Part(parts, "NoChoise");
    if (engine::GameObject* group = m_starButtonGroup.Get())
        for (engine::Button* button : group->GetComponentsInChildren<engine::Button>(false)) {
            m_starButtons.emplace_back(button);
            // The object's name carries the rating: StarClick parses it as a number, so renaming a
            // star button in the layout changes what its click means. The name is copied into the
            // listener.
            const std::string name = button->GetGameObject()->GetName();
            button->onClick.AddListener([this, name] { StarClick(name); });
        }
    m_filledStarGroup = Part(parts, "Choise");
    if (engine::GameObject* group = m_filledStarGroup.Get()) {
        for (engine::Image* image : group->GetComponentsInChildren<engine::Image>(false))
            if (image->GetGameObject() != group) m_starImages.emplace_back(image);
        group->SetActive(false);
    }
}

// ---- Clicks and stars ------------------------------------------------------------------------

void EvaluateUI::Close() {
    if (engine::GameObject* root = m_root.Get()) root->SetActive(false);
    if (m_onClosed) {
        // Calls a copy, because the callback may call Open, which replaces m_onClosed, or Reset,
        // which destroys this object. For the same reason no member is used after the call, and
        // the handlers call Close last.
        const Action onClosed = m_onClosed;
        onClosed();
    }
}

void EvaluateUI::MarkRated() {
    GlobalData::IsShowEvaluate(1);
    GameFramework::UserDataPrefs::OnSave();
}

// Filters events by layout, so callers can report without checking the version: "pingjia" passes
// for the classic layout, "xingpinjia" for the star layouts.
void EvaluateUI::Report(const char* event, const std::string& label) const {
    const std::string_view e(event);
    const bool sent = (e == "pingjia" && m_version == EvaluateVersion::old) || (e == "xingpinjia" && IsStarVersion(m_version));
    if (!sent) return;
    if (ReportManager* report = ReportManager::Instance()) report->ReportEvent(event, label, 0);
}

void EvaluateUI::StarClick(const std::string& name) {
    if (GlobalData::IsShowEvaluate() == 1) return;
    int stars = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), stars);
    // The whole name must be a number. "4" gives 4, while "4a" or an empty name counts as 0 stars,
    // which is below every threshold.
    if (ec != std::errc() || end != name.data() + name.size()) stars = 0;
    MarkRated();
    Report("xingpinjia", "click" + std::to_string(stars));
    // Lowest rating that goes to the store: 5 for new2Point5, 1 for new2Point1 and 4 for
    // new2Point4. Four stars therefore open the store in new2Point4 but lead to the yes and no
    // buttons in new2Point5.
    const int threshold = m_version == EvaluateVersion::new2Point5 ? 5 : m_version == EvaluateVersion::new2Point1 ? 1 : 4;
    if (stars >= threshold) {
        RatingPages::OpenStoreRating();
        Close();
        return;
    }
    // Hides the images above the rating, from the last one down. With five images and 3 stars,
    // indices 4 and 3 go and 0 to 2 remain.
    for (int i = static_cast<int>(m_starImages.size()) - 1; i >= stars && i >= 0; --i)
        if (auto* image = m_starImages[static_cast<std::size_t>(i)].Get()) image->GetGameObject()->SetActive(false);
    SetActive(m_filledStarGroup.Get(), true);
    if (auto* b = m_yesButton.Get()) b->GetGameObject()->SetActive(true);
    if (auto* b = m_noButton.Get()) b->GetGameObject()->SetActive(true);
    if (auto* b = m_ignoreButton.Get()) b->GetGameObject()->SetActive(false);
}

} // namespace Sdk
