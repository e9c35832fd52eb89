/*
 * Describes the UI layer's classes to the engine's type registry: the base class of each and the
 * fields that can be reached by a string name. Each field pairs its string with a member pointer,
 * so renaming a C++ member changes the pointer here while the string can stay as it is.
 */
#include "framework/ui/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/TextLookup.h"
#include "framework/ui/AdaptiveBangs.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/ButtonScale.h"
#include "framework/ui/DragEventListener.h"
#include "framework/ui/EventListener.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/LocalLangLibrary.h"
#include "framework/ui/LongPressEventTrigger.h"
#include "framework/ui/LongPressOrClickEventTrigger.h"
#include "framework/ui/RedDotItemBase.h"
#include "framework/ui/RedDotModule.h"
#include "framework/ui/ReverseMark.h"
#include "framework/ui/TextVerticalGradientThreeColor.h"
#include "framework/ui/TextVerticalGradientTwoColor.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIFormInstanceObject.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIOutlet.h"

namespace GameFramework {

// The two text gradient effects declare this function a friend, which lets it name their
// non-public members too.
void RegisterUITypes() {
    // The registry is a shared instance: RedDotModule::RegisterTriggers later searches the same
    // one.
    auto& r = engine::TypeRegistry::Instance();
    // The folders below read the framework's own texts through this lookup.
    TextLookup::Install([](std::string_view key) { return GameFrameWorkLang::Get(key); });
    // Modules
    r.Register<UIModule>().Base<GameFrameModule>();
    r.Register<LangModule>().Base<GameFrameModule>();
    r.Register<RedDotModule>().Base<GameFrameModule>();
    // Screens
    r.Register<UIObject>();
    r.Register<BaseUI>().Base<UIObject>();
    r.Register<BaseItem>().Base<UIObject>();
    r.Register<UIFormInstanceObject>().Base<ObjectBase>();
    // Components
    r.Register<UIOutletEntry>()
        .Field("Name", &UIOutletEntry::Name)
        .Field("ComponentType", &UIOutletEntry::ComponentType)
        .Field("Path", &UIOutletEntry::Path);
    r.Register<UIOutlet>().Base<engine::Behaviour>().Field("entries", &UIOutlet::entries);
    // No fields are listed: CreateView builds this component in code and fills its image and
    // raycaster references itself.
    r.Register<TransitionAnima>().Base<engine::Behaviour>();
    r.Register<LocalLangLibrary>().Base<engine::Behaviour>().Field("localLibrary", &LocalLangLibrary::localLibrary);
    // RedDotModule creates its triggers as this base type. Concrete triggers carry the
    // RedDotTrigger attribute and are not registered in this function.
    r.Register<RedDotTriggerBase>();
    // An abstract class: SaveRedDotTyoes and RefreshRedDot are pure virtual, so only a derived
    // badge can be instantiated.
    r.Register<RedDotItemBase>().Base<engine::Behaviour>();
    // Pointer listeners
    r.Register<EventListener>().Base<engine::Behaviour>();
    r.Register<DragEventListener>().Base<engine::Behaviour>();
    r.Register<LongPressEventTrigger>()
        .Base<engine::Behaviour>()
        .Field("durationThreshold", &LongPressEventTrigger::durationThreshold)
        .Field("moveDisCancel", &LongPressEventTrigger::moveDisCancel);
    // Names LongPressEventTrigger as its base, not Behaviour; durationThreshold and moveDisCancel
    // are listed on that base only.
    r.Register<LongPressOrClickEventTrigger>().Base<LongPressEventTrigger>();
    // Widgets
    r.Register<AdaptiveBangs>()
        .Base<engine::Behaviour>()
        .Field("IsNeedAdaptiveBangs", &AdaptiveBangs::IsNeedAdaptiveBangs)
        .Field("IsDoubleEnded", &AdaptiveBangs::IsDoubleEnded);
    r.Register<ButtonScale>()
        .Base<engine::Behaviour>()
        .Field("showHover", &ButtonScale::showHover)
        .Field("hoverDuration", &ButtonScale::hoverDuration)
        .Field("showPressed", &ButtonScale::showPressed)
        .Field("pressedDuration", &ButtonScale::pressedDuration)
        .Field("IsRepeating", &ButtonScale::IsRepeating);
    // Differs from Image only by its GetModifiedMaterial override, so there is no field to list.
    r.Register<ReverseMark>().Base<engine::Image>();
    // Text effects
    r.Register<TextVerticalGradientTwoColor>()
        .Base<engine::BaseMeshEffect>()
        .Field("center", &TextVerticalGradientTwoColor::center);
    r.Register<TextVerticalGradientThreeColor>().Base<engine::BaseMeshEffect>();
}

} // namespace GameFramework
