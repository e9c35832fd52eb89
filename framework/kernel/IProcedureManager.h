#pragma once

#include "framework/kernel/TypeFullName.h"

#include <string_view>
#include <type_traits>

namespace GameFramework {

class ProcedureBase;

/// What the game sees of its procedures: the current one, and starting and finding them by
/// class. Procedure classes are named by their full type name (ENGINE_TYPE). Every operation
/// throws `GameFrameworkException` "You must initialize procedure first." before the
/// procedures are registered.
class IProcedureManager {
public:
    /// Owner type name of the procedure machine.
    static constexpr std::string_view StaticTypeName() { return "GameFramework.IProcedureManager"; }

    virtual ~IProcedureManager() = default;

    /// The current procedure, or null.
    virtual ProcedureBase* CurrentProcedure() const = 0;
    /// Scaled seconds spent in the current procedure.
    virtual float CurrentProcedureTime() const = 0;

    /// Enters procedure P; throws when a procedure is running or P is not registered.
    template <class P>
    void StartProcedure() {
        CheckProcedureClass<P>();
        StartProcedure(TypeFullName<P>());
    }
    /// Enters the procedure of the class with that full name.
    virtual void StartProcedure(std::string_view procedureType) = 0;
    template <class P>
    bool HasProcedure() const {
        CheckProcedureClass<P>();
        return GetProcedure<P>() != nullptr;
    }
    virtual bool HasProcedure(std::string_view procedureType) const = 0;
    /// The procedure of class P, or null.
    template <class P>
    P* GetProcedure() const {
        CheckProcedureClass<P>();
        return dynamic_cast<P*>(GetProcedure(TypeFullName<P>()));
    }
    virtual ProcedureBase* GetProcedure(std::string_view procedureType) const = 0;

private:
    template <class P>
    static constexpr void CheckProcedureClass() {
        static_assert(std::is_base_of_v<ProcedureBase, P>, "a procedure class derives from ProcedureBase");
        static_assert(detail::DeclaresOwnTypeName<P>(), "a procedure class declares its own ENGINE_TYPE(\"Namespace.Name\")");
    }
};

} // namespace GameFramework
