#pragma once

#include <string>

namespace GameFramework {

/// A localised UI element: shows what its language key names and refreshes its content when
/// the language changes.
class IUILang {
public:
    virtual ~IUILang() = default;
    virtual const std::string& GetKey() const = 0;
    /// Changes the key and shows what it names.
    virtual void SetKey(const std::string& key) = 0;
    virtual std::string GetValue() const = 0;
    virtual void SetValue(const std::string& value) = 0;
    virtual void Refresh() = 0;
};

} // namespace GameFramework
