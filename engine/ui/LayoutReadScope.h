#pragma once

namespace engine {

/// While one lives on this thread, rectangles are computed and laid out once each: for passes
/// that read many rectangles of one unchanging UI (a pointer's raycast against every graphic)
/// and change no layout value themselves. Scopes nest; the outermost one forgets what it kept.
class LayoutReadScope {
public:
    LayoutReadScope();
    ~LayoutReadScope();
    LayoutReadScope(const LayoutReadScope&) = delete;
    LayoutReadScope& operator=(const LayoutReadScope&) = delete;
};

} // namespace engine
