#pragma once

#include "engine/core/TypeRegistry.h"

#include <string>
#include <utility>
#include <vector>

namespace GameFramework {

/// Marks a registered class as naming a procedure class:
/// `r.Register<X>().WithAttribute<ProcedureAttribute>("Game.ProcedureLaunch")`.
class ProcedureAttribute : public engine::Attribute {
public:
    explicit ProcedureAttribute(std::string procedureType) : m_procedureType(std::move(procedureType)) {}

    /// Full name of the procedure class.
    const std::string& ProcedureType() const { return m_procedureType; }

    /// The procedure classes named by registered types carrying this attribute themselves (a
    /// base's attribute does not count), in registration order.
    static std::vector<std::string> GetProcedureTypes();

private:
    std::string m_procedureType;
};

} // namespace GameFramework
