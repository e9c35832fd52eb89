#pragma once

namespace GameFramework {
/// Registers the types of this folder (idempotent).
void RegisterEffectsAudioTypes();
} // namespace GameFramework
