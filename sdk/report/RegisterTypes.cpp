/*
 * Enters ReportManager in the engine's type registry with engine::Behaviour as its base.
 */
#include "sdk/report/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/report/ReportManager.h"

namespace Sdk {

void RegisterReportTypes() { engine::TypeRegistry::Instance().Register<ReportManager>().Base<engine::Behaviour>(); }

} // namespace Sdk
