#pragma once

#include <memory>

namespace GameFramework {

/// The built-in resource collection (data asset "ResourceCollection"). Stand-in until the
/// built-in resource folder exists: there is none to load.
class ResourceCollection {
public:
    /// The collection from the built-in resources, or null when the app ships none.
    static std::shared_ptr<ResourceCollection> LoadBuiltIn() { return nullptr; }
    /// Compares the collection's domain group with the platform's and reports a mismatch.
    void CheckDomainGroup() {}
};

} // namespace GameFramework
