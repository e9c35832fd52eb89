/*
 * Gives each object its id and shared life block, and runs both ways of destroying it. Destroy
 * marks the object and queues it with the frame loop, or passes it to DestroyImmediate when there
 * is no loop. DestroyImmediate ends in the virtual DestroyNow.
 */
#include "engine/core/Object.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/log/Debug.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name)
    : m_name(std::move(name)), m_instanceId(g_nextInstanceId++), m_life(std::make_shared<ObjectLife>()) {
    m_life->target = this;
}

Object::~Object() {
    // Handles keep the block alive after the object, so this null is what makes Ref::Get return
    // null.
    m_life->target = nullptr;
}

namespace {
bool Refused(const Object& obj, const char* why) {
    if (!why) return false;
    Debug::LogError(std::string(why) + " ('" + obj.GetName() + "')");
    return true;
}
} // namespace

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->m_destroyRequested || Refused(*obj, obj->DestroyRefusal())) return;
    if (FrameLoop* player = FrameLoop::Current()) {
        if (delaySeconds > 0.0f) {
            // A delayed request leaves m_destroyRequested unset, so a later call can still destroy
            // the object sooner.
            player->ScheduleDestroy(obj, delaySeconds);
            return;
        }
        obj->m_destroyRequested = true;
        BumpHierarchyVersionAt(obj);
        player->ScheduleDestroy(obj, 0.0f);
    } else {
        DestroyImmediate(obj);
    }
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->m_destroying || Refused(*obj, obj->DestroyRefusal())) return;
    if (obj->OwnsObjectBeingDestroyed()) {
        // Freeing the owner now would free an object whose callbacks are still on the stack.
        if (FrameLoop* player = FrameLoop::Current()) {
            obj->m_destroyRequested = true;
            BumpHierarchyVersionAt(obj);
            player->ScheduleDestroy(obj, 0.0f);
        }
        return;
    }
    obj->m_destroyRequested = true;
    // Set before DestroyNow, so a nested call for the same object returns at the guard above.
    obj->m_destroying = true;
    BumpHierarchyVersionAt(obj);
    obj->DestroyNow();
}

} // namespace engine
