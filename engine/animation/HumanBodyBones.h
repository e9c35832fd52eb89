#pragma once

namespace engine {

/// Bones of a humanoid body an animator can answer.
enum class HumanBodyBones { Hips, Spine, Chest, Neck, Head, LeftHand, RightHand, LastBone };

} // namespace engine
