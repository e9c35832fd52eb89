#pragma once

#include "sdk/report/NewReportEvent.h"
#include "sdk/report/events/ReportEventList.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

/// One tag type per key of the table, carrying the key's value type. A key listed twice, in one
/// table or in both, is a redefinition; a key an event names that is not in the tables has no
/// tag; either stops the build.
namespace ReportKeys {
#define GF_REPORT_INT_KEY(key) struct key { using type = std::optional<int>; };
#define GF_REPORT_TEXT_KEY(key) struct key { using type = std::string; };
GF_REPORT_INT_KEYS(GF_REPORT_INT_KEY)
GF_REPORT_TEXT_KEYS(GF_REPORT_TEXT_KEY)
#undef GF_REPORT_INT_KEY
#undef GF_REPORT_TEXT_KEY
} // namespace ReportKeys

// GF_REPORT_FOR_EACH(F, a, b, ...) gives F(a) F(b) ...: each rescan takes eight more items, which
// carries a list past 128 keys (twice the longest event); a longer one leaves an unexpanded name
// behind and stops the build.
#define GF_REPORT_PARENS ()
#define GF_REPORT_RESCAN(...) GF_REPORT_RESCAN2(GF_REPORT_RESCAN2(GF_REPORT_RESCAN2(GF_REPORT_RESCAN2(__VA_ARGS__))))
#define GF_REPORT_RESCAN2(...) GF_REPORT_RESCAN1(GF_REPORT_RESCAN1(GF_REPORT_RESCAN1(GF_REPORT_RESCAN1(__VA_ARGS__))))
#define GF_REPORT_RESCAN1(...) __VA_ARGS__
#define GF_REPORT_FOR_EACH(F, ...) __VA_OPT__(GF_REPORT_RESCAN(GF_REPORT_EACH1(F, __VA_ARGS__)))
#define GF_REPORT_EACH1(F, a, ...) F(a) __VA_OPT__(GF_REPORT_EACH2(F, __VA_ARGS__))
#define GF_REPORT_EACH2(F, a, ...) F(a) __VA_OPT__(GF_REPORT_EACH3(F, __VA_ARGS__))
#define GF_REPORT_EACH3(F, a, ...) F(a) __VA_OPT__(GF_REPORT_EACH4(F, __VA_ARGS__))
#define GF_REPORT_EACH4(F, a, ...) F(a) __VA_OPT__(GF_REPORT_EACH5(F, __VA_ARGS__))
#define GF_REPORT_EACH5(F, a, ...) F(a) __VA_OPT__(GF_REPORT_EACH6(F, __VA_ARGS__))
#define GF_REPORT_EACH6(F, a, ...) F(a) __VA_OPT__(GF_REPORT_EACH7(F, __VA_ARGS__))
#define GF_REPORT_EACH7(F, a, ...) F(a) __VA_OPT__(GF_REPORT_EACH8(F, __VA_ARGS__))
#define GF_REPORT_EACH8(F, a, ...) F(a) __VA_OPT__(GF_REPORT_EACH_AGAIN GF_REPORT_PARENS(F, __VA_ARGS__))
#define GF_REPORT_EACH_AGAIN() GF_REPORT_EACH1

#define GF_REPORT_MEMBER(key) ReportKeys::key::type key;
#define GF_REPORT_VISIT(key) v(#key, key);
// Each event class: its properties as public members, and VisitProperties, which calls
// v(key, member) for each of them in key order.
#define GF_REPORT_CLASS(name, wrapper, ...)                \
    class name : public NewReportEvent<name> {              \
    public:                                                 \
        static constexpr std::string_view EventKey = #name; \
        GF_REPORT_FOR_EACH(GF_REPORT_MEMBER, __VA_ARGS__)   \
        template <class V>                                  \
        void VisitProperties([[maybe_unused]] V& v) const { \
            GF_REPORT_FOR_EACH(GF_REPORT_VISIT, __VA_ARGS__) \
        }                                                   \
    };
GF_REPORT_EVENTS(GF_REPORT_CLASS)
#undef GF_REPORT_CLASS
#undef GF_REPORT_MEMBER
#undef GF_REPORT_VISIT

} // namespace Sdk
