#pragma once
// File permissions that hold for the test whoever runs it: root passes over them through its
// capabilities, so the calling thread gives those up for a while.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace testsupport {

/// While it lives, the calling thread is refused what the permission bits refuse (the bits of
/// the owner apply to root as to anyone else): it drops from its effective set the capabilities
/// that override file permissions. They stay permitted, and come back when the object goes.
/// For a process without those capabilities it changes nothing.
class FilePermissionsApply {
public:
    FilePermissionsApply() {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~kOverrides;
        m_ok = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~FilePermissionsApply() {
        if (m_ok) ::syscall(SYS_capset, &m_header, m_saved);
    }
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

    /// Whether the thread now lacks every override (check it before relying on the bits).
    static bool Holds() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) return false;
        return (data[0].effective & kOverrides) == 0;
    }

private:
    static constexpr std::uint32_t kOverrides =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
};

} // namespace testsupport
