#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteAtlas;

/// Late binding of sprite atlases: code that meets a sprite whose atlas is not loaded raises
/// the atlas-request event with the atlas tag and a callback that takes the atlas; listeners
/// answer now or later. Main thread only.
class SpriteAtlasManager {
public:
    /// Takes the atlas asked for (null when it cannot be had).
    using AtlasCallback = std::function<void(SpriteAtlas*)>;
    /// Listener of the atlas-request event: atlas tag, callback to answer.
    using AtlasRequestedHandler = std::function<void(const std::string& tag, const AtlasCallback& callback)>;

    /// A subscription; it ends when Disconnect is called or the object is destroyed.
    class Connection {
    public:
        Connection() = default;
        ~Connection() { Disconnect(); }
        Connection(Connection&& other) noexcept;
        Connection& operator=(Connection&& other) noexcept;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;

        /// Ends the subscription; the listener is not called from now on, also within a raise
        /// that is running.
        void Disconnect();
        bool IsConnected() const;

    private:
        friend class SpriteAtlasManager;
        struct Slot;
        explicit Connection(std::shared_ptr<Slot> slot) : m_slot(std::move(slot)) {}
        std::shared_ptr<Slot> m_slot;
    };

    /// Subscribes `handler` to the atlas-request event.
    [[nodiscard]] static Connection ConnectAtlasRequested(AtlasRequestedHandler handler);
    /// Raises the event: every listener connected now is called in subscription order.
    /// Answers whether any listener was called.
    static bool RequestAtlas(const std::string& tag, const AtlasCallback& callback);
    /// Number of listeners connected.
    static int ListenerCount();

private:
    static std::vector<std::shared_ptr<Connection::Slot>>& Slots();
};

} // namespace engine
