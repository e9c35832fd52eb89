#pragma once

namespace GameFramework {

/// A localised UI element: refreshes its content when the language changes.
class IUILang {
public:
    virtual ~IUILang() = default;
    virtual void Refresh() = 0;
};

} // namespace GameFramework
