#pragma once

#include "sdk/report/NewReportJsonPropertiesBase.h"

#include <string>
#include <utility>

namespace Sdk {

/// The shared body of the event classes: `T` names its event in `EventKey` and lists its
/// properties, in declaration order, in `VisitProperties`.
template <class T>
class NewReportEvent : public NewReportJsonPropertiesBase {
public:
    std::string GetEventKey() const override { return std::string(T::EventKey); }

    void ClearProperties() override {
        std::string name = std::move(game_name);
        static_cast<T&>(*this) = T();
        game_name = std::move(name);
    }

    std::string ToJson() const override {
        return WriteJson([this](ReportJsonPairs& pairs) { static_cast<const T*>(this)->VisitProperties(pairs); });
    }
};

} // namespace Sdk
