#pragma once

#include <string>

namespace Sdk {

/// The purchase facade.
class IapManager {
public:
    static IapManager* Instance();
    /// Drops the active purchase procedure.
    void CloseIapProcedure() { m_hasProcedure = false; }

private:
    bool m_hasProcedure = false;
};

} // namespace Sdk
