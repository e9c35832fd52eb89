/*
 * Runs the life of one sound: registration, loading, playing, volume changes and disposal, with
 * subclasses supplying the steps behind the On... hooks. Awake registers for updates and volume
 * messages and needs the action to be owned by a shared_ptr already, as Play does. PlayTask loads
 * the row and the source, then reports the start, or reports the end and disposes when there is
 * nothing to play. After that Tick watches the source on each update. The m_disposed flag ties
 * these paths together, since disposal can happen while a load is still pending.
 */
#include "framework/effects_audio/AudioActionBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/effects_audio/AudioManager.h"
#include "framework/effects_audio/AudioResUtil.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"

#include <atomic>

namespace GameFramework {

namespace {
// Together with the object's address this names the volume listener. The removals pass an empty
// callable, so they must use this same key as the registration.
constexpr const char* kVolumeKey = "AudioActionBase.OnVolumeMessage";

int NextGuid() {
    // The first id is 1, and the atomic counter keeps ids distinct across threads.
    static std::atomic<int> counter{0};
    return ++counter;
}

// Tries the exact type first, then converts from int, float or double, dropping any fraction when
// T is an integer. On failure `out` keeps its value.
template <class T>
bool Number(const Any& a, T& out) {
    if (auto* v = a.As<T>()) return out = *v, true;
    if (auto* i = a.As<int>()) return out = static_cast<T>(*i), true;
    if (auto* f = a.As<float>()) return out = static_cast<T>(*f), true;
    if (auto* d = a.As<double>()) return out = static_cast<T>(*d), true;
    return false;
}
} // namespace

AudioActionBase::AudioActionBase(engine::GameObject* parent, int audioId, Callback startCall, Callback endCall)
    : s_AudioId(audioId), s_AudioGuid(NextGuid()), s_AudioRoot(parent), s_StartCall(std::move(startCall)),
      s_EndCall(std::move(endCall)) {}

AudioActionBase::~AudioActionBase() {
    // For an action destroyed without Dispose, which clears the flag after removing the listener
    // itself.
    if (m_subscribed) MsgDispatcher::RemoveEventListener(GlobalEventType::GlobalVolumeChange, EventHandler::From(this, kVolumeKey, {}));
}

void AudioActionBase::Awake() {
    OnAwake();
    // The hub's handle holds the action: it lives while registered, as a running sound should.
    std::shared_ptr<AudioActionBase> self = shared_from_this();
    s_UpdateId = UpdateManager::AddHandle(UpdateHandle::From(this, "AudioActionBase.OnUpdate", [self] { self->Tick(); }));
    // The volume listener holds only a weak reference, so it does not keep the action alive; a
    // message that comes too late finds nothing to lock.
    const std::weak_ptr<AudioActionBase> weak = self;
    const auto handler = EventHandler::From(this, kVolumeKey, [weak](const ObjectArray* args) {
        if (auto a = weak.lock()) a->OnVolumeMessage(args);
    });
    // Removing first avoids a second registration if Awake runs again.
    MsgDispatcher::RemoveEventListener(GlobalEventType::GlobalVolumeChange, handler);
    MsgDispatcher::AddEventListener(GlobalEventType::GlobalVolumeChange, handler);
    m_subscribed = true;
}

void AudioActionBase::Tick() {
    if (m_disposed) return;
    // m_hadSource tells a source that was lost from one that is still loading, when the reference
    // is also empty.
    if (m_hadSource && !s_audioSource) {
        // The source went with an object destroyed from outside: the sound is over.
        OnEndCall();
        Dispose();
        return;
    }
    OnUpdate();
}

void AudioActionBase::Play() { PlayTask(shared_from_this()).Forget(); }

// A static coroutine taking the shared pointer by value: its frame owns the action, which
// therefore outlives the wait for OnPlay even if everyone else lets go.
engine::Task<> AudioActionBase::PlayTask(std::shared_ptr<AudioActionBase> self) {
    if (self->m_disposed) co_return;
    self->s_AudioConfig = AudioManager::Instance()->GetAudioData(self->s_AudioId);
    if (!self->s_AudioConfig || !self->s_AudioRoot) {
        // Without a row or a root the end callback fires with no start callback before it.
        self->OnEndCall();
        self->Dispose();
        co_return;
    }
    self->s_Vol = RowVolume(*self->s_AudioConfig);
    self->s_VoiceType = self->s_AudioConfig->VoiceType;
    engine::AudioSource* source = co_await self->OnPlay(self->s_AudioConfig);
    if (self->m_disposed) {
        // Ended while loading: what the load brought must not stay.
        if (source) AudioResUtil::DestroyAudioSource(source);
        co_return;
    }
    self->s_audioSource = source;
    if (source) {
        // Set together with the source before the start callback, so code called from there
        // already sees the sound as running.
        self->m_hadSource = true;
        self->OnStartCall();
    } else {
        self->OnEndCall();
        self->Dispose();
    }
}

void AudioActionBase::Pause(bool pause) {
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    if (pause) source->Pause();
    else source->UnPause();
    OnPause(pause);
}

bool AudioActionBase::IsPlaying() const {
    engine::AudioSource* source = GetAudioSource();
    return source && source->IsPlaying();
}

void AudioActionBase::Mute(bool mute) {
    if (engine::AudioSource* source = GetAudioSource()) source->SetMute(mute);
}

void AudioActionBase::Stop() {
    if (!m_disposed) OnStop();
}

void AudioActionBase::Dispose() {
    if (m_disposed) return;
    // Set before anything is released, so a nested or repeated Dispose returns at once.
    m_disposed = true;
    if (s_UpdateId != 0) {
        UpdateManager::RemoveHandleById(s_UpdateId);
        s_UpdateId = 0;
    }
    if (m_subscribed) {
        MsgDispatcher::RemoveEventListener(GlobalEventType::GlobalVolumeChange, EventHandler::From(this, kVolumeKey, {}));
        m_subscribed = false;
    }
    // Runs while s_AudioConfig is still held, so the subclass can use the row during its cleanup.
    // The clip is unloaded afterwards, and only if a row was found.
    OnDispose();
    if (s_AudioConfig) {
        AudioResUtil::UnLoadAudioClip(s_AudioConfig->ResPath);
        s_AudioConfig.reset();
    }
}

void AudioActionBase::OnStartCall() {
    if (s_StartCall) s_StartCall(s_AudioGuid);
}

void AudioActionBase::OnEndCall() {
    if (s_EndCall) s_EndCall(s_AudioGuid);
}

float AudioActionBase::GetSettingVolume() const {
    switch (s_VoiceType) {
    case VoiceType::Sound: return GlobalData::SoundGameVolume();
    case VoiceType::Music: return GlobalData::MusicGameVolume();
    }
    // Reached only by a value outside the two listed kinds; it leaves the volume unscaled.
    return 1.0f;
}

void AudioActionBase::RefreshAudioVolume(VoiceType voiceType, float volume) {
    if (voiceType != s_VoiceType) return;
    // The row's own volume is scaled by the setting: 0.5 at a setting of 0.8 plays at 0.4. With no
    // source yet, nothing is applied or stored here.
    if (engine::AudioSource* source = GetAudioSource()) source->SetVolume(s_Vol * volume);
}

void AudioActionBase::OnVolumeMessage(const ObjectArray* args) {
    // Expects the voice kind first, as a VoiceType or a number, and the volume second. Messages
    // that are too short or of other types are ignored.
    if (!args || args->size() < 2 || m_disposed) return;
    int kind = 0;
    float volume = 0.0f;
    if (auto* v = (*args)[0].As<VoiceType>()) kind = static_cast<int>(*v);
    else if (!Number((*args)[0], kind)) return;
    if (!Number((*args)[1], volume)) return;
    RefreshAudioVolume(static_cast<VoiceType>(kind), volume);
}

// Only configures the source; it neither starts it nor stores it in s_audioSource, which PlayTask
// does with what OnPlay returns. Gives null when no source could be created.
engine::AudioSource* AudioActionBase::MakeSource(const std::string& name, const AudioData& row, engine::AudioClip* clip,
                                                 bool loop, float volume) {
    engine::AudioSource* source = AudioResUtil::CreateAudioSource(s_AudioRoot.Get(), name);
    if (!source) return nullptr;
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(row.Atype == 1 ? 0.0f : 1.0f);
    if (row.Atype == 2) source->SetDopplerLevel(0.0f);
    source->SetClip(clip);
    source->SetTime(static_cast<float>(row.StartTime));
    source->SetLoop(loop);
    source->SetVolume(volume);
    return source;
}

void AudioActionBase::DestroySource() {
    AudioResUtil::DestroyAudioSource(s_audioSource.Get());
    // m_hadSource stays true, so if the action is not disposed, the next Tick takes the sound as
    // ended.
    s_audioSource.Reset();
}

} // namespace GameFramework
