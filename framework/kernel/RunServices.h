#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Player;
}

namespace GameFramework {

class MsgDispatcher;

/// Owns what one run of the game shares: the message dispatcher, made first and torn down last,
/// then the controllers, the singletons and the module host's modules in the order they are
/// first asked for. Teardown destroys them in reverse order of creation, so an instance dies
/// before whatever it was made after (and may call). The program's boot begins a run on its
/// player, which ends it once its scenes are destroyed and before the player itself is gone;
/// without a boot (a test) a services object is made on first use and lasts until `End`.
/// Main thread only.
class RunServices {
public:
    RunServices();
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // The current run
    /// The current run's services, made on first use when there are none.
    static RunServices& Current();
    /// Whether a services object exists now.
    static bool HasCurrent() { return s_current != nullptr; }
    /// Starts the current player's run: the services made so far become its own (fresh ones
    /// when there are none), torn down when that player is destroyed, after its scenes.
    static RunServices& Begin();
    /// Tears the current services down; the next use makes fresh ones.
    static void End();
    /// Changes whenever an instance is retired or destroyed, so cached pointers can be checked.
    static std::uint64_t Epoch() { return s_epoch; }

    // Instances
    /// The instance kept under `Tag`, made by `make` (returning a new `T*`) on first request.
    template <class T, class Tag = T, class Make>
    T* Get(Make&& make) {
        if (T* found = Find<T, Tag>()) return found;
        std::unique_ptr<T> made(make());
        T* raw = made.get();
        // Made after whatever its constructor asked for, so it goes before those at teardown.
        Keep(KeyOf<Tag>(), raw, std::make_unique<Held<T>>(std::move(made)));
        return raw;
    }
    /// The instance kept under `Tag`, or null.
    template <class T, class Tag = T>
    T* Find() const {
        auto it = m_index.find(KeyOf<Tag>());
        return it == m_index.end() ? nullptr : static_cast<T*>(it->second);
    }
    /// Forgets the instance under `Tag`: the next request makes a fresh one, while the old one
    /// stays alive (pointers taken before stay valid) until teardown.
    template <class Tag>
    void Retire() {
        if (m_index.erase(KeyOf<Tag>()) > 0) ++s_epoch;
    }
    /// Destroys the retired instances of `Tag` now; only for a caller that knows no pointer to
    /// them is left.
    template <class Tag>
    void FreeRetired() {
        FreeRetired(KeyOf<Tag>());
    }
    /// `Get` on the current services, with the pointer cached per `Tag` until the epoch changes:
    /// the accessors of controllers and singletons go through here every frame.
    template <class T, class Tag = T, class Make>
    static T* Of(Make&& make) {
        static T* cached = nullptr;
        static std::uint64_t cachedEpoch = 0;
        if (cached && cachedEpoch == s_epoch) return cached;
        T* found = Current().Get<T, Tag>(std::forward<Make>(make));
        cached = found;
        cachedEpoch = s_epoch;
        return found;
    }

    /// Calls `reset` when the current run ends, once per run and `Tag`, at the place of the
    /// first call in the teardown order: for a class whose state is static but belongs to one
    /// run (it calls this whenever it sets that state).
    template <class Tag>
    static void ResetAtEnd(void (*reset)()) {
        // A reset that runs at teardown sets nothing a later run would see.
        if (s_current && s_current->m_tearingDown) return;
        Of<AtEnd, AtEndOf<Tag>>([reset] { return new AtEnd(reset); });
    }
    /// Tells one services object from another (a new run's object may reuse an old address).
    static std::uint64_t CurrentId() { return Current().m_id; }

    /// The run's message dispatcher.
    MsgDispatcher& Dispatcher() { return *m_dispatcher; }
    /// Replaces the dispatcher with an empty one (the old one dies when its last send returns).
    void ResetDispatcher();
    /// Instances alive, retired ones included.
    std::size_t Count() const { return m_entries.size(); }
    /// Whether teardown is under way.
    bool TearingDown() const { return m_tearingDown; }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct Held : Holder {
        explicit Held(std::unique_ptr<T> o) : object(std::move(o)) {}
        std::unique_ptr<T> object;
    };
    struct AtEnd {
        explicit AtEnd(void (*fn)()) : reset(fn) {}
        ~AtEnd() { reset(); }
        AtEnd(const AtEnd&) = delete;
        AtEnd& operator=(const AtEnd&) = delete;
        void (*reset)();
    };
    template <class Tag>
    struct AtEndOf {};
    struct Entry {
        const void* key = nullptr;
        void* object = nullptr;
        std::unique_ptr<Holder> holder;
    };

    /// One distinct address per tag type, the same in every translation unit.
    template <class Tag>
    static const void* KeyOf() {
        static const char key = 0;
        return &key;
    }

    void Keep(const void* key, void* object, std::unique_ptr<Holder> holder);
    void FreeRetired(const void* key);
    /// Destroys the instances, last made first; an instance made meanwhile goes in its turn.
    void TearDown();
    void OwnedBy(engine::Player* player);

    static inline RunServices* s_current = nullptr;
    static inline std::uint64_t s_epoch = 1;
    static inline std::uint64_t s_lastId = 0;

    std::unique_ptr<MsgDispatcher> m_dispatcher;
    std::vector<Entry> m_entries;                          ///< creation order
    std::unordered_map<const void*, void*> m_index;       ///< tag -> live instance (retired ones are not here)
    std::uint64_t m_id;
    engine::Player* m_player = nullptr;                    ///< the player whose destruction ends this run
    bool m_tearingDown = false;
};

/// A static value that belongs to one run: set in a run, it reads as set for the rest of that
/// run; a later run reads the initial value until it sets its own.
template <class T>
class RunValue {
public:
    constexpr RunValue(T initial) : m_initial(initial), m_value(initial) {}
    operator T() const { return m_run == RunServices::CurrentId() ? m_value : m_initial; }
    RunValue& operator=(T value) {
        m_value = value;
        m_run = RunServices::CurrentId();
        return *this;
    }

private:
    T m_initial;
    T m_value;
    std::uint64_t m_run = 0;  ///< services id of the run that set the value; ids start at 1
};

} // namespace GameFramework
