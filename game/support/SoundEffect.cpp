/*
 * Lists live sound effects through their constructors and destructors, and answers empty or zero
 * when a source or clip is missing.
 */
#include "game/support/SoundEffect.h"

#include <algorithm>

namespace Audio {

namespace {
// Built on first call, so it exists before any effect registers.
std::vector<SoundEffect*>& Registry() {
    static std::vector<SoundEffect*> all;
    return all;
}
} // namespace

SoundEffect::SoundEffect() { Registry().push_back(this); }
SoundEffect::~SoundEffect() { std::erase(Registry(), this); }

// Creating or destroying an effect while iterating this list invalidates the iterators.
const std::vector<SoundEffect*>& SoundEffect::All() { return Registry(); }

std::string SoundEffect::Name() const {
    const engine::AudioSource* s = Source();
    return s && s->GetClip() ? s->GetClip()->GetName() : std::string();
}

float SoundEffect::Length() const {
    const engine::AudioSource* s = Source();
    return s && s->GetClip() ? s->GetClip()->length : 0.0f;
}

float SoundEffect::PlaybackPosition() const {
    const engine::AudioSource* s = Source();
    return s ? s->GetTime() : 0.0f;
}

} // namespace Audio
