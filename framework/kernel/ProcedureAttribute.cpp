/*
 * Lists the procedure names held by attributes on registered types, keeping registry order and any
 * duplicates.
 */
#include "framework/kernel/ProcedureAttribute.h"

namespace GameFramework {

std::vector<std::string> ProcedureAttribute::GetProcedureTypes() {
    std::vector<std::string> types;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().WithAttribute<ProcedureAttribute>())
        types.push_back(type->GetAttribute<ProcedureAttribute>()->ProcedureType());
    return types;
}

} // namespace GameFramework
