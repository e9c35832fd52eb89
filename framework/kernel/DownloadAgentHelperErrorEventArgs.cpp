/*
 * Builds the error record of a download agent helper and resets it.
 */
#include "framework/kernel/DownloadAgentHelperErrorEventArgs.h"

#include <utility>

namespace GameFramework {

std::unique_ptr<DownloadAgentHelperErrorEventArgs> DownloadAgentHelperErrorEventArgs::Create(bool deleteDownloading,
                                                                                             std::string errorMessage) {
    auto args = std::make_unique<DownloadAgentHelperErrorEventArgs>();
    args->m_deleteDownloading = deleteDownloading;
    args->m_errorMessage = std::move(errorMessage);
    return args;
}

// Puts both fields back to the values of a newly constructed record, so nothing from the earlier
// error remains if the object is used again.
void DownloadAgentHelperErrorEventArgs::Clear() {
    m_deleteDownloading = false;
    m_errorMessage.clear();
}

} // namespace GameFramework
