/*
 * Turns text into numbers, vectors, durations and colours, greys out UI, finds objects by name and
 * makes small scene edits. Numbers read from text go through Parse, and the vector readers first
 * split with ToArr and fetch with Piece, so bad text ends in an exception. The grey calls fan out
 * from a button to its transform and then to single images; SetGrayAll_Sk adds the texts. No state
 * is kept between calls apart from the mutex that SetFather takes. The scene-object helpers
 * dereference the object they change unchecked, whereas both searches answer null for a null root.
 */
#include "game/support/SKTool.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AnimationClip.h"
#include "engine/assets/AnimatorController.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "game/support/GreyMaterial.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace Proj_ylm {

using engine::Transform;

namespace {

/// The text without leading and trailing white space, as the standard parsers take it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Reads the whole trimmed text as one number or throws: "12abc" and, for an int, "1.5" fail
// because from_chars stops before the end.
template <class N>
N Parse(std::string_view text, const char* what) {
    std::string_view s = Trim(text);
    // from_chars takes no leading plus, so one is dropped: "+5" reads as 5. "+-5" keeps its plus
    // and is refused; dropping it would read -5.
    if (!s.empty() && s.front() == '+' && s.size() > 1 && s[1] != '-') s.remove_prefix(1);
    N value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Tested before the range, so a number that is both too large and followed by junk counts as
    // malformed. A plain overflow such as "99999999999" for an int is consumed to its end, passes
    // here and throws out_of_range below.
    if (s.empty() || error == std::errc::invalid_argument || end != s.data() + s.size())
        throw std::invalid_argument(std::string("SKTool.") + what + ": not a number: \"" + std::string(text) + "\"");
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range(std::string("SKTool.") + what + ": out of range: \"" + std::string(text) + "\"");
    if constexpr (std::is_floating_point_v<N>) {
        // from_chars accepts "inf" and "nan" for floating-point types; they are refused here so
        // that callers get finite values only.
        if (!std::isfinite(value)) throw std::invalid_argument(std::string("SKTool.") + what + ": not a number: \"" + std::string(text) + "\"");
    }
    return value;
}

// A missing piece throws out_of_range here, while an empty piece passes and fails later in Parse
// as invalid_argument. The reference is valid only as long as the vector.
const std::string& Piece(const std::vector<std::string>& pieces, std::size_t index, std::string_view text) {
    if (index >= pieces.size())
        throw std::out_of_range("SKTool: \"" + std::string(text) + "\" has fewer than " + std::to_string(index + 1) + " pieces");
    return pieces[index];
}

// A function-local static is built on the first call, and the language makes that step
// thread-safe.
std::mutex& ReparentLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

// ---- Strict parsing -------------------------------------------------------------------------------

int SKTool::ToInt(std::string_view text) { return Parse<int>(text, "ToInt"); }

float SKTool::ToFloat(std::string_view text) { return Parse<float>(text, "ToFloat"); }

double SKTool::ToDouble(std::string_view text) { return Parse<double>(text, "ToDouble"); }

// n underscores give n + 1 pieces: "1__2" gives "1", "" and "2". An empty text gives one empty
// piece, so the result is never empty.
std::vector<std::string> SKTool::ToArr(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find('_', start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

engine::Vector3 SKTool::ToVector3(std::string_view text, bool thousandths) {
    const engine::Vector2 v = ToVector2(text, thousandths);
    return {v.x, v.y, 0.0f};
}

// With thousandths, "1500_250" becomes (1.5, 0.25). Pieces after the second are ignored without
// being parsed.
engine::Vector2 SKTool::ToVector2(std::string_view text, bool thousandths) {
    const auto pieces = ToArr(text);
    float x = ToFloat(Piece(pieces, 0, text));
    float y = ToFloat(Piece(pieces, 1, text));
    if (thousandths) {
        x /= 1000.0f;
        y /= 1000.0f;
    }
    return {x, y};
}

engine::Vector3 SKTool::ToVector(std::string_view text) {
    const auto pieces = ToArr(text);
    return {ToFloat(Piece(pieces, 0, text)), ToFloat(Piece(pieces, 1, text)), ToFloat(Piece(pieces, 2, text))};
}

// ---- Duration text --------------------------------------------------------------------------------

std::string SKTool::ToDataTime(std::int64_t seconds) {
    // 3725 gives 1 hour and 125 / 60 = 2 minutes, so "1h2m", and the last 5 seconds are dropped.
    // Hours do not roll over into days: 90000 reads "25h0m".
    if (seconds >= 3600) return std::to_string(seconds / 3600) + "h" + std::to_string(seconds % 3600 / 60) + "m";
    if (seconds >= 60) return std::to_string(seconds / 60) + "m" + std::to_string(seconds % 60) + "s";
    return std::to_string(seconds % 60) + "s";
}

std::string SKTool::ToDataTime(double seconds) {
    // NaN and values beyond the 64-bit range have no whole seconds: they read as 0.
    const double whole = std::trunc(seconds);
    // The bound sits just under 2^63, about 9.22e18, because casting a double outside the 64-bit
    // range is undefined.
    const bool fits = std::isfinite(whole) && std::fabs(whole) < 9.2e18;
    return ToDataTime(fits ? static_cast<std::int64_t>(whole) : std::int64_t{0});
}

// ---- Colour and grey text -------------------------------------------------------------------------

engine::Color SKTool::StringByColor(std::string_view text) {
    engine::Color color = engine::Color::White();
    // A fresh white is returned, so the answer does not depend on what a failed parse leaves in
    // color.
    if (!engine::Color::TryParseHtmlString(text, color)) return engine::Color::White();
    return color;
}

void SKTool::SetGray_SK(std::string& text, bool gray) {
    if (gray) {
        text = "<Color=#808080>" + text + "</Color>";
        return;
    }
    std::string plain;
    plain.reserve(text.size());
    // Drops each '<' through the next '>', so "<b>Hi</b>" becomes "Hi". A '<' with no '>' after it
    // is ordinary text: "1 < 2" stays whole.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        plain += text[i];
    }
    text = std::move(plain);
}

void SKTool::SetGray_SK(engine::Text* text, bool gray) {
    if (!text) return;
    std::string content = text->GetText();
    SetGray_SK(content, gray);
    text->SetText(std::move(content));
}

void SKTool::SetGray_SK(engine::Image* image, bool gray) {
    Proj_ylm::SetGreyMaterial(image, gray, GreyMaterialPath, "SKTool.SetGray_SK");
}

// Covers images only; SetGrayAll_Sk is the call that also changes texts.
void SKTool::SetGray_Sk(Transform* t, bool gray) {
    if (!t) return;
    engine::GameObject* go = t->GetGameObject();
    if (auto* own = go->GetComponent<engine::Image>()) SetGray_SK(own, gray);
    for (engine::Image* image : go->GetComponentsInChildren<engine::Image>(false)) SetGray_SK(image, gray);
}

void SKTool::SetGray_Sk(engine::Button* button, bool gray) {
    if (button) SetGray_Sk(button->GetTransform(), gray);
}

void SKTool::SetGrayAll_Sk(engine::Button* button, bool gray) {
    if (!button) return;
    SetGray_Sk(button, gray);
    // Greying twice wraps a text twice, but one restore strips both wrappers, since it removes
    // tags whoever added them.
    for (engine::Text* text : button->GetGameObject()->GetComponentsInChildren<engine::Text>(false)) SetGray_SK(text, gray);
}

void SKTool::SetAnim(engine::Animator* animator, int value) { animator->SetInteger("state", value); }

// The first clip of that name wins, and empty entries are skipped. Without a controller or a match
// the answer is 1, so a caller cannot tell a missing clip from one of that length.
float SKTool::GetAnimTime(engine::Animator* animator, std::string_view clipName) {
    if (engine::AnimatorController* controller = animator->GetRuntimeAnimatorController())
        for (const auto& clip : controller->animationClips)
            if (clip && clip->GetName() == clipName) return clip->length;
    return 1.0f;
}

// ---- Breadth-first search -------------------------------------------------------------------------

Transform* SKTool::GetOutChild(Transform* root, std::string_view name) {
    if (!root) return nullptr;
    // The queue yields transforms level by level, so the match nearest the root wins: under a root
    // with children A and B, a B named "x" beats an "x" below A. The root itself can match.
    std::deque<Transform*> queue{root};
    while (!queue.empty()) {
        Transform* t = queue.front();
        queue.pop_front();
        if (t->GetGameObject()->GetName() == name) return t;
        for (int i = 0; i < t->GetChildCount(); ++i) queue.push_back(t->GetChild(i));
    }
    return nullptr;
}

engine::GameObject* SKTool::GetOutChild(GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->GetName() == name) return root;
    Transform* found = GetOutChild(root->GetTransform(), name);
    return found ? found->GetGameObject() : nullptr;
}

// ---- Scene objects --------------------------------------------------------------------------------

engine::GameObject* SKTool::SetActiveBySize(GameObject* go, bool show) {
    // Hiding by scale leaves the active flag alone. Showing sets the scale to one, whatever it was
    // before hiding.
    go->GetTransform()->SetLocalScale(show ? engine::Vector3::One() : engine::Vector3::Zero());
    return go;
}

engine::GameObject* SKTool::Name(GameObject* go, std::string name) {
    go->SetName(std::move(name));
    return go;
}

engine::GameObject* SKTool::EmptySceneObject(const void* /*ignored*/, std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    go->GetTransform()->SetPosition(engine::Vector3::Zero());
    go->GetTransform()->SetLocalScale(engine::Vector3::One());
    return go;
}

Transform* SKTool::SetFather(Transform* child, Transform* parent, bool keepWorld) {
    {
        // The inner block releases the lock before the position is set. std::mutex is not
        // recursive, so code run from within SetParent must not call SetFather on the same thread.
        std::lock_guard lock(ReparentLock());
        child->SetParent(parent, keepWorld);
    }
    // Must follow the re-parenting, because a local position is relative to the parent. It puts
    // the child on the parent's origin even with keepWorld.
    child->SetLocalPosition(engine::Vector3::Zero());
    return child;
}

engine::GameObject* SKTool::SetPosAndRotByTransform(GameObject* go, Transform* target, bool attach) {
    Transform* t = go->GetTransform();
    t->SetPosition(target->GetPosition());
    t->SetRotation(target->GetRotation());
    if (attach) t->SetParent(target, false);
    return go;
}

void SKTool::SetLayer(GameObject* go, int layer) {
    Transform* t = go->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) SetLayer(t->GetChild(i)->GetGameObject(), layer);
    go->SetLayer(layer);
}

void SKTool::SetMaterial(engine::Material* /*material*/) {}

engine::Material* SKTool::SetMaterial(engine::Renderer* renderer, engine::Material* material) {
    // This overload has an empty body, so the assignment to the renderer is the only effect.
    SetMaterial(material);
    renderer->SetSharedMaterial(material);
    return material;
}

} // namespace Proj_ylm
