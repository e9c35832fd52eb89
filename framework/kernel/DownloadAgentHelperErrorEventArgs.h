#pragma once

#include "framework/kernel/GameFrameworkEventArgs.h"

#include <memory>
#include <string>

namespace GameFramework {

/// Arguments of a download agent helper's error.
class DownloadAgentHelperErrorEventArgs : public GameFrameworkEventArgs {
public:
    /// A new record with both fields set from the arguments.
    static std::unique_ptr<DownloadAgentHelperErrorEventArgs> Create(bool deleteDownloading, std::string errorMessage);

    /// Whether the partly downloaded file is to be deleted.
    bool DeleteDownloading() const { return m_deleteDownloading; }
    const std::string& ErrorMessage() const { return m_errorMessage; }

    void Clear() override;

private:
    bool m_deleteDownloading = false;
    std::string m_errorMessage;
};

} // namespace GameFramework
