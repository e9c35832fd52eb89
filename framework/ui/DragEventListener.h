#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "framework/kernel/Any.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace GameFramework {

/// Forwards the drag events of its object to callback slots, and its clicks while no drag is
/// in progress.
class DragEventListener : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IDropHandler,
                          public engine::IPointerClickHandler {
    ENGINE_TYPE("GameFramework.DragEventListener")

public:
    using PointerDataDelegate = std::function<void(engine::PointerEventData&)>;

    /// The listener of `go` (added when missing) with its `arg` set to the given value.
    static DragEventListener* Get(engine::GameObject* go, Any arg);

    PointerDataDelegate onDrag;
    PointerDataDelegate onBeginDrag;
    PointerDataDelegate onEndDrag;
    PointerDataDelegate onDrop;
    PointerDataDelegate onClick;
    /// The caller's value stored by Get; the listener never reads it.
    Any arg;
    /// A drag is in progress.
    bool isDragging = false;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace GameFramework
