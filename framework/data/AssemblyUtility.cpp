/*
 * Builds modules by filtering the type registry on namespace and keeps each successful one in a
 * process-wide cache. A cached module is a snapshot: types registered after its first load show up
 * only after ClearCache.
 */
#include "framework/data/AssemblyUtility.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "framework/kernel/GameFrameworkException.h"

#include <exception>
#include <functional>
#include <map>

namespace GameFramework::Utility {

namespace {
std::map<std::string, std::shared_ptr<const CodeModule>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const CodeModule>, std::less<>> cache;
    return cache;
}

// Matches whole namespace parts: "Proj_ylm" takes in "Proj_ylm" and "Proj_ylm.UI" but not
// "Proj_ylm2", because a dot must follow the prefix.
bool BelongsTo(const engine::TypeInfo& type, std::string_view module) {
    const std::string_view ns = type.namespaceName;
    return ns == module || (ns.size() > module.size() && ns.starts_with(module) && ns[module.size()] == '.');
}
} // namespace

std::shared_ptr<const CodeModule> AssemblyUtility::LoadAssembly(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto module = std::make_shared<CodeModule>();
    module->name = std::string(name);
    if (!name.empty())
        for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All())
            if (BelongsTo(*type, name)) module->types.push_back(type);
    // The throw comes before the cache is filled, so a failed name is searched for again on the
    // next call. An empty name ends here too.
    if (module->types.empty())
        throw GameFrameworkException("Could not load code module '" + std::string(name) + "': no registered type belongs to it.");
    cache.emplace(module->name, module);
    return module;
}

std::shared_ptr<const CodeModule> AssemblyUtility::LoadGameAssembly() {
    try {
        return LoadAssembly(GameAssemblyName);
    } catch (const std::exception& e) {
        engine::Debug::LogError("加载游戏代码模块失败：" + std::string(e.what()));
        return nullptr;
    }
}

void AssemblyUtility::ClearCache() { Cache().clear(); }

} // namespace GameFramework::Utility
