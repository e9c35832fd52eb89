#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpareVector.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

namespace {

struct State {
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    std::shared_ptr<AudioSink> sink;
    double carry = 0.0;
    std::vector<float> buffer;
};

State& S() {
    static State state;
    return state;
}

// Every player renders its frame's real length after its render hooks.
[[maybe_unused]] const bool g_joinsFrame = (FrameSystems::Installed().renderAudio = &AudioSystem::RenderFrame, true);

struct Placement {
    Vector3 position;
    Vector3 right = Vector3::Right();
};

Placement ListenerPlacement() {
    if (AudioListener* l = AudioSystem::CurrentListener()) {
        Transform* t = l->GetTransform();
        return {t->GetPosition(), t->Right()};
    }
    return {};
}

/// Gain of a spatial source at `distance` from the listener.
float Attenuation(const AudioSource& s, float distance) {
    const float minD = std::max(s.GetMinDistance(), 1e-4f);
    const float maxD = std::max(s.GetMaxDistance(), minD);
    if (s.GetRolloffMode() == AudioRolloffMode::Linear) {
        if (maxD <= minD) return distance <= minD ? 1.0f : 0.0f;
        return std::clamp(1.0f - (distance - minD) / (maxD - minD), 0.0f, 1.0f);
    }
    const float d = std::clamp(distance, minD, maxD);
    return minD / d;
}

/// `pos` after `n` additions of `step` > 0, one at a time, as doubles round them. Inside one
/// binade every sum is a whole number of the binade's ulp, so each addition adds the same
/// rounded step: those run as one multiplication; the additions that leave a binade (or meet a
/// tie, or start below the normal range) run one by one.
double AddRepeatedly(double pos, double step, long n) {
    constexpr double kTop = 9007199254740992.0;  // 2^53
    while (n > 0) {
        if (!(pos >= DBL_MIN)) {
            pos += step;
            --n;
            continue;
        }
        int exp = 0;
        std::frexp(pos, &exp);  // pos in [2^(exp-1), 2^exp)
        const double units = std::ldexp(pos, 53 - exp);    // whole, in [2^52, 2^53)
        const double steps = std::ldexp(step, 53 - exp);   // the step in ulps
        const double whole = std::floor(steps);
        const double rest = steps - whole;
        if (rest == 0.5 || !std::isfinite(steps) || steps >= kTop) {
            pos += step;
            --n;
            continue;
        }
        const double d = rest > 0.5 ? whole + 1.0 : whole;  // each addition's rounded step, ulps
        if (d == 0.0) return pos;
        const double room = std::floor((kTop - 1.0 - units) / d);  // additions that stay in the binade
        long k = static_cast<long>(std::min(room, static_cast<double>(n)));
        while (k > 0 && units + static_cast<double>(k) * d > kTop - 1.0) --k;  // the division may round up
        if (k <= 0) {
            pos += step;
            --n;
            continue;
        }
        pos = std::ldexp(units + static_cast<double>(k) * d, exp - 53);
        n -= k;
    }
    return pos;
}

/// Moves a source that nobody hears `frames` steps on at once when it stays inside its clip:
/// the position lands where adding the step frame by frame would. Answers false otherwise.
bool SilentAdvance(double& pos, double step, int frames, double total) {
    if (!(step > 0.0) || !(pos >= 0.0) || frames <= 0) return false;
    const double end = AddRepeatedly(pos, step, frames);
    if (!(end < total)) return false;
    pos = end;
    return true;
}

/// Adds one source's share of `frames` output frames to `out` and advances it; with no `out`,
/// only advances it as mixing would.
void MixSource(AudioSource& s, const Placement& ear, std::span<float> out, int frames) {
    const bool heard = !out.empty();
    AudioClip* clip = s.GetClip();
    const double total = s.ClipFrames();
    if (!clip || total <= 0.0) {
        s.Stop();
        return;
    }
    float gain = !heard || s.GetMute() ? 0.0f : s.GetVolume();
    if (const auto& group = s.GetOutputAudioMixerGroup(); heard && group) gain *= group->Gain();
    float pan = s.GetPanStereo();
    if (const float blend = s.GetSpatialBlend(); heard && blend > 0.0f) {
        const Vector3 toSource = s.GetTransform()->GetPosition() - ear.position;
        const float distance = toSource.Magnitude();
        const float pan3d = distance > 1e-5f ? std::clamp(Vector3::Dot(toSource / distance, ear.right), -1.0f, 1.0f) : 0.0f;
        gain *= (1.0f - blend) + blend * Attenuation(s, distance);
        pan = (1.0f - blend) * pan + blend * pan3d;
    }
    const float left = gain * std::min(1.0f, 1.0f - pan);
    const float right = gain * std::min(1.0f, 1.0f + pan);

    const double step = static_cast<double>(s.GetPitch()) * clip->frequency / AudioSystem::OutputRate;
    const int channels = clip->channels;
    const float* data = clip->samples.data();
    const bool hasSamples = !clip->samples.empty();
    const auto last = static_cast<std::size_t>(total) - 1;
    double pos = s.GetPositionFrames();
    if (!heard && SilentAdvance(pos, step, frames, total)) {
        s.SetPositionFrames(pos);
        return;
    }
    for (int i = 0; i < frames; ++i) {
        if (pos >= total || pos < 0.0) {
            if (!s.GetLoop() || step == 0.0) {
                s.Stop();
                return;
            }
            pos = std::fmod(pos, total);
            if (pos < 0.0) pos += total;
        }
        if (hasSamples && gain > 0.0f) {
            const auto i0 = static_cast<std::size_t>(pos);
            const std::size_t i1 = i0 < last ? i0 + 1 : (s.GetLoop() ? 0 : last);
            const float frac = static_cast<float>(pos - static_cast<double>(i0));
            const float* a = data + i0 * static_cast<std::size_t>(channels);
            const float* b = data + i1 * static_cast<std::size_t>(channels);
            const float l = a[0] + (b[0] - a[0]) * frac;
            const float r = channels > 1 ? a[1] + (b[1] - a[1]) * frac : l;
            out[2 * static_cast<std::size_t>(i)] += l * left;
            out[2 * static_cast<std::size_t>(i) + 1] += r * right;
        }
        pos += step;
    }
    if (pos >= total || pos < 0.0) {
        if (!s.GetLoop() || step == 0.0) {
            s.Stop();
            return;
        }
        pos = std::fmod(pos, total);
        if (pos < 0.0) pos += total;
    }
    s.SetPositionFrames(pos);
}

} // namespace

void AudioSystem::SetSink(std::shared_ptr<AudioSink> sink) { S().sink = std::move(sink); }

const std::shared_ptr<AudioSink>& AudioSystem::GetSink() { return S().sink; }

void AudioSystem::Register(AudioSource* source) { S().sources.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(S().sources, source); }

void AudioSystem::Register(AudioListener* listener) { S().listeners.push_back(listener); }

void AudioSystem::Unregister(AudioListener* listener) { std::erase(S().listeners, listener); }

AudioListener* AudioSystem::CurrentListener() {
    for (AudioListener* l : S().listeners)
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

int AudioSystem::PlayingCount() {
    return static_cast<int>(std::count_if(S().sources.begin(), S().sources.end(), [](AudioSource* s) { return s->IsPlaying(); }));
}

void AudioSystem::ResetClock() { S().carry = 0.0; }

void AudioSystem::Mix(std::span<float> out, int frames) {
    std::fill(out.begin(), out.end(), 0.0f);
    frames = std::min<int>(frames, static_cast<int>(out.size() / 2));
    if (frames <= 0) return;
    const Placement ear = ListenerPlacement();
    // A copy: a source may be destroyed by nothing here, but the list must not move under us.
    SpareVector<AudioSource*> sources(S().sources);
    for (AudioSource* s : *sources)
        if (s->IsPlaying()) MixSource(*s, ear, out, frames);
}

void AudioSystem::RenderFrame(float realSeconds) {
    State& st = S();
    st.carry += std::max(0.0f, realSeconds) * OutputRate;
    const int frames = static_cast<int>(st.carry);
    st.carry -= frames;
    if (frames <= 0) return;
    if (!st.sink) {
        // Nothing listens: the playing sources only move on, as mixing would move them; with
        // none playing the frame costs nothing more.
        if (std::none_of(st.sources.begin(), st.sources.end(), [](AudioSource* s) { return s->IsPlaying(); })) return;
        SpareVector<AudioSource*> sources(st.sources);
        for (AudioSource* s : *sources)
            if (s->IsPlaying()) MixSource(*s, Placement{}, {}, frames);
        return;
    }
    st.buffer.resize(2 * static_cast<std::size_t>(frames));
    Mix(st.buffer, frames);
    st.sink->Write(st.buffer, OutputRate);
}

} // namespace engine
