#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "framework/effects_audio/AudioData.h"
#include "framework/effects_audio/VoiceType.h"
#include "framework/kernel/Any.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace engine

namespace GameFramework {

/// Plays one row of "AudioConfig" one time through: loads the clip, makes a source under its
/// node's object, follows the volume setting, reports start and end with its guid and releases
/// its source, registrations and clip when it ends. While registered with the update hub the hub
/// keeps it alive; an action that cannot play (no row, no parent, no clip) ends at once, so
/// nothing waits on it and nothing stays registered.
class AudioActionBase : public std::enable_shared_from_this<AudioActionBase> {
public:
    using Callback = std::function<void(int guid)>;

    AudioActionBase(engine::GameObject* parent, int audioId, Callback startCall, Callback endCall);
    virtual ~AudioActionBase();
    AudioActionBase(const AudioActionBase&) = delete;
    AudioActionBase& operator=(const AudioActionBase&) = delete;

    /// Makes an action of kind T and registers it (per-frame step, volume messages).
    template <class T>
    static std::shared_ptr<T> Create(engine::GameObject* parent, int audioId, Callback startCall, Callback endCall) {
        auto action = std::make_shared<T>(parent, audioId, std::move(startCall), std::move(endCall));
        action->Awake();
        return action;
    }

    // Playback
    /// Starts playing; returns before the clip has loaded.
    void Play();
    void Pause(bool pause);
    bool IsPlaying() const;
    void Mute(bool mute);
    void Stop();
    void Dispose();
    bool IsDisposed() const { return m_disposed; }

    // Identity and state
    int GetAudioGuid() const { return s_AudioGuid; }
    engine::AudioSource* GetAudioSource() const { return s_audioSource.Get(); }
    VoiceType S_VoiceType() const { return s_VoiceType; }
    void OnStartCall();
    void OnEndCall();
    /// The stored setting of the row's voice type (1 when never set; 1 for other kinds).
    float GetSettingVolume() const;
    virtual void RefreshAudioVolume(VoiceType voiceType, float volume);

protected:
    virtual void OnAwake() {}
    /// Loads the row's clip and completes with the started source, or null.
    virtual engine::Task<engine::AudioSource*> OnPlay(std::shared_ptr<AudioData> row) = 0;
    virtual void OnPause(bool /*pause*/) {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}
    virtual void OnDispose() {}

    /// Row volume: `Vol`, or 1 when it is 0 or less.
    static float RowVolume(const AudioData& row) { return row.Vol > 0.0f ? row.Vol : 1.0f; }
    /// A new source "name" under the node's object with the settings every kind shares.
    engine::AudioSource* MakeSource(const std::string& name, const AudioData& row, engine::AudioClip* clip, bool loop,
                                    float volume);
    /// Destroys the source object and forgets it.
    void DestroySource();

    int s_UpdateId = 0;
    int s_AudioId = 0;
    int s_AudioGuid = 0;
    float s_Vol = 1.0f;
    VoiceType s_VoiceType = VoiceType::Sound;
    engine::Ref<engine::GameObject> s_AudioRoot;
    std::shared_ptr<AudioData> s_AudioConfig;
    engine::Ref<engine::AudioSource> s_audioSource;
    Callback s_StartCall;
    Callback s_EndCall;

private:
    void Awake();
    static engine::Task<> PlayTask(std::shared_ptr<AudioActionBase> self);
    void OnVolumeMessage(const ObjectArray* args);
    /// One per-frame step: ends an action whose source was destroyed from outside.
    void Tick();

    bool m_disposed = false;
    bool m_hadSource = false;
    bool m_subscribed = false;
};

} // namespace GameFramework
