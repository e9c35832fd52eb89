#include "framework/net/transfer/DownloadAgentHelperEventArgs.h"

#include "framework/kernel/GameFrameworkException.h"

namespace GameFramework {

std::unique_ptr<DownloadAgentHelperUpdateBytesEventArgs> DownloadAgentHelperUpdateBytesEventArgs::Create(
    const std::vector<std::uint8_t>* bytes, int offset, int length) {
    if (!bytes) throw GameFrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid.");
    const auto size = static_cast<std::int64_t>(bytes->size());
    if (offset < 0 || offset >= size) throw GameFrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid.");
    if (length <= 0 || static_cast<std::int64_t>(offset) + length > size)
        throw GameFrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid.");
    auto args = std::make_unique<DownloadAgentHelperUpdateBytesEventArgs>();
    args->m_bytes = bytes;
    args->m_offset = offset;
    args->m_length = length;
    return args;
}

const std::vector<std::uint8_t>& DownloadAgentHelperUpdateBytesEventArgs::GetBytes() const {
    static const std::vector<std::uint8_t> none;
    return m_bytes ? *m_bytes : none;
}

void DownloadAgentHelperUpdateBytesEventArgs::Clear() {
    m_bytes = nullptr;
    m_offset = 0;
    m_length = 0;
}

std::unique_ptr<DownloadAgentHelperUpdateLengthEventArgs> DownloadAgentHelperUpdateLengthEventArgs::Create(int deltaLength) {
    if (deltaLength <= 0) throw GameFrameworkException("Create DownloadAgentHelperUpdateLengthEventArgs: Delta length is invalid.");
    auto args = std::make_unique<DownloadAgentHelperUpdateLengthEventArgs>();
    args->m_deltaLength = deltaLength;
    return args;
}

std::unique_ptr<DownloadAgentHelperCompleteEventArgs> DownloadAgentHelperCompleteEventArgs::Create(std::int64_t length) {
    if (length < 0) throw GameFrameworkException("DownloadAgentHelperCompleteEventArgs下载的长度是无效的");
    auto args = std::make_unique<DownloadAgentHelperCompleteEventArgs>();
    args->m_length = length;
    return args;
}

} // namespace GameFramework
