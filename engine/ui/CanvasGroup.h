#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;
void RegisterEngineTypes();

/// Alpha, interaction and hit-test switches for an object and everything under it.
class CanvasGroup : public Behaviour {
    ENGINE_TYPE("engine.CanvasGroup")

public:
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    bool GetBlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_blocksRaycasts = on; }
    bool GetIgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_ignoreParentGroups = on; }

    /// Product of the alphas of the enabled groups on `obj` and above (up to one that ignores
    /// its parents).
    static float EffectiveAlpha(const GameObject& obj);
    /// False when an enabled group on `obj` or above turns hit tests off.
    static bool BlocksRaycasts(const GameObject& obj);
    /// False when an enabled group on `obj` or above turns interaction off.
    static bool AllowsInteraction(const GameObject& obj);

private:
    friend void RegisterUiTypes();
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
