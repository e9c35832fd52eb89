#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

#include <functional>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace GameFramework {

/// Forwards the pointer and selection events of its object to replaceable callback slots; an
/// empty slot ignores its event.
class EventListener : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IUpdateSelectedHandler,
                      public engine::ISelectHandler,
                      public engine::IMoveHandler {
    ENGINE_TYPE("GameFramework.EventListener")

public:
    using BaseDataDelegate = std::function<void(engine::BaseEventData&)>;
    using PointerDataDelegate = std::function<void(engine::PointerEventData&)>;
    using AxisDataDelegate = std::function<void(engine::AxisEventData&)>;

    /// The listener of `go`, added when it has none.
    static EventListener* Get(engine::GameObject* go);
    /// The listener of the component's object, added when it has none.
    static EventListener* Get(engine::Component* component);

    PointerDataDelegate onClick;
    PointerDataDelegate onDown;
    PointerDataDelegate onEnter;
    PointerDataDelegate onExit;
    PointerDataDelegate onUp;
    BaseDataDelegate onSelect;
    BaseDataDelegate onUpdateSelect;
    AxisDataDelegate onMove;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnMove(engine::AxisEventData& eventData) override;
};

} // namespace GameFramework
