/*
 * Describes the curve records and the animation players to the type registry, pairing a text name
 * with a pointer to each registered member. The names are separate from the C++ identifiers, so
 * renaming a member leaves its registered name as it was.
 */
#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Animator declares this function a friend, which lets it name private members such as m_speed;
// the same registration in another function would not compile without that access.
void RegisterAnimationTypes() {
    auto& r = TypeRegistry::Instance();
    // Curves (content values of components)
    r.Register<Keyframe>()
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
    r.Register<AnimationCurve>().Field("keys", &AnimationCurve::keys);
    // Like the curve records, this one names no base; the two players below name Behaviour.
    r.Register<AnimationClipEntry>()
        .Field("name", &AnimationClipEntry::name)
        .Field("length", &AnimationClipEntry::length)
        .Field("loop", &AnimationClipEntry::loop);
    // Players
    r.Register<Animator>()
        .Base<Behaviour>()
        .Field("speed", &Animator::m_speed)
        .Field("isHuman", &Animator::m_isHuman)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Field("hipsBone", &Animator::m_hipsBone)
        .Field("spineBone", &Animator::m_spineBone)
        .Field("chestBone", &Animator::m_chestBone)
        .Field("neckBone", &Animator::m_neckBone)
        .Field("headBone", &Animator::m_headBone)
        .Field("leftHandBone", &Animator::m_leftHandBone)
        .Field("rightHandBone", &Animator::m_rightHandBone);
    r.Register<Animation>().Base<Behaviour>().Field("unscaledTime", &Animation::unscaledTime).Field("clips", &Animation::clips);
}

} // namespace engine
