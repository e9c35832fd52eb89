#pragma once
// The records a download helper raises: bytes, a length step, completion. (Its error record is
// the kernel's DownloadAgentHelperErrorEventArgs.)

#include "framework/kernel/GameFrameworkEventArgs.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace GameFramework {

/// A slice of received bytes; the array is the helper's and valid only while receivers run.
class DownloadAgentHelperUpdateBytesEventArgs : public GameFrameworkEventArgs {
public:
    /// Throws GameFrameworkException when the array is absent, `offset` is not inside it, or
    /// `length` is not positive or runs past its end.
    static std::unique_ptr<DownloadAgentHelperUpdateBytesEventArgs> Create(const std::vector<std::uint8_t>* bytes, int offset,
                                                                          int length);

    const std::vector<std::uint8_t>& GetBytes() const;
    int Offset() const { return m_offset; }
    int Length() const { return m_length; }
    void Clear() override;

private:
    const std::vector<std::uint8_t>* m_bytes = nullptr;
    int m_offset = 0;
    int m_length = 0;
};

/// More bytes arrived.
class DownloadAgentHelperUpdateLengthEventArgs : public GameFrameworkEventArgs {
public:
    /// Throws GameFrameworkException unless `deltaLength` is positive.
    static std::unique_ptr<DownloadAgentHelperUpdateLengthEventArgs> Create(int deltaLength);

    int DeltaLength() const { return m_deltaLength; }
    void Clear() override { m_deltaLength = 0; }

private:
    int m_deltaLength = 0;
};

/// The whole body arrived.
class DownloadAgentHelperCompleteEventArgs : public GameFrameworkEventArgs {
public:
    /// Throws GameFrameworkException for a negative length.
    static std::unique_ptr<DownloadAgentHelperCompleteEventArgs> Create(std::int64_t length);

    std::int64_t Length() const { return m_length; }
    void Clear() override { m_length = 0; }

private:
    std::int64_t m_length = 0;
};

} // namespace GameFramework
