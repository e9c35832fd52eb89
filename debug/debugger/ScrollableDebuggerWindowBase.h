#pragma once

#include "debug/debugger/IDebuggerWindow.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace CommonGameModule::Debugger {

/// A debugger page whose content is drawn inside a vertical scroll view.
class ScrollableDebuggerWindowBase : public GameFramework::Debugger::IDebuggerWindow {
public:
    static constexpr float TitleWidth = 240;

    void OnDraw() override;
    void Initialize(const GameFramework::ObjectArray&) override {}
    void Shutdown() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnUpdate(float, float) override {}

    /// One row: `title` 240 wide, `content` in the rest.
    static void DrawItem(const std::string& title, const std::string& content);
    /// A byte count as "N Bytes", "x.xx KB", ... "x.xx EB" (units switch at each power of 1024).
    static std::string GetByteLengthString(std::int64_t byteLength);

protected:
    virtual void OnDrawScrollableWindow() = 0;

    engine::Vector2 m_ScrollPosition;
};

} // namespace CommonGameModule::Debugger
