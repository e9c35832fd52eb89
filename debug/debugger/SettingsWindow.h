#pragma once

#include "debug/debugger/ScrollableDebuggerWindowBase.h"

namespace CommonGameModule::Debugger {

/// The page "Other/Settings": resizes and rescales the overlay and keeps its icon position,
/// window rect and scale in stored preferences.
class SettingsWindow : public ScrollableDebuggerWindowBase {
public:
    void Initialize(const GameFramework::ObjectArray& args) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

protected:
    void OnDrawScrollableWindow() override;

private:
    float m_LastIconX = 0, m_LastIconY = 0;
    float m_LastWindowX = 0, m_LastWindowY = 0;
    float m_LastWindowWidth = 0, m_LastWindowHeight = 0;
    float m_LastWindowScale = 0;
    float m_ElementHeight = 40;
};

} // namespace CommonGameModule::Debugger
