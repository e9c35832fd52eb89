#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::camerarig {

class VirtualCamera;

/// Raised by a brain when a virtual camera becomes the live one (incoming, outgoing; outgoing
/// is null for the first camera). A connection disconnects when it is destroyed.
class CameraActivatedEvent {
public:
    using Handler = std::function<void(VirtualCamera* incoming, VirtualCamera* outgoing)>;

    class Connection {
    public:
        Connection() = default;
        ~Connection() { Disconnect(); }
        Connection(Connection&& other) noexcept { *this = std::move(other); }
        Connection& operator=(Connection&& other) noexcept;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        void Disconnect();
        bool IsConnected() const { return !m_table.expired(); }

    private:
        friend class CameraActivatedEvent;
        std::weak_ptr<std::vector<std::pair<int, Handler>>> m_table;
        int m_id = 0;
    };

    [[nodiscard]] Connection Connect(Handler handler);
    /// Calls every connected handler in connection order; handlers may connect or disconnect.
    void Invoke(VirtualCamera* incoming, VirtualCamera* outgoing) const;
    int HandlerCount() const { return static_cast<int>(m_table->size()); }

private:
    std::shared_ptr<std::vector<std::pair<int, Handler>>> m_table = std::make_shared<std::vector<std::pair<int, Handler>>>();
    int m_nextId = 1;
};

} // namespace platform::camerarig
