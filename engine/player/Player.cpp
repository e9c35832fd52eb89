/*
 * Runs the world frame by frame on the thread that built the player. Step advances the clocks,
 * then takes behaviours, posts, hooks and coroutine waits through a fixed order of phases.
 * Behaviours reach the passes through SyncLive, which keeps several lists sorted by registration
 * order; a shared version counter tells a running pass that they changed. Callbacks may alter
 * these containers, so the code moves entries out, copies them or looks them up again.
 */
#include "engine/player/Player.h"

#include "engine/core/Behaviour.h"
#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SpareVector.h"
#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>

namespace engine {

Player::Player(PlayerSettings settings) : m_settings(std::move(settings)) {
    // Held to the end of the constructor, so the check for a current player and the SetCurrent
    // below act as one step against another thread building a player.
    std::lock_guard lock(CurrentMutex());
    if (FrameLoop::Current()) throw std::logic_error("only one engine::Player may exist at a time");
    m_mainThread = std::this_thread::get_id();
    Debug::SetMainThread(m_mainThread);
    std::string cwd = std::filesystem::current_path().string();
    m_app.platform = m_settings.platform;
    m_app.dataPath = m_settings.dataPath.empty() ? cwd : m_settings.dataPath;
    m_app.persistentDataPath = m_settings.persistentDataPath.empty() ? cwd + "/persistent" : m_settings.persistentDataPath;
    m_screen = m_settings.screen;
    SceneManager::InitState(m_scenes);
    SetCurrent(this);
}

// Shutdown hooks run while everything still exists, then routines, waits and scenes go. The player
// stays current until the teardown hooks are done, so code run during destruction still reaches it
// through Current. Each list is moved out first, so callbacks that touch the member don't disturb
// the loop.
Player::~Player() {
    auto hooks = std::move(m_shutdownHooks);
    for (auto& h : hooks) Guarded(h);
    // Routine frames go before the objects they may refer to.
    auto routines = std::move(m_routines);
    for (auto& r : routines) r.state->cancelled = true;
    routines.clear();
    // Suspended tasks will never resume: let go of them, so those nobody holds are freed.
    auto waits = std::move(m_waits);
    auto endOfFrameWaits = std::move(m_endOfFrameWaits);
    // A wait with a routine is skipped: its frame was destroyed with `routines`, so its handle is
    // no longer usable.
    for (auto* list : {&waits, &endOfFrameWaits})
        for (auto& e : *list)
            if (e.abandon && !e.routine) e.abandon(e.handle);
    waits.clear();
    endOfFrameWaits.clear();
    SceneManager::DestroyAll(m_scenes);
    auto teardown = std::move(m_teardownHooks);
    for (auto& h : teardown) Guarded(h);
    {
        std::lock_guard lock(CurrentMutex());
        SetCurrent(nullptr);
    }
    Debug::SetMainThread({});
}

// Only a player takes the current place (FrameLoop::SetCurrent is its friend's alone).
Player* Player::Current() { return static_cast<Player*>(FrameLoop::Current()); }

// ---- Running -------------------------------------------------------------------------------

void Player::Step() { Step(m_settings.frameSeconds); }

void Player::Step(float realSeconds) {
    if (m_inFrame) throw std::logic_error("Player::Step called from inside a frame");
    m_inFrame = true;
    // Clears the flag on each way out, exceptions too; otherwise the next Step would throw as if
    // nested.
    struct FrameEnd {
        bool& inFrame;
        ~FrameEnd() { inFrame = false; }
    } frameEnd{m_inFrame};

    AdvanceClock(realSeconds);

    // input
    Input::Advance(m_input, m_time.frameCount);
    RunHooks(FramePhase::Input);

    // fixed steps
    const float frameDelta = m_time.deltaTime;
    // Time left over carries to later frames. With steps of 0.02, both clocks at 0 and a frame of
    // 0.05, steps run at 0.02 and 0.04; the next such frame runs 0.06, 0.08 and 0.10. The small
    // tolerance keeps rounding from pushing a step that is just due into the next frame.
    while (m_time.fixedTime + m_time.fixedDeltaTime <= m_time.time + 1e-9) {
        m_time.fixedTime += m_time.fixedDeltaTime;
        m_time.deltaTime = m_time.fixedDeltaTime;
        ForEachIn(m_fixedUpdates, [](Behaviour* b) {
            // StartNewBehaviours runs after the fixed steps, so a behaviour enabled for the first
            // time since the last frame gets no FixedUpdate until the next one.
            if (b->m_started && b->IsActiveAndEnabled()) Guarded([b] { b->FixedUpdate(); });
        });
        RunHooks(FramePhase::FixedUpdate);
    }
    m_time.deltaTime = frameDelta;

    // start of new behaviours, then update
    StartNewBehaviours();
    ForEachIn(m_updates, [](Behaviour* b) {
        if (b->m_started && b->IsActiveAndEnabled()) Guarded([b] { b->Update(); });
    });

    // posts from other threads (worker results), before the routines resume: a wait sees a
    // result posted before this frame in this frame, not one frame late
    DrainPosts(true);

    // resumed routines and awaits
    ResumeWaits(false);

    // main-thread posts (and what other threads posted while the routines ran)
    DrainPosts(false);

    // animation
    const FrameSystems& systems = FrameSystems::Installed();
    if (systems.animate) systems.animate(m_time.deltaTime, m_time.unscaledDeltaTime);
    RunHooks(FramePhase::Animation);
    ForEachIn(m_lateUpdates, [](Behaviour* b) {
        if (b->m_started && b->IsActiveAndEnabled()) Guarded([b] { b->LateUpdate(); });
    });
    RunHooks(FramePhase::Render);
    // audio: the frame's real length of every playing source, into the sink
    if (systems.renderAudio) systems.renderAudio(m_time.unscaledDeltaTime);

    // end-of-frame waits
    ResumeWaits(true);

    // deferred destruction and scene loads
    ProcessDestroys();
    SceneManager::ApplyDeferredLoads(m_scenes);
    SceneManager::TickLoads(m_scenes);
}

void Player::Run(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// Asks `done` before each frame and once more at the end, so a condition that already holds runs
// no frame, and a maxFrames of 0 just answers it.
bool Player::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void Player::AdvanceClock(float realSeconds) {
    realSeconds = std::max(0.0f, realSeconds);
    m_time.frameCount += 1;
    m_time.unscaledDeltaTime = realSeconds;
    m_time.realtime += realSeconds;
    m_time.unscaledTime += realSeconds;
    // The cap applies before the scale: 0.5 real seconds with a maximum of 0.1 and a scale of 2
    // gives 0.2, while the unscaled clocks advance the full 0.5.
    m_time.deltaTime = std::min(realSeconds, m_time.maximumDeltaTime) * m_time.timeScale;
    m_time.time += m_time.deltaTime;
}

void Player::RunHooks(FramePhase phase) {
    // By id: a hook may add or remove hooks, and one removed during the phase is not called.
    SpareVector<int> ids;
    for (auto& h : m_hooks)
        if (h.phase == phase) ids->push_back(h.id);
    const auto find = [this](int id) {
        return std::find_if(m_hooks.begin(), m_hooks.end(), [id](const FrameHook& h) { return h.id == id; });
    };
    for (int id : *ids) {
        auto it = find(id);
        if (it == m_hooks.end()) continue;
        // Moved out while it runs: the hook may remove itself or add hooks.
        std::function<void()> fn = std::move(it->fn);
        it->fn = nullptr;
        Guarded(fn);
        // Looked up again, because the hook may have removed itself or grown m_hooks, which can
        // leave `it` invalid; the function of a removed hook is dropped here.
        if (auto back = find(id); back != m_hooks.end()) back->fn = std::move(fn);
    }
}

template <class Fn>
void Player::ForEachLiveBehaviour(Fn&& fn) {
    ForEachIn(m_live, std::forward<Fn>(fn));
}

template <class Fn>
void Player::ForEachIn(std::vector<LiveEntry>& list, Fn&& fn) {
    // Behaviours registered during the pass wait for the next one; one that joins the list ahead
    // of the cursor is visited, one that leaves it is not.
    const std::uint64_t limit = m_nextOrder;
    std::uint64_t version = m_liveVersion;
    std::uint64_t last = 0;
    size_t i = 0;
    for (;;) {
        // The lists share one version, so a change in one of them sends the pass to the first
        // entry after the last one visited. With orders 3, 5, 8 and the cursor past 5, removing 3
        // moves 8 to index 1; the old index 2 would skip it.
        if (version != m_liveVersion) {
            version = m_liveVersion;
            i = static_cast<size_t>(std::upper_bound(list.begin(), list.end(), last,
                                                     [](std::uint64_t o, const LiveEntry& e) { return o < e.order; }) -
                                    list.begin());
        }
        if (i >= list.size() || list[i].order >= limit) break;
        const LiveEntry e = list[i++];
        last = e.order;
        if (!e.behaviour->m_destroyed) fn(e.behaviour);
    }
}

void Player::StartNewBehaviours() {
    ForEachIn(m_awaitingStart, [this](Behaviour* b) {
        if (!b->m_started && b->m_awoken && b->IsActiveAndEnabled()) {
            // Marked and taken off the list before Start runs, so a Start that disables and
            // enables its object again isn't queued twice. A behaviour that isn't awake yet stays
            // listed for a later frame.
            b->m_started = true;
            Place(m_awaitingStart, b, false);
            Guarded([b] { b->Start(); });
        }
    });
}

// ---- Threads -------------------------------------------------------------------------------

void Player::Post(std::function<void()> fn) {
    const bool fromOtherThread = !IsMainThread();
    std::lock_guard lock(m_postMutex);
    m_posts.push_back({std::move(fn), fromOtherThread});
}

// Posts are taken out under the lock and run without it, so a post can call Post without deadlock;
// what it adds waits for a later drain. With A, C from the main thread and B, D from workers
// queued as A, B, C, D, the first drain of a frame runs B, D and leaves A, C.
void Player::DrainPosts(bool fromOtherThreadsOnly) {
    std::vector<QueuedPost> posts;
    {
        std::lock_guard lock(m_postMutex);
        if (fromOtherThreadsOnly) {
            // Keeps the main thread's posts, in order, for the post phase.
            auto mainThread = std::stable_partition(m_posts.begin(), m_posts.end(), [](const QueuedPost& p) { return p.fromOtherThread; });
            posts.assign(std::make_move_iterator(m_posts.begin()), std::make_move_iterator(mainThread));
            m_posts.erase(m_posts.begin(), mainThread);
        } else {
            posts.swap(m_posts);
        }
    }
    for (auto& p : posts) Guarded(p.fn);
    Debug::DeliverPending();
}

// ---- Application events --------------------------------------------------------------------

void Player::SetFocus(bool hasFocus) {
    m_app.focused = hasFocus;
    ForEachLiveBehaviour([hasFocus](Behaviour* b) {
        if (b->m_awoken && b->IsActiveAndEnabled()) Guarded([&] { b->OnApplicationFocus(hasFocus); });
    });
}

void Player::SetPause(bool paused) {
    m_app.paused = paused;
    ForEachLiveBehaviour([paused](Behaviour* b) {
        if (b->m_awoken && b->IsActiveAndEnabled()) Guarded([&] { b->OnApplicationPause(paused); });
    });
}

// The flag goes up before the callbacks, so an OnApplicationQuit that calls Quit again returns at
// once. This doesn't stop the frames: Step doesn't look at the flag.
void Player::Quit() {
    if (m_quitSent) return;
    m_quitSent = true;
    m_app.quitRequested = true;
    ForEachLiveBehaviour([](Behaviour* b) {
        if (b->m_awoken && b->IsActiveAndEnabled()) Guarded([b] { b->OnApplicationQuit(); });
    });
}

// ---- Input and hooks -----------------------------------------------------------------------

void Player::SetInputSource(std::shared_ptr<InputSource> source) { m_input.source = std::move(source); }

int Player::AddFrameHook(FramePhase phase, std::function<void()> fn) {
    int id = m_nextHookId++;
    m_hooks.push_back({id, phase, std::move(fn)});
    return id;
}

void Player::RemoveFrameHook(int id) {
    std::erase_if(m_hooks, [id](const FrameHook& h) { return h.id == id; });
}

void Player::AddShutdownHook(std::function<void()> fn) { m_shutdownHooks.push_back(std::move(fn)); }

void Player::AddTeardownHook(std::function<void()> fn) { m_teardownHooks.push_back(std::move(fn)); }

// ---- Behaviours and destruction ------------------------------------------------------------

void Player::RegisterBehaviour(Behaviour* b) {
    b->m_playerOrder = m_nextOrder++;
    b->m_frameCallbacks = b->OverriddenFrameCallbacks();
    ++m_registered;
}

void Player::UnregisterBehaviour(Behaviour* b) {
    if (b->m_playerOrder == 0) return;
    // Must come before the order is zeroed, as Place finds the entry by its order.
    if (b->m_live) PlaceLive(b, false);
    b->m_playerOrder = 0;
    --m_registered;
}

void Player::SyncLive(Behaviour* b) {
    const bool live = b->m_playerOrder != 0 && b->IsActiveAndEnabled();
    if (live != b->m_live) PlaceLive(b, live);
}

void Player::PlaceLive(Behaviour* b, bool live) {
    Place(m_live, b, live);
    // A started behaviour isn't queued for Start when enabled again; on removal the list is tried
    // in any case, and Place does nothing if the entry isn't there.
    if (!live || !b->m_started) Place(m_awaitingStart, b, live);
    const std::uint8_t callbacks = b->m_frameCallbacks;
    if (callbacks & FrameCallbacks::FixedUpdate) Place(m_fixedUpdates, b, live);
    if (callbacks & FrameCallbacks::Update) Place(m_updates, b, live);
    if (callbacks & FrameCallbacks::LateUpdate) Place(m_lateUpdates, b, live);
    b->m_live = live;
}

void Player::Place(std::vector<LiveEntry>& list, Behaviour* b, bool in) {
    auto it = std::lower_bound(list.begin(), list.end(), b->m_playerOrder,
                               [](const LiveEntry& e, std::uint64_t o) { return e.order < o; });
    const bool there = it != list.end() && it->behaviour == b;
    if (in == there) return;
    if (in) list.insert(it, {b->m_playerOrder, b});
    else list.erase(it);
    ++m_liveVersion;
}

void Player::ScheduleDestroy(Object* obj, float delaySeconds) {
    // The due moment is in scaled time: at 10 with a delay of 2.5 it is 12.5, and a time scale of
    // 0 holds it off. The entry keeps the object's life record, through which ProcessDestroys
    // skips an object that is already gone.
    double at = delaySeconds > 0.0f ? m_time.time + delaySeconds : 0.0;
    m_destroys.push_back({obj->Life(), at});
}

void Player::ProcessDestroys() {
    // OnDestroy may destroy more objects: repeat while this frame's list grows.
    for (int pass = 0; pass < 16 && !m_destroys.empty(); ++pass) {
        auto pending = std::move(m_destroys);
        m_destroys.clear();
        std::vector<PendingDestroy> later;
        for (auto& d : pending) {
            Object* target = d.life->target;
            if (!target) continue;
            if (d.at > 0.0 && m_time.time < d.at) {
                later.push_back(std::move(d));
                continue;
            }
            Object::DestroyImmediate(target);
        }
        // Measured before the delayed entries return, as they would otherwise look like new work
        // and use up all 16 passes. Objects still added in the last pass wait for the next frame.
        bool grew = !m_destroys.empty();
        m_destroys.insert(m_destroys.end(), later.begin(), later.end());
        if (!grew) break;
    }
}

// ---- Routines and waits --------------------------------------------------------------------

void Player::AddWait(WaitEntry entry) {
    if (entry.kind == WaitKind::EndOfFrame) m_endOfFrameWaits.push_back(std::move(entry));
    else m_waits.push_back(std::move(entry));
}

RoutineHandle Player::StartRoutine(Behaviour* host, Routine routine) {
    if (!routine.IsValid()) return {};
    if (!host || !host->GetGameObject() || !host->GetGameObject()->ActiveInHierarchy()) {
        Debug::LogError("Routine couldn't be started because its host object is inactive or destroyed");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->id = m_nextRoutineId++;
    auto handle = routine.GetHandle();
    handle.promise().routine = state;
    // Listed before the first resume, which runs the body at once up to its first suspension, so a
    // stop or finish during that run finds the entry.
    m_routines.push_back({state, host, std::move(routine)});
    state->running = true;
    handle.resume();
    state->running = false;
    AfterResume(state);
    return {state};
}

void Player::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.state;
    if (!state || state->finished || state->cancelled) return;
    state->cancelled = true;
    // A routine that stops itself is still on the stack, and destroying a running coroutine frame
    // is undefined; it is just marked here and freed once its resume returns.
    if (!state->running) AfterResume(state);
}

void Player::StopRoutinesOf(const Behaviour* host) {
    // Collected first, because StopRoutine erases from m_routines and would break a loop over it.
    std::vector<std::shared_ptr<RoutineState>> states;
    for (auto& r : m_routines)
        if (r.host == host) states.push_back(r.state);
    for (auto& s : states) StopRoutine({s});
}

void Player::AfterResume(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->running || !(state->finished || state->cancelled)) return;
    auto it = std::find_if(m_routines.begin(), m_routines.end(), [&](const RunningRoutine& r) { return r.state == state; });
    if (it == m_routines.end()) return;
    // Move out first: destroying the frame may start or stop other routines.
    Routine dead = std::move(it->routine);
    m_routines.erase(it);
}

void Player::Resume(const WaitEntry& e) {
    if (e.routine) {
        // The frame of a cancelled routine may already be gone, so its handle must not be touched.
        if (e.routine->cancelled) return;
        e.routine->running = true;
        e.handle.resume();
        e.routine->running = false;
        AfterResume(e.routine);
    } else {
        e.handle.resume();
    }
}

bool Player::Ready(const WaitEntry& e) {
    if (!e.ready) return true;
    try {
        return e.ready();
    } catch (...) {
        // The waiting coroutine receives the error at its co_await.
        if (!e.error) {
            // With no place to hand the error to, it is logged and the wait stays pending, so the
            // condition is asked again in the next frame.
            Debug::LogException(std::current_exception());
            return false;
        }
        *e.error = std::current_exception();
        return true;
    }
}

void Player::ResumeWaits(bool endOfFrame) {
    auto& list = endOfFrame ? m_endOfFrameWaits : m_waits;
    // Empty storage the next pass fills (shared by the players of the thread: it is empty
    // whenever no pass runs).
    thread_local std::vector<WaitEntry> spares[2];
    auto& spare = spares[endOfFrame ? 1 : 0];
    std::vector<WaitEntry> waits;
    // Waits added by the resumed code land in `list`, not in the vector being walked, so they are
    // first looked at in a later pass.
    waits.swap(list);
    // The waits still pending go into the storage of a pass before: no allocation per frame.
    list.swap(spare);
    list.clear();
    const int frame = m_time.frameCount;
    for (auto& e : waits) {
        if (e.routine && e.routine->cancelled) continue;
        bool ready = false;
        switch (e.kind) {
        case WaitKind::EndOfFrame: ready = true; break;
        // A wait whose `frame` is the current one stays pending, even if its time is already due.
        case WaitKind::NextFrame: ready = frame > e.frame; break;
        case WaitKind::Seconds: ready = frame > e.frame && m_time.time >= e.until; break;
        case WaitKind::SecondsRealtime: ready = frame > e.frame && m_time.realtime >= e.until; break;
        case WaitKind::Until: ready = frame > e.frame && Ready(e); break;
        }
        if (ready) Resume(e);
        else list.push_back(std::move(e));
    }
    waits.clear();
    // Clearing keeps the storage, so the roomier buffer is saved for the next pass, and the two
    // buffers take turns.
    if (spare.capacity() < waits.capacity()) spare.swap(waits);
}

} // namespace engine
