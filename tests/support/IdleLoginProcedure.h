#pragma once
// A login procedure that is not logging in: for tests that need the SDK to name one.
#include "framework/data/ILoginProcedure.h"

#include <string>

namespace testsupport {

class IdleLoginProcedure : public GameFramework::ILoginProcedure {
public:
    void Init(const std::string&, const std::string&) override {}
    void loginCallback(int, const std::string&) override {}
};

} // namespace testsupport
