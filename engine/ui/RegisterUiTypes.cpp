/*
 * Describes the UI component types to the shared type registry: for each one its base type and the
 * fields that can be reached by a string name. One function does it all through chained calls,
 * naming either a member directly or a small function that returns a reference to one float inside
 * a vector or color. Types from this list that serve as bases are entered before the types built
 * on them, while Component and Behaviour are only named as bases here. The entries point at the
 * members themselves and name no setters.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LateBoundSprite.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Types with private fields have to name this function as a friend, as RectTransform and RawImage
// do; the lambdas in its body share that access. FieldRef serves parts of a member, such as
// m_anchorMin.x, which a member pointer cannot name.
void RegisterUiTypes() {
    // A value written through a reference from FieldRef skips the setter. RectTransform still
    // picks it up: LayoutKept compares the layout values with the last record, so the next
    // ApplyLayout that checks the rectangle lays it out again.
    auto& r = TypeRegistry::Instance();
    // UI layout
    r.Register<RectTransform>()
        .Base<Component>()
        .FieldRef<float>("anchorMin.x", [](RectTransform& t) -> float& { return t.m_anchorMin.x; })
        .FieldRef<float>("anchorMin.y", [](RectTransform& t) -> float& { return t.m_anchorMin.y; })
        .FieldRef<float>("anchorMax.x", [](RectTransform& t) -> float& { return t.m_anchorMax.x; })
        .FieldRef<float>("anchorMax.y", [](RectTransform& t) -> float& { return t.m_anchorMax.y; })
        .FieldRef<float>("pivot.x", [](RectTransform& t) -> float& { return t.m_pivot.x; })
        .FieldRef<float>("pivot.y", [](RectTransform& t) -> float& { return t.m_pivot.y; })
        .FieldRef<float>("sizeDelta.x", [](RectTransform& t) -> float& { return t.m_sizeDelta.x; })
        .FieldRef<float>("sizeDelta.y", [](RectTransform& t) -> float& { return t.m_sizeDelta.y; })
        .FieldRef<float>("anchoredPosition.x", [](RectTransform& t) -> float& { return t.m_anchoredPosition.x; })
        .FieldRef<float>("anchoredPosition.y", [](RectTransform& t) -> float& { return t.m_anchoredPosition.y; });
    // The strings are independent of the member names: "sortingLayerID" stands for
    // m_sortingLayerId. Renaming a member leaves them alone, but changing a string breaks whatever
    // looks the field up by it.
    r.Register<Canvas>()
        .Base<Behaviour>()
        .Field("renderMode", &Canvas::m_renderMode)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("sortingLayerID", &Canvas::m_sortingLayerId)
        .Field("scaleFactor", &Canvas::m_scaleFactor)
        .Field("additionalShaderChannels", &Canvas::m_shaderChannels);
    // This "scaleFactor" is the scaler's own member, not the canvas's field of the same name. The
    // string appears under both types, so a field is identified by its type and name together.
    r.Register<CanvasScaler>()
        .Base<Behaviour>()
        .Field("uiScaleMode", &CanvasScaler::m_scaleMode)
        .FieldRef<float>("referenceResolution.x", [](CanvasScaler& s) -> float& { return s.m_referenceResolution.x; })
        .FieldRef<float>("referenceResolution.y", [](CanvasScaler& s) -> float& { return s.m_referenceResolution.y; })
        .Field("matchWidthOrHeight", &CanvasScaler::m_match)
        .Field("scaleFactor", &CanvasScaler::m_scaleFactor);
    r.Register<CanvasGroup>()
        .Base<Behaviour>()
        .Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
    r.Register<AspectRatioFitter>()
        .Base<Behaviour>()
        .Field("aspectMode", &AspectRatioFitter::m_mode)
        .Field("aspectRatio", &AspectRatioFitter::m_ratio);
    // Graphics
    r.Register<Graphic>()
        .Base<Behaviour>()
        .FieldRef<float>("color.r", [](Graphic& g) -> float& { return g.m_color.r; })
        .FieldRef<float>("color.g", [](Graphic& g) -> float& { return g.m_color.g; })
        .FieldRef<float>("color.b", [](Graphic& g) -> float& { return g.m_color.b; })
        .FieldRef<float>("color.a", [](Graphic& g) -> float& { return g.m_color.a; })
        .Field("raycastTarget", &Graphic::m_raycastTarget);
    // Setting this member directly does not do what SetMaskable does: the stencil depth is not
    // marked for recalculation and the material is not marked dirty. Code that writes it on a live
    // graphic needs RecalculateMasking afterwards.
    r.Register<MaskableGraphic>().Base<Graphic>().Field("maskable", &MaskableGraphic::m_Maskable);
    r.Register<Image>()
        .Base<MaskableGraphic>()
        .Field("type", &Image::m_type)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("fillCenter", &Image::m_fillCenter)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Field("alphaHitTestMinimumThreshold", &Image::m_alphaHitTestMinimumThreshold);
    r.Register<LateBoundSprite>().Base<Behaviour>().Field("atlasTag", &LateBoundSprite::atlasTag).Field("spriteName", &LateBoundSprite::spriteName);
    // Only the type and its base are entered; texture and UV rectangle go through RawImage's
    // setters, while color and raycastTarget are entered under Graphic.
    r.Register<RawImage>().Base<MaskableGraphic>();
    r.Register<Text>()
        .Base<MaskableGraphic>()
        .Field("text", &Text::m_text)
        .Field("fontSize", &Text::m_fontSize)
        .Field("supportRichText", &Text::m_richText)
        .Field("alignment", &Text::m_alignment)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("resizeTextForBestFit", &Text::m_bestFit)
        .Field("resizeTextMinSize", &Text::m_bestFitMin)
        .Field("resizeTextMaxSize", &Text::m_bestFitMax);
    r.Register<Mask>().Base<Behaviour>().Field("showMaskGraphic", &Mask::m_showMaskGraphic);
    // Mesh effects
    r.Register<BaseMeshEffect>().Base<Behaviour>();
    r.Register<Shadow>()
        .Base<BaseMeshEffect>()
        .FieldRef<float>("effectColor.r", [](Shadow& s) -> float& { return s.m_effectColor.r; })
        .FieldRef<float>("effectColor.g", [](Shadow& s) -> float& { return s.m_effectColor.g; })
        .FieldRef<float>("effectColor.b", [](Shadow& s) -> float& { return s.m_effectColor.b; })
        .FieldRef<float>("effectColor.a", [](Shadow& s) -> float& { return s.m_effectColor.a; })
        .FieldRef<float>("effectDistance.x", [](Shadow& s) -> float& { return s.m_effectDistance.x; })
        .FieldRef<float>("effectDistance.y", [](Shadow& s) -> float& { return s.m_effectDistance.y; })
        .Field("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
    // No fields of its own: Outline::ModifyMesh reads the color, distance and alpha switch that
    // are entered under Shadow.
    r.Register<Outline>().Base<Shadow>();
    // Controls
    r.Register<Selectable>().Base<Behaviour>().Field("interactable", &Selectable::m_interactable);
    r.Register<Button>().Base<Selectable>();
    r.Register<Toggle>().Base<Selectable>().Field("isOn", &Toggle::m_isOn);
    // The range and the value are separate plain members, so whoever writes them by name has to
    // keep `value` between `minValue` and `maxValue`.
    r.Register<Slider>()
        .Base<Selectable>()
        .Field("direction", &Slider::m_direction)
        .Field("minValue", &Slider::m_minValue)
        .Field("maxValue", &Slider::m_maxValue)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value);
    r.Register<Dropdown>().Base<Selectable>().Field("value", &Dropdown::m_value);
    r.Register<InputField>().Base<Selectable>().Field("text", &InputField::m_text).Field("characterLimit", &InputField::m_characterLimit);
    r.Register<ScrollRect>()
        .Base<Behaviour>()
        .Field("horizontal", &ScrollRect::m_horizontal)
        .Field("vertical", &ScrollRect::m_vertical)
        .Field("scrollSensitivity", &ScrollRect::m_scrollSensitivity);
    // Events
    r.Register<EventSystem>().Base<Behaviour>().Field("pixelDragThreshold", &EventSystem::m_dragThreshold);
    // Has no fields; it is entered as the base that GraphicRaycaster names.
    r.Register<BaseRaycaster>().Base<Behaviour>();
    r.Register<GraphicRaycaster>().Base<BaseRaycaster>().Field("ignoreReversedGraphics", &GraphicRaycaster::m_ignoreReversedGraphics);
}

} // namespace engine
