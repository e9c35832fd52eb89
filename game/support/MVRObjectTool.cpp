/*
 * Moves, resets, searches and measures scene objects through static methods that keep no state
 * between calls. The placement methods funnel into one re-parenting check and the Place helper,
 * which picks the local or world setters, while scale is written locally in both cases. Whole-tree
 * operations and the name search recurse through child transforms. The interface methods convert
 * points between two cameras, raycast into a window's root object or shift content on tall
 * screens, and the number roll hands shared state to a tween that outlives the call.
 */
#include "game/support/MVRObjectTool.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "game/support/MVRStringTool.h"
#include "game/support/NumberRollState.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Proj_ylm {

using engine::Transform;
using engine::Vector3;

namespace {

// Any axis value other than 0 or 1 reads z, matching the fallback in
// SetTransformSingleAxisRotateNum.
float AxisOf(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

void Place(Transform* t, bool local, const Vector3& position, const Vector3& angles) {
    if (local) {
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(angles);
    } else {
        t->SetPosition(position);
        t->SetEulerAngles(angles);
    }
}

} // namespace

// The other re-parenting methods go through this overload and pass on its false, so they touch the
// child only once both transforms are known to be present.
bool MVRObjectTool::SetParent(Transform* child, Transform* parent) {
    if (!child || !parent) return false;
    child->SetParent(parent, true);
    return true;
}

bool MVRObjectTool::SetParent(Transform* child, Transform* parent, bool local, const Vector3& position, const Vector3& angles,
                              const Vector3& scale) {
    if (!SetParent(child, parent)) return false;
    // Placement has to follow the parent change: local values are relative to the new parent, and
    // the re-parenting itself rewrites them to keep the world pose.
    Place(child, local, position, angles);
    child->SetLocalScale(scale);
    return true;
}

bool MVRObjectTool::SetParent(Transform* child, Transform* parent, bool local, Transform* reference) {
    if (!child || !parent || !reference) return false;
    // The reference is read while the arguments are built, before the child moves. If the
    // reference is the child itself or sits below it, the values are therefore those it had under
    // the old parent.
    return local ? SetParent(child, parent, true, reference->GetLocalPosition(), reference->GetLocalEulerAngles(),
                             reference->GetLocalScale())
                 : SetParent(child, parent, false, reference->GetPosition(), reference->GetEulerAngles(), reference->GetLocalScale());
}

bool MVRObjectTool::SetParentToNorm(Transform* child, Transform* parent, bool local) {
    if (!SetParent(child, parent)) return false;
    SetTransformToNorm(child, local);
    return true;
}

void MVRObjectTool::SetTransformToNorm(Transform* t, bool local) {
    if (!t) return;
    Place(t, local, Vector3::Zero(), Vector3::Zero());
    t->SetLocalScale(Vector3::One());
}

// Recursion resets the root as well, so its own local pose is lost too, and objects that were
// deliberately hidden anywhere below it become active.
void MVRObjectTool::SetTransformAllToNorm(Transform* t) {
    if (!t) return;
    for (int i = 0; i < t->GetChildCount(); ++i) SetTransformAllToNorm(t->GetChild(i));
    SetTransformToNorm(t, true);
    t->GetGameObject()->SetActive(true);
}

void MVRObjectTool::SetTransformValue(Transform* t, Transform* source, bool local) {
    if (!t || !source) return;
    if (local)
        Place(t, true, source->GetLocalPosition(), source->GetLocalEulerAngles());
    else
        Place(t, false, source->GetPosition(), source->GetEulerAngles());
    t->SetLocalScale(source->GetLocalScale());
}

void MVRObjectTool::SetLayer(engine::GameObject* go, int layer) {
    if (!go) return;
    Transform* t = go->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) SetLayer(t->GetChild(i)->GetGameObject(), layer);
    go->SetLayer(layer);
}

// The root itself is tested first, then each child's whole subtree in child order. With duplicate
// names, a deep match under the first child wins over a direct child that comes later.
Transform* MVRObjectTool::GetOutChild(Transform* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->GetGameObject()->GetName() == name) return root;
    for (int i = 0; i < root->GetChildCount(); ++i)
        if (Transform* found = GetOutChild(root->GetChild(i), name)) return found;
    return nullptr;
}

engine::GameObject* MVRObjectTool::GetOutChild(engine::GameObject* root, std::string_view name) {
    Transform* found = GetOutChild(TransformOf(root), name);
    return found ? found->GetGameObject() : nullptr;
}

// n = angle / step (half to even); unwrapped positive counts answer n. Otherwise the count is
// reduced into one turn (u steps) with a non-negative remainder r; wrapped answers r, unwrapped
// answers r plus the whole turns of |n|.
int MVRObjectTool::GetTransformSingleAxisRotateNum(Transform* t, const Vector3& step, int axis, bool wrap, bool activeOnly) {
    if (!t || (activeOnly && !t->GetGameObject()->ActiveSelf())) return 0;
    const float a = AxisOf(t->GetLocalEulerAngles(), axis);
    const float s = AxisOf(step, axis);
    // A zero angle needs no counting, and a zero step would divide by zero below.
    if (a == 0.0f || s == 0.0f) return 0;
    // For example, angle 270 with step 90 gives n = 3, which is returned at once when unwrapped.
    // With step -90, n = -3 and u = 4; the remainder -3 becomes 1, and both modes answer 1.
    const int n = RoundHalfEven(a / s);
    if (!wrap && n > 0) return n;
    const int u = RoundHalfEven(360.0f / std::fabs(s));
    if (u == 0) return 0;  // a step wider than two turns has no whole count in a turn
    int r = n % u;
    // The C++ remainder takes the sign of n, so a negative one is lifted by a full turn into 0 to
    // u - 1.
    if (r < 0) r += u;
    if (wrap) return r;
    // With angle 350 and step -30, n rounds to -12 and u is 12, so r is 0 and one whole turn is
    // added back: the answer is 12, where wrapped gives 0.
    return r + u * (std::abs(n) / u);
}

void MVRObjectTool::SetTransformSingleAxisRotateNum(Transform* t, int count, const Vector3& step, int axis, bool add) {
    if (!t) return;
    Vector3 angles = Vector3::Zero();
    const float value = static_cast<float>(count) * AxisOf(step, axis);
    if (axis == 0)
        angles.x = value;
    else if (axis == 1)
        angles.y = value;
    else
        angles.z = value;
    // Without add, the other two axes are set to zero; with add they keep their angles. A count of
    // 3 and a step of 90 sets or adds 270.
    t->SetLocalEulerAngles(add ? t->GetLocalEulerAngles() + angles : angles);
}

// An empty optional means there was nothing to raycast with, while an empty vector means the
// raycaster ran and hit nothing. Callers need to tell the two apart.
std::optional<std::vector<engine::RaycastResult>> MVRObjectTool::RayCastToUI(std::string_view windowName) {
    auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
    GameFramework::BaseUI* window = ui ? ui->GetUI(std::string(windowName)) : nullptr;
    GameObject* root = window ? window->sceneObject.Get() : nullptr;
    engine::BaseRaycaster* raycaster = root ? root->GetComponent<engine::BaseRaycaster>() : nullptr;
    if (!raycaster) return std::nullopt;
    engine::PointerEventData pointer;
    const Vector3 mouse = engine::Input::MousePosition();
    pointer.position = {mouse.x, mouse.y};
    std::vector<engine::RaycastResult> hits;
    raycaster->Raycast(pointer, hits);
    return hits;
}

bool MVRObjectTool::IsBang(Transform* t, bool moveSelf, float offset) {
    if (!t || engine::Screen::Width() <= 0) return false;
    // The casts matter, as integer division would cut 2340 / 1080 down to 2. As floats it is about
    // 2.17 and passes, while 2160 / 1080 is exactly 2 and does not.
    if (static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width()) <= 2.0f) return false;
    auto moveUp = [offset](Transform* target) {
        Vector3 p = target->GetLocalPosition();
        // The offset is added to the current position, so calling again for the same transform
        // shifts it again.
        p.y += offset;
        target->SetLocalPosition(p);
    };
    if (moveSelf) {
        moveUp(t);
    } else {
        for (int i = 0; i < t->GetChildCount(); ++i) moveUp(t->GetChild(i));
    }
    return true;
}

Vector3 MVRObjectTool::SetWorldPosByUIPos(engine::Camera* uiCamera, engine::Camera* worldCamera, const Vector3& worldPosition) {
    if (!uiCamera || !worldCamera) return worldPosition;
    Vector3 screen = worldCamera->WorldToScreenPoint(worldPosition);
    // Negative depth means the point lies behind the world camera. Both screen coordinates change
    // sign and depth stays as it is: (300, 200, -5) becomes (-300, -200, -5).
    if (screen.z < 0.0f) {
        screen.x = -screen.x;
        screen.y = -screen.y;
    }
    return uiCamera->ScreenToWorldPoint(screen);
}

void MVRObjectTool::SetUIPosByWorldPos(Transform* element, engine::Camera* uiCamera, engine::Camera* worldCamera,
                                       const Vector3& worldPosition) {
    if (!element || !uiCamera) return;
    // Without a world camera the conversion returns its input, so the element lands on the raw
    // world point.
    element->SetPosition(SetWorldPosByUIPos(uiCamera, worldCamera, worldPosition));
    Vector3 local = element->GetLocalPosition();
    // Depth is flattened after the world position is set, because that assignment recomputes local
    // z. Zero puts the element on its parent's plane.
    local.z = 0.0f;
    element->SetLocalPosition(local);
}

void MVRObjectTool::RollAnim(engine::Text* text, float duration, float start, float delta, std::function<void()> onComplete) {
    if (text) platform::tween::Tweens::Kill(text, true);
    // The tween's callbacks run after this method returns, so they share ownership of the state
    // instead of referring to locals.
    auto state = std::make_shared<NumberRollState>();
    state->text = text;
    state->onComplete = std::move(onComplete);
    state->value = start;
    auto show = [state](const float& v) {
        state->value = v;
        // The text is looked up again on each step; when it is gone the value still advances and
        // the completion callback can still run.
        if (engine::Text* target = state->text.Get())
            target->SetText(*MVRStringTool::Format("{0}", static_cast<std::int64_t>(std::floor(v))));
    };
    // Rolling from 10 with a delta of 5 ends at 15. An intermediate 12.7 shows 12, and -1.5 shows
    // -2, since floor rounds towards negative infinity.
    auto roll = platform::tween::Tweens::To([state] { return state->value; }, show, start + delta, duration);
    roll->From(start);
    roll->SetUpdate(true);
    roll->OnComplete([state] {
        if (state->onComplete) state->onComplete();
    });
}

engine::Color MVRObjectTool::GetColor(std::string_view hex) {
    engine::Color color;  // what the parser leaves for text that is no colour
    // The hash is added here, so callers pass bare digits such as FF0000.
    engine::Color::TryParseHtmlString("#" + std::string(hex), color);
    return color;
}

} // namespace Proj_ylm
