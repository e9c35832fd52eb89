#pragma once

#include <string>

namespace Sdk {

/// The extras the platform started the app with (a tap on a notification); empty when absent.
struct NotifyParams {
    std::string CM_TYPE;
    std::string CM_ACTION;
    std::string CM_DATAFIELD;
};

} // namespace Sdk
