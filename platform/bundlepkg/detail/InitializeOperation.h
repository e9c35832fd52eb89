#pragma once

#include "platform/bundlepkg/PackageOperation.h"
#include "platform/bundlepkg/PackageParameters.h"

#include <memory>

namespace platform::bundlepkg::detail {

struct PackageState;

/// A package's initialisation: settles the services and the active manifest from local files.
class InitializeOperation : public PackageOperation {
public:
    InitializeOperation(std::weak_ptr<PackageState> package, std::shared_ptr<PackageParameters> parameters);

protected:
    void OnStart() override;

private:
    /// Empty on success, else why it failed.
    std::string Run(PackageState& package);

    std::weak_ptr<PackageState> m_package;
    std::shared_ptr<PackageParameters> m_parameters;
};

} // namespace platform::bundlepkg::detail
