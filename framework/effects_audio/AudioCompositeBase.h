#pragma once

#include "engine/core/GameObject.h"
#include "framework/effects_audio/AudioActionBase.h"
#include "framework/effects_audio/AudioActionType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace GameFramework {

/// Guids of the actions a play started, or none.
using AudioGuids = std::optional<std::vector<int>>;

/// A group of audio actions that decides when they play, and turns their callbacks into the
/// messages "AudioPlayStart" and "AudioPlayEnd" (argument: the guid). Its scene object owns the
/// sources of its actions.
class AudioCompositeBase : public std::enable_shared_from_this<AudioCompositeBase> {
public:
    /// Makes the node's object `name` under `parent`.
    AudioCompositeBase(engine::GameObject* parent, int nodeId, const std::string& name);
    virtual ~AudioCompositeBase();
    AudioCompositeBase(const AudioCompositeBase&) = delete;
    AudioCompositeBase& operator=(const AudioCompositeBase&) = delete;

    int GetNodeId() const { return s_NodeId; }
    /// The node's own object.
    engine::GameObject* GetNodeObject() const { return m_NodeObject.Get(); }
    /// Where the node's action sources are made.
    engine::GameObject* GetAudioRoot() const { return s_AudioRoot.Get(); }
    /// The row's `Ptype`; 1 (once) when there is no row.
    static int getAudioType(int id);

    virtual void StopByGUID(int /*guid*/) {}
    virtual AudioGuids Play(const std::vector<int>* ids) = 0;
    virtual AudioGuids Play(engine::GameObject* /*target*/, const std::vector<int>* /*ids*/) { return std::nullopt; }
    /// Stops actions of a voice type (0: all).
    virtual void Stop(int voiceType) = 0;
    virtual void Pause(bool pause) = 0;
    virtual void Destroy();

    // Action callbacks
    virtual void OnActionStart(int guid) { SendStart(guid); }
    virtual void OnActionEnd(int guid) { SendEnd(guid); }

protected:
    /// An action of kind `type` under the node's sources' parent; null for other kinds.
    std::shared_ptr<AudioActionBase> NewAudio(int type, int id, AudioActionBase::Callback start, AudioActionBase::Callback end);
    /// The same, reporting its start and end to this node's OnActionStart and OnActionEnd.
    std::shared_ptr<AudioActionBase> NewAudio(int type, int id);
    /// Pauses or resumes an action that has started (has its source); others are left alone.
    static void PauseStarted(const std::shared_ptr<AudioActionBase>& action, bool pause);
    /// Callbacks into this node that do nothing once it is gone.
    AudioActionBase::Callback Bind(void (AudioCompositeBase::*method)(int));
    static void SendStart(int guid);
    static void SendEnd(int guid);

    int s_NodeId = 0;
    engine::Ref<engine::GameObject> s_AudioRoot;
    engine::Ref<engine::GameObject> m_NodeObject;
};

} // namespace GameFramework
