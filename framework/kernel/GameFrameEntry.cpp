/*
 * Keeps the framework's modules in one list, highest priority first, and creates, finds, drives
 * and shuts them down by type name or as a whole. Look-ups go through a memo keyed by the name's
 * address, whose entries hold only while the module counter and the registry generation stay the
 * same; code that changes the list must therefore raise the counter. Start has to run before
 * Update and LateUpdate do anything, and shutting everything down closes that gate again.
 */
#include "framework/kernel/GameFrameEntry.h"

#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/TypeRegistryGeneration.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/RunServices.h"

#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace GameFramework {

namespace {
constexpr std::string_view kFrameworkPrefix = "GameFramework.";

std::string ShortName(const GameFrameModule& m) { return std::string(engine::ShortTypeName(m.GetTypeName())); }

void WarnNotInitialised(const GameFrameModule& m) {
    engine::Debug::LogWarning(ShortName(m) + "模块没有初始化，不进行Shutdown操作");
}

/// Counts changes of the module lists: insertions, removals, hosts made.
std::uint64_t g_moduleChanges = 0;

/// The module found for one type name, kept while no module was added or removed, no host was
/// made and no type was dropped from the registry (then the name is checked again).
struct Found {
    // Names arrive as views, so one address can stand for a longer or a shorter name; the length
    // tells them apart.
    std::size_t length = 0;
    GameFrameModule* module = nullptr;
    std::uint64_t modules = 0;  ///< g_moduleChanges when kept
    std::uint64_t types = 0;    ///< the registry's generation when kept
};

/// Answers by the address of the name: the look-ups pass each class's own constant name.
std::unordered_map<const char*, Found>& FoundByName() {
    static std::unordered_map<const char*, Found> found;
    return found;
}

// Has three outcomes: null means nothing valid is kept, a pointer to null means the module is
// known to be absent, and otherwise it points to the module.
GameFrameModule* const* Recall(std::string_view fullName) {
    auto& found = FoundByName();
    auto it = found.find(fullName.data());
    if (it == found.end() || it->second.length != fullName.size() || it->second.modules != g_moduleChanges ||
        it->second.types != engine::TypeRegistryGeneration())
        return nullptr;
    return &it->second.module;
}

// Stamps the entry with the current counters, so it has to follow any change to the list; called
// before one, the entry would already be stale.
void Remember(std::string_view fullName, GameFrameModule* module) {
    FoundByName()[fullName.data()] = {fullName.size(), module, g_moduleChanges, engine::TypeRegistryGeneration()};
}
} // namespace

// ---- Modules -------------------------------------------------------------------------------

GameFrameEntry::ModuleHost& GameFrameEntry::Host() {
    return *RunServices::Of<ModuleHost>([] {
        ++g_moduleChanges;
        return new ModuleHost();
    });
}

// Gives the name that is compared with each module's GetTypeName. Throws for a name outside the
// framework prefix and for a type the registry does not know, so callers see an error rather than
// a silent miss.
std::string GameFrameEntry::GetModuleType(std::string_view fullName) {
    if (!fullName.starts_with(kFrameworkPrefix))
        throw std::runtime_error("You must get a Game Framework module, but '" + std::string(fullName) + "' is not.");
    std::string name = std::string(engine::TypeNamespace(fullName)) + "." + std::string(engine::ShortTypeName(fullName));
    if (!engine::TypeRegistry::Instance().Find(name))
        throw std::runtime_error("Can not find Game Framework module type '" + name + "'.");
    return name;
}

GameFrameModule* GameFrameEntry::FindModule(std::string_view fullName) {
    ModuleHost& host = Host();  // first: a new host changes what was found
    if (GameFrameModule* const* known = Recall(fullName)) return *known;
    const std::string typeName = GetModuleType(fullName);
    GameFrameModule* found = nullptr;
    for (auto& m : host.modules)
        if (m->GetTypeName() == typeName) {
            found = m.get();
            break;
        }
    // A miss is kept as well, which spares repeated queries for an absent module the walk;
    // creating a module raises the counter and voids it.
    Remember(fullName, found);
    return found;
}

GameFrameModule* GameFrameEntry::FindOrCreateModule(std::string_view fullName) {
    ModuleHost& host = Host();
    // A remembered null, left by FindModule, does not count as an answer here, since the module
    // must then be created.
    if (GameFrameModule* const* known = Recall(fullName); known && *known) return *known;
    const std::string typeName = GetModuleType(fullName);
    for (auto it = host.modules.rbegin(); it != host.modules.rend(); ++it)
        if ((*it)->GetTypeName() == typeName) {
            Remember(fullName, it->get());
            return it->get();
        }

    std::unique_ptr<GameFrameModule> module;
    // An exception during creation ends in the same error as a null result; its own message is not
    // passed on.
    try {
        module = engine::TypeRegistry::Instance().CreateAs<GameFrameModule>(typeName);
    } catch (...) {
        module.reset();
    }
    if (!module) throw std::runtime_error("Can not create module '" + typeName + "'.");
    CLog::FrameworkLog("创建模块===" + std::string(engine::ShortTypeName(typeName)));

    GameFrameModule* raw = module.get();
    // The place is sought after construction, as the constructor may have added modules itself.
    // Equal priorities keep creation order: a new 5 put into 10, 5, 5, 1 goes between the second 5
    // and the 1.
    auto pos = Host().modules.begin();
    while (pos != Host().modules.end() && (*pos)->Priority() >= raw->Priority()) ++pos;
    Host().modules.insert(pos, std::move(module));
    ++g_moduleChanges;
    return raw;
}

void GameFrameEntry::ShutdownModuleByName(std::string_view fullName) {
    const std::string typeName = GetModuleType(fullName);
    for (auto it = Host().modules.begin(); it != Host().modules.end(); ++it) {
        if ((*it)->GetTypeName() != typeName) continue;
        // Taken out of the list before its Shutdown, so look-ups made from that hook no longer
        // find it, while this local keeps it alive until the hook returns. The erased iterator is
        // not used again because the loop returns.
        std::unique_ptr<GameFrameModule> module = std::move(*it);
        Host().modules.erase(it);
        ++g_moduleChanges;
        if (module->isInit) module->Shutdown();
        else WarnNotInitialised(*module);
        return;
    }
}

// A snapshot in list order that stays walkable when modules are added; the pointers do not own
// their modules.
std::deque<GameFrameModule*> GameFrameEntry::GetAllModule() {
    std::deque<GameFrameModule*> all;
    for (auto& m : Host().modules) all.push_back(m.get());
    return all;
}

void GameFrameEntry::Initialize(GameFrameModule* module, std::function<void()> callback, const ObjectArray& args) {
    if (!module) return;
    // Stored before Init because a module may finish inside that call, as FsmManager does.
    module->initCallback = std::move(callback);
    module->Init(args);
}

// ---- Frame drive ---------------------------------------------------------------------------

void GameFrameEntry::Start() {
    engine::Culture::SetCurrent("en-US");
    for (auto& m : GetAllModule()) m->Start();
    Host().started = true;
}

void GameFrameEntry::Update(float elapseSeconds, float realElapseSeconds) {
    ModuleHost& host = Host();
    if (!host.started) return;
    // A module's Update may create modules; std::list keeps the walk valid.
    for (auto it = host.modules.begin(); it != host.modules.end(); ++it) (*it)->Update(elapseSeconds, realElapseSeconds);
}

void GameFrameEntry::LateUpdate() {
    ModuleHost& host = Host();
    if (!host.started) return;
    for (auto it = host.modules.begin(); it != host.modules.end(); ++it) (*it)->LateUpdate();
}

void GameFrameEntry::ShutdownAllModules() {
    // Runs from lowest to highest priority. Modules stay listed until the loop is over, so one
    // shutting down can still reach the others.
    for (auto it = Host().modules.rbegin(); it != Host().modules.rend(); ++it) {
        if ((*it)->isInit) (*it)->Shutdown();
        else WarnNotInitialised(**it);
    }
    Host().modules.clear();
    // Without this the memo could hand out pointers to the modules just destroyed.
    ++g_moduleChanges;
    // Modules created after a restart must wait for Start again.
    Host().started = false;
}

// ---- Pause ---------------------------------------------------------------------------------

void GameFrameEntry::SetPauseArbiter(std::function<void(bool)> requestPause, std::function<bool()> isPaused) {
    Host().pauseRequest = std::move(requestPause);
    Host().pauseQuery = std::move(isPaused);
}

void GameFrameEntry::PauseGame(bool pause, bool changeTimeScale) {
    // Resuming sets the scale to 1, not to its value before the pause. The scale changes even when
    // no arbiter is set; only the request below depends on one.
    if (changeTimeScale) engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    if (Host().pauseRequest) Host().pauseRequest(pause);
}

// Without a query function the game counts as not paused, whatever the time scale is.
bool GameFrameEntry::IsPauseGame() { return Host().pauseQuery && Host().pauseQuery(); }

} // namespace GameFramework
