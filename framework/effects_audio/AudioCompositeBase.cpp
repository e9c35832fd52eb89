/*
 * Supplies what audio nodes share: a scene object for their sources, a factory that turns a kind
 * number into an action, and the route by which an action's start and end get back to the node.
 * The number from getAudioType is what NewAudio takes as `type`. The action reports its guid
 * through a weak link to the node, whose virtual handlers broadcast it as a message unless a
 * derived node overrides them.
 */
#include "framework/effects_audio/AudioCompositeBase.h"

#include "engine/core/GameObject.h"
#include "framework/data/Utils.h"
#include "framework/effects_audio/AudioFadeAction.h"
#include "framework/effects_audio/AudioLoopAction.h"
#include "framework/effects_audio/AudioLoopFadeAction.h"
#include "framework/effects_audio/AudioManager.h"
#include "framework/effects_audio/AudioOnceAction.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"

namespace GameFramework {

AudioCompositeBase::AudioCompositeBase(engine::GameObject* parent, int nodeId, const std::string& name) : s_NodeId(nodeId) {
    // One object serves both refs: action sources are made under s_AudioRoot, while Destroy
    // removes m_NodeObject.
    engine::GameObject* go = Utils::NewSceneObject(parent, name);
    s_AudioRoot = go;
    m_NodeObject = go;
}

AudioCompositeBase::~AudioCompositeBase() = default;

int AudioCompositeBase::getAudioType(int id) {
    auto row = AudioManager::Instance()->GetAudioData(id);
    return row ? row->Ptype : static_cast<int>(AudioActionType::Once);
}

std::shared_ptr<AudioActionBase> AudioCompositeBase::NewAudio(int type, int id, AudioActionBase::Callback start,
                                                              AudioActionBase::Callback end) {
    engine::GameObject* parent = s_AudioRoot.Get();
    // The number is cast unchecked, so a value outside 1 to 4, say 7, matches no case and reaches
    // the null return.
    switch (static_cast<AudioActionType>(type)) {
    case AudioActionType::Once: return AudioActionBase::Create<AudioOnceAction>(parent, id, std::move(start), std::move(end));
    case AudioActionType::Loop: return AudioActionBase::Create<AudioLoopAction>(parent, id, std::move(start), std::move(end));
    case AudioActionType::Fade: return AudioActionBase::Create<AudioFadeAction>(parent, id, std::move(start), std::move(end));
    case AudioActionType::LoopFade:
        return AudioActionBase::Create<AudioLoopFadeAction>(parent, id, std::move(start), std::move(end));
    }
    return nullptr;
}

std::shared_ptr<AudioActionBase> AudioCompositeBase::NewAudio(int type, int id) {
    return NewAudio(type, id, Bind(&AudioCompositeBase::OnActionStart), Bind(&AudioCompositeBase::OnActionEnd));
}

void AudioCompositeBase::PauseStarted(const std::shared_ptr<AudioActionBase>& action, bool pause) {
    if (action && action->GetAudioSource()) action->Pause(pause);
}

AudioActionBase::Callback AudioCompositeBase::Bind(void (AudioCompositeBase::*method)(int)) {
    // weak_from_this is empty until a shared_ptr owns the node, so a callback bound in a
    // constructor would do nothing.
    std::weak_ptr<AudioCompositeBase> weak = weak_from_this();
    return [weak, method](int guid) {
        // The lock keeps the node alive for the whole call, and a virtual `method` runs the
        // derived override.
        if (auto node = weak.lock()) ((*node).*method)(guid);
    };
}

void AudioCompositeBase::SendStart(int guid) { MsgDispatcher::SendMessage(GlobalEventType::AudioPlayStart, ObjectArray{guid}); }

void AudioCompositeBase::SendEnd(int guid) { MsgDispatcher::SendMessage(GlobalEventType::AudioPlayEnd, ObjectArray{guid}); }

void AudioCompositeBase::Destroy() {
    if (engine::GameObject* go = m_NodeObject.Get()) engine::Object::Destroy(go);
}

} // namespace GameFramework
