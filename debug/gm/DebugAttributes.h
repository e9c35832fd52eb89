#pragma once

#include "engine/core/TypeRegistry.h"

#include <concepts>
#include <limits>
#include <string>
#include <utility>

namespace CommonGameModule::GM {

/// Marks a GM page class: its tab caption and its place among the tabs. Attached to the page's
/// registered type; side pages go to the left or right panel instead of a tab.
class DebugClass : public engine::Attribute {
public:
    static constexpr int LastSequence = std::numeric_limits<int>::max();

    explicit DebugClass(std::string tabName) : TabName(std::move(tabName)) {}
    // A literal caption must not convert to the side-panel form's bool.
    explicit DebugClass(const char* tabName) : TabName(tabName) {}
    DebugClass(std::string tabName, int sequence) : TabName(std::move(tabName)), Sequence(sequence) {}
    /// A side-panel page, right when `isRight`, else left.
    template <class B>
        requires std::same_as<B, bool>
    explicit DebugClass(B isRight)
        : TabName(isRight ? "Right" : "Left"), IsLeftPanel(!isRight), IsRightPanel(isRight) {}

    std::string TabName;
    int Sequence = LastSequence;
    bool IsLeftPanel = false;
    bool IsRightPanel = false;
};

/// Marks a bool member (a toggle) or an int or float member (a slider row).
struct DebugField {
    DebugField() = default;
    explicit DebugField(std::string fieldName) : FieldName(std::move(fieldName)), HasName(true) {}
    DebugField(float startF, float endF) : HasName(true), StartF(startF), EndF(endF) {}
    DebugField(float startF, float endF, std::string fieldName, float size)
        : FieldName(std::move(fieldName)), HasName(true), StartF(startF), EndF(endF), Size(size) {}

    std::string FieldName;
    bool HasName = false;  ///< false: FieldName unset (null)
    float StartF = 0;
    float EndF = 1;
    float Size = 400;
};

/// Marks a member of any type whose value the page shows as a live label.
struct DebugLabel {
    DebugLabel() = default;
    explicit DebugLabel(std::string labelName) : LabelName(std::move(labelName)) {}
    std::string LabelName;
};

/// Marks a parameterless method shown as a page button.
struct DebugMethod {
    explicit DebugMethod(std::string buttonName) : ButtonName(std::move(buttonName)) {}
    std::string ButtonName;
    bool IsMini = false;
};

/// A page button that is also a button of the mini panel.
struct DebugMiniMethod : DebugMethod {
    explicit DebugMiniMethod(std::string buttonName) : DebugMethod(std::move(buttonName)) {}
};

/// Declared for page authors; the menu does not look for it.
struct DebugInit {};

} // namespace CommonGameModule::GM
