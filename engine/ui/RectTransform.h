#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>

namespace engine {

class Canvas;
class Transform;
void RegisterEngineTypes();

/// The rectangle of a UI object, laid out inside its parent's rectangle: anchors (fractions of
/// the parent's rectangle), the pivot (fraction of the own rectangle), the anchored position
/// (pivot relative to the anchor point) and the size delta (size beyond the anchors' span).
/// The object's transform carries the pivot's local position; a local position written to the
/// transform directly is taken over as the new anchored position on the next layout read.
class RectTransform : public Component {
    ENGINE_TYPE("engine.RectTransform")

public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // Layout values
    Vector2 GetAnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const Vector2& v);
    Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const Vector2& v);
    Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(const Vector2& v);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& v);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(const Vector2& v);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(const Vector2& v);
    /// Sets the size along one axis, keeping the current anchors (the size delta absorbs it).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Results
    /// The rectangle in local units, relative to the pivot.
    Rect GetRect() const;
    /// Size of the parent's rectangle; the screen-driven size for a root canvas.
    Vector2 ParentSize() const;
    /// The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Whether a world point projected onto the rectangle's plane lies inside it.
    bool ContainsWorldPoint(const Vector2& worldPoint) const;
    /// The rectangle transform of the parent object, or null.
    RectTransform* ParentRect() const;

    /// Writes the pivot's local position into the transform (and all ancestors first).
    void ApplyLayout() const;

private:
    friend void RegisterUiTypes();
    friend class Canvas;
    /// Takes a local position written to the transform directly as the anchored position.
    void AdoptTransformPosition() const;
    Vector2 AnchorReference() const;
    void WriteLocalPosition() const;
    /// Whether the last layout's record still holds: every input it was made from is the same
    /// to the bit, the parent's record included. Confirmed once per read scope.
    bool LayoutKept() const;
    /// Records the inputs and results of a layout just written.
    void KeepLayout() const;
    /// The canvas on this object and the parent's rectangle, found again after the hierarchy
    /// changed.
    const Canvas* OwnCanvas() const;
    void FindRelatives() const;
    /// The transform's lossy scale and a world point in its local space, kept once computed
    /// for the rest of a read scope (ancestors share theirs).
    Vector3 LossyScale() const;
    Vector3 WorldToLocal(const Vector3& world) const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable Vector2 m_anchoredPosition;
    mutable Vector3 m_writtenLocal;   ///< what layout last wrote into the transform
    mutable bool m_written = false;
    // What the read scope numbered so computed, for a rectangle whose layout record does not hold.
    mutable std::uint64_t m_rectScope = 0;
    mutable Rect m_scopeRect;
    mutable std::uint64_t m_scaleScope = 0;
    mutable Vector3 m_scopeScale;
    mutable std::uint64_t m_localScope = 0;
    mutable Vector3 m_scopeWorld;
    mutable Vector3 m_scopeLocal;
    /// What the last layout was made from and what it gave. While every input is the same,
    /// laying out again writes nothing new and the rectangle and lossy scale are these.
    struct KeptLayout {
        std::uint64_t generation = 0;      ///< moves with every record: children compare it
        std::uint64_t parentGeneration = 0;
        std::uint64_t scope = 0;           ///< the read scope that confirmed or made it
        const Transform* parentTransform = nullptr;
        const RectTransform* parent = nullptr;
        const Canvas* canvas = nullptr;
        bool recorded = false;
        bool written = false;
        bool driving = false;
        bool scaleKept = false;            ///< every ancestor is a rectangle
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector3 writtenLocal, localPosition, localScale;
        Quaternion localRotation;
        float scaleFactor = 0.0f;          ///< a driving root's
        int screenWidth = 0, screenHeight = 0;
        Rect rect;
        Vector3 lossyScale;
        bool pointKept = false;            ///< `local` is `world` in this rectangle's space
        Vector3 world, local;
    };
    mutable KeptLayout m_kept;
    // What FindRelatives found, at which hierarchy version.
    mutable std::uint64_t m_relativesVersion = 0;
    mutable const Canvas* m_canvas = nullptr;
    mutable RectTransform* m_parentRect = nullptr;
};

} // namespace engine
