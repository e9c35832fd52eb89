/*
 * Gathers stateless helpers for the object hierarchy, random numbers, value conversion, logging
 * and touch tests. The hierarchy calls create or find objects through the engine and share
 * SetParent for placement. The public conversions rest on the file-local ToInteger and ToFloat,
 * which try none, bool, number and text in that order and end in CannotConvert when nothing fits.
 * Random draws go to RandomHelper, after a check of the bounds in the two Random overloads.
 */
#include "framework/data/Utils.h"

#include "engine/input/Input.h"
#include "framework/data/AnyNumber.h"
#include "framework/data/ClickIsOverUI.h"
#include "framework/data/GlobalEngineAPI.h"
#include "framework/data/RandomHelper.h"
#include "framework/data/Text.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace GameFramework {

namespace {

constexpr std::string_view kSpace = " \t\n\v\f\r";

// Text of nothing but white space gives an empty view, which the number parsers then refuse.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

[[noreturn]] void CannotConvert(const Any& value, const char* target) {
    throw GameFrameworkException("Utils: cannot convert '" + value.ToString() + "' to " + target + ".");
}

/// Numeric text as a double: an optional sign, digits, a fraction and an exponent.
double ParseFloatText(const Any& value, std::string_view text, const char* target) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (text.starts_with('+')) text.remove_prefix(1);
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be used up: "1.5x" stops at the x and throws instead of giving 1.5.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) CannotConvert(value, target);
    return parsed;
}

template <class I>
I ToInteger(const Any& value, const char* target) {
    if (!value.HasValue()) return 0;
    if (const bool* b = value.As<bool>()) return *b ? 1 : 0;
    if (const std::optional<AnyNumber> n = AnyNumber::Of(value)) {
        if (const auto* s = std::get_if<std::int64_t>(&n->value)) {
            if (!std::in_range<I>(*s)) CannotConvert(value, target);
            return static_cast<I>(*s);
        }
        if (const auto* u = std::get_if<std::uint64_t>(&n->value)) {
            if (!std::in_range<I>(*u)) CannotConvert(value, target);
            return static_cast<I>(*u);
        }
        // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        const double rounded = std::nearbyint(std::get<double>(n->value));
        // The upper bound is one above the largest I, 2^31 for 32 bits, and is compared with a
        // strict less-than. A power of two is exact as a double, while the largest 64-bit integer
        // is not and would round up to 2^63. Writing the test as a negated "in range" also refuses
        // NaN, for which every comparison is false.
        constexpr double limit = -static_cast<double>(std::numeric_limits<I>::min());
        if (!(rounded >= static_cast<double>(std::numeric_limits<I>::min()) && rounded < limit))
            CannotConvert(value, target);
        return static_cast<I>(rounded);
    }
    const std::string* text = value.As<std::string>();
    if (!text) CannotConvert(value, target);
    std::string_view digits = Trim(*text);
    // The plus stays when a minus follows, so "+-5" reaches from_chars unchanged and is refused; a
    // lone "+" fails the same way.
    if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
    I parsed = 0;
    // Only whole numbers pass as text: "12.5" stops at the dot and throws, although the number
    // 12.5 converts to 12.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) CannotConvert(value, target);
    return parsed;
}

// Works in double and narrows to float at the end, for numbers and text alike. An empty text
// throws, unlike a value of none, which gives 0.
float ToFloat(const Any& value) {
    if (!value.HasValue()) return 0.0f;
    if (const bool* b = value.As<bool>()) return *b ? 1.0f : 0.0f;
    if (const std::optional<AnyNumber> n = AnyNumber::Of(value)) return static_cast<float>(n->AsDouble());
    if (const std::string* text = value.As<std::string>()) return static_cast<float>(ParseFloatText(value, *text, "float"));
    CannotConvert(value, "float");
}

} // namespace

// ---- Hierarchy -----------------------------------------------------------------------------

void Utils::SetParent(engine::GameObject* parent, engine::GameObject* child, bool resetTransform) {
    if (!parent || !child) return;
    engine::Transform* node = child->GetTransform();
    node->SetParent(parent->GetTransform(), false);
    if (!resetTransform) return;
    // Local values are relative to the parent, so they are reset after the attachment.
    node->SetLocalPosition(engine::Vector3::Zero());
    node->SetLocalRotation(engine::Quaternion::Identity());
    node->SetLocalScale(engine::Vector3::One());
    child->SetLayer(parent->GetLayer());
}

engine::GameObject* Utils::AddChildByGUI(engine::GameObject* parent, const engine::GameObject* prefab) {
    engine::GameObject* clone = GlobalEngineAPI::Instantiate(prefab);
    if (clone && parent) SetParent(parent, clone, true);
    return clone;
}

engine::GameObject* Utils::NewSceneObject(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* go = name.empty() ? engine::GameObject::Create() : engine::GameObject::Create(std::string(name));
    // With a null parent SetParent returns at once, and the new object is answered without being
    // attached.
    SetParent(parent, go, true);
    return go;
}

engine::GameObject* Utils::Child(const engine::Transform* node, std::string_view path) {
    if (!node) return nullptr;
    engine::Transform* found = node->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

engine::GameObject* Utils::Peer(const engine::Transform* node, std::string_view name) {
    // A node without a parent has no siblings to search.
    if (!node || !node->GetParent()) return nullptr;
    engine::Transform* found = node->GetParent()->Find(name);
    return found ? found->GetGameObject() : nullptr;
}

engine::GameObject* Utils::Peer(const engine::GameObject* go, std::string_view name) {
    return go ? Peer(go->GetTransform(), name) : nullptr;
}

void Utils::ClearChild(engine::Transform* node) {
    if (!node) return;
    // Counting down keeps the indices still to be visited valid even if a child were to leave the
    // list at once.
    for (int i = node->GetChildCount() - 1; i >= 0; --i) GlobalEngineAPI::Destroy(node->GetChild(i)->GetGameObject());
}

// ---- Random numbers ------------------------------------------------------------------------

int Utils::RandomId(int min, int max, std::span<const int> excluded) { return RandomHelper::RandomId(min, max, excluded); }

int Utils::Random(int min, int max) {
    if (min > max)
        throw GameFrameworkException("Utils.Random: min " + std::to_string(min) + " is above max " + std::to_string(max));
    // RandomHelper's upper bound is inclusive, hence max - 1: Random(3, 5) draws 3 or 4. Equal
    // bounds are answered first because max - 1 would then lie below min.
    return min == max ? min : RandomHelper::Random(min, max - 1);
}

float Utils::Random(float min, float max) {
    // Written as a negation so that a NaN bound throws too.
    if (!(min <= max))
        throw GameFrameworkException("Utils.Random: min " + ToText(min) + " is not at most max " + ToText(max));
    // A float holds every integer up to 2^24 exactly, so all steps convert without loss. A draw of
    // 4194304 gives t = 0.25, which over [0, 10] is 2.5.
    constexpr int steps = 1 << 24;
    const float t = static_cast<float>(RandomHelper::Random(0, steps)) / static_cast<float>(steps);
    // Rounding in the product and sum could land just outside the range; the clamp keeps the
    // promised bounds.
    return std::clamp(min + (max - min) * t, min, max);
}

// ---- Conversions ---------------------------------------------------------------------------

float Utils::Float(const Any& value) {
    // A float's exact value times 100 fits a double exactly, so the only rounding is the one asked for.
    const double scaled = static_cast<double>(ToFloat(value)) * 100.0;
    // For example 0.125 scales to 12.5, a tie that goes to 12 and gives 0.12.
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

std::int32_t Utils::Int(const Any& value) { return ToInteger<std::int32_t>(value, "int"); }

std::int64_t Utils::Long(const Any& value) { return ToInteger<std::int64_t>(value, "long"); }

std::string Utils::Uid(std::string_view text) {
    // "item_3_42" gives "42", and a text that ends in an underscore gives an empty string.
    const std::size_t underscore = text.rfind('_');
    return std::string(underscore == std::string_view::npos ? text : text.substr(underscore + 1));
}

// ---- Logging and UI ------------------------------------------------------------------------

void Utils::LogForMat(std::string_view format, std::span<const std::string> texts) {
    ObjectArray args;
    args.reserve(texts.size());
    for (const std::string& t : texts) args.emplace_back(t);
    CLog::FrameworkLog(Utility::Text::Format(format, args));
}

bool Utils::IsClickOnUI() {
    // The early return also ensures that touch 0 exists before it is read.
    if (engine::Input::TouchCount() == 0) return false;
    return ClickIsOverUI::Instance().IsPointerOverUIObject(engine::Input::GetTouch(0).position);
}

} // namespace GameFramework
