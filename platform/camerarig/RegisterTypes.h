#pragma once

namespace platform::camerarig {

/// Registers the virtual camera and the brain (called by the game's type registration).
void RegisterTypes();

} // namespace platform::camerarig
