#include "framework/net/transfer/RegisterTransferTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/net/transfer/DownloadAgentHelperBase.h"
#include "framework/net/transfer/DownloadManager.h"
#include "framework/net/transfer/RemoteLogManager.h"
#include "framework/net/transfer/VexaWebRequestAgentHelper.h"
#include "framework/net/transfer/VexaWebRequestDownloadAgentHelper.h"
#include "framework/net/transfer/WebRequestAgentHelperBase.h"
#include "framework/net/transfer/WebRequestManager.h"

namespace GameFramework {

void RegisterTransferTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Web requests
    r.Register<WebRequestManager>().Base<engine::Behaviour>();
    r.Register<WebRequestAgentHelperBase>().Base<engine::Behaviour>();
    r.Register<VexaWebRequestAgentHelper>().Base<WebRequestAgentHelperBase>();
    // Downloads
    r.Register<DownloadManager>().Base<engine::Behaviour>();
    r.Register<DownloadAgentHelperBase>().Base<engine::Behaviour>();
    r.Register<VexaWebRequestDownloadAgentHelper>().Base<DownloadAgentHelperBase>();
    // Remote log upload
    r.Register<RemoteLogManager>().Base<engine::Behaviour>();
}

} // namespace GameFramework
