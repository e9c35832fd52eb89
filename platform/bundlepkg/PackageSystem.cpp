/*
 * Keeps one process-wide table of packages and drives their work from a hook in the current
 * player's frame. Initialize has to run before CreatePackage. Each frame the hook calls Update,
 * which turns the time budget into one deadline and passes it to the packages. Destroy, called
 * directly or by the player's shutdown hook, empties the table and shuts the packages down. All of
 * this shares the state behind State(), without locks.
 */
#include "platform/bundlepkg/PackageSystem.h"

#include "engine/player/Player.h"

#include <chrono>
#include <limits>
#include <map>
#include <stdexcept>

namespace platform::bundlepkg {

namespace {
struct SystemState {
    bool initialized = false;
    engine::Player* player = nullptr;
    int hookId = -1;
    int generation = 0;  ///< tells a stale player's shutdown hook apart from the current one
    std::int64_t budgetMilliseconds = 30;
    std::map<std::string, std::shared_ptr<AssetPackage>> packages;
    std::shared_ptr<AssetPackage> defaultPackage;
};

SystemState& State() {
    static SystemState state;
    return state;
}

std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

void PackageSystem::Initialize() {
    SystemState& s = State();
    engine::Player* player = engine::Player::Current();
    if (!player) throw std::logic_error("PackageSystem::Initialize needs a running player");
    if (s.initialized && s.player == player) return;
    if (s.player) s.player->RemoveFrameHook(s.hookId);
    s.initialized = true;
    s.player = player;
    // Example: player A registers with 1, then a move to player B makes it 2. When A shuts down
    // later, its hook compares 1 with 2 and leaves B's packages alone. Destroy raises the number
    // as well, which disarms hooks registered before it.
    const int generation = ++s.generation;
    s.hookId = player->AddFrameHook(engine::FramePhase::Animation, [] { PackageSystem::Update(); });
    player->AddShutdownHook([generation] {
        SystemState& st = State();
        if (st.generation != generation) return;
        st.player = nullptr;  // its hooks go with it
        Destroy();
    });
}

bool PackageSystem::IsInitialized() { return State().initialized; }

void PackageSystem::Destroy() {
    SystemState& s = State();
    if (s.player) s.player->RemoveFrameHook(s.hookId);
    s.player = nullptr;
    s.hookId = -1;
    ++s.generation;
    s.initialized = false;
    // The table is emptied before the shutdown calls, so code they reach sees an uninitialized
    // system with no packages. The local map keeps the packages alive meanwhile.
    auto packages = std::move(s.packages);
    s.packages.clear();
    s.defaultPackage.reset();
    for (auto& [name, package] : packages) package->Shutdown();
}

void PackageSystem::SetOperationBudget(std::int64_t milliseconds) {
    if (milliseconds < 0) throw std::invalid_argument("the operation budget cannot be negative");
    State().budgetMilliseconds = milliseconds;
}

std::int64_t PackageSystem::GetOperationBudget() { return State().budgetMilliseconds; }

std::shared_ptr<AssetPackage> PackageSystem::CreatePackage(const std::string& packageName) {
    SystemState& s = State();
    if (!s.initialized) throw std::logic_error("the package system is not initialized");
    if (packageName.empty()) throw std::invalid_argument("a package needs a name");
    if (s.packages.contains(packageName)) throw std::logic_error("package '" + packageName + "' already exists");
    auto package = std::make_shared<AssetPackage>(packageName);
    s.packages.emplace(packageName, package);
    return package;
}

std::shared_ptr<AssetPackage> PackageSystem::GetPackage(const std::string& packageName) {
    auto& packages = State().packages;
    auto it = packages.find(packageName);
    return it == packages.end() ? nullptr : it->second;
}

// The package need not be in the table, but Update steps only those that are. Null clears the
// default.
void PackageSystem::SetDefaultPackage(std::shared_ptr<AssetPackage> package) { State().defaultPackage = std::move(package); }

std::shared_ptr<AssetPackage> PackageSystem::GetDefaultPackage() { return State().defaultPackage; }

void PackageSystem::Update() {
    SystemState& s = State();
    const std::int64_t now = NowMicros();
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    // Converts to microseconds without overflow: 30 ms becomes 30000, while a budget too large to
    // add to the current time is capped so that the deadline is the largest value.
    const std::int64_t budget = s.budgetMilliseconds > (limit - now) / 1000 ? limit - now : s.budgetMilliseconds * 1000;
    const std::int64_t deadline = now + budget;
    // A package's step may create or destroy packages; step a copy.
    std::vector<std::shared_ptr<AssetPackage>> packages;
    for (const auto& [name, package] : s.packages) packages.push_back(package);
    // The deadline is shared and the order is by name, so time used by one package is gone for the
    // next. Update is still called on each after the deadline has passed.
    for (const auto& package : packages) package->Update(deadline);
}

} // namespace platform::bundlepkg
