#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct TypeInfo;
}

namespace GameFramework::Utility {

/// A code module: the registered types of one namespace and of the namespaces inside it, in
/// registration order. It stands in for the catalogue of classes an assembly holds.
struct CodeModule {
    std::string name;                           ///< the namespace, e.g. "Proj_ylm"
    std::vector<const engine::TypeInfo*> types; ///< owned by the type registry
};

/// Looks up code modules by name and keeps each one once found. Main thread.
class AssemblyUtility {
public:
    AssemblyUtility() = delete;

    /// Namespace of the game's own classes.
    static inline std::string GameAssemblyName = "Proj_ylm";

    /// The module of that name, built on first request and then served from the cache. Throws
    /// GameFrameworkException when no registered type belongs to it.
    static std::shared_ptr<const CodeModule> LoadAssembly(std::string_view name);
    /// The game's module through LoadAssembly; null, with an error on the engine console,
    /// when it cannot be loaded.
    static std::shared_ptr<const CodeModule> LoadGameAssembly();
    /// Forgets every cached module (tests, types registered later).
    static void ClearCache();
};

} // namespace GameFramework::Utility
