#pragma once

#include "framework/kernel/Any.h"

#include <cstdint>
#include <functional>
#include <string>

namespace GameFramework {

class IDownloadAgentHelper;
class DownloadAgentHelperUpdateBytesEventArgs;
class DownloadAgentHelperUpdateLengthEventArgs;
class DownloadAgentHelperCompleteEventArgs;
class DownloadAgentHelperErrorEventArgs;

/// What runs one download for an agent: streams the body in slices and raises completion or
/// error later.
class IDownloadAgentHelper {
public:
    using UpdateBytesHandler = std::function<void(IDownloadAgentHelper&, DownloadAgentHelperUpdateBytesEventArgs&)>;
    using UpdateLengthHandler = std::function<void(IDownloadAgentHelper&, DownloadAgentHelperUpdateLengthEventArgs&)>;
    using CompleteHandler = std::function<void(IDownloadAgentHelper&, DownloadAgentHelperCompleteEventArgs&)>;
    using ErrorHandler = std::function<void(IDownloadAgentHelper&, DownloadAgentHelperErrorEventArgs&)>;

    virtual ~IDownloadAgentHelper() = default;

    /// Each Add answers the id that removes the receiver.
    virtual int AddDownloadAgentHelperUpdateBytes(UpdateBytesHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperUpdateBytes(int id) = 0;
    virtual int AddDownloadAgentHelperUpdateLength(UpdateLengthHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperUpdateLength(int id) = 0;
    virtual int AddDownloadAgentHelperComplete(CompleteHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperComplete(int id) = 0;
    virtual int AddDownloadAgentHelperError(ErrorHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperError(int id) = 0;
    /// The whole resource.
    virtual void Download(const std::string& downloadUri, const Any& userData) = 0;
    /// From byte `fromPosition` to the end.
    virtual void Download(const std::string& downloadUri, std::int64_t fromPosition, const Any& userData) = 0;
    /// Bytes `fromPosition` to `toPosition`, both included.
    virtual void Download(const std::string& downloadUri, std::int64_t fromPosition, std::int64_t toPosition, const Any& userData) = 0;
    /// Stops and drops the running download.
    virtual void Reset() = 0;
    /// Lets the helper go for good.
    virtual void Shutdown() = 0;
    /// Time-out backstop and body limit of the next Download.
    virtual void SetDownloadLimits(float timeoutSeconds, std::int64_t maxBytes) = 0;
};

} // namespace GameFramework
