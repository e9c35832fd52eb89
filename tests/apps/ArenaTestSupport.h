#pragma once
// The arena's tests boot against the StreamingAssets folder that the build wrote.
#include "tests/framework/kernel/FrameworkTestSupport.h"

namespace Arena {

/// A framework test whose player is installed in the arena's build output folder.
class ArenaTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        StartPlayer(engine::PlayerSettings{.dataPath = GF_ARENA_DATA_DIR});
    }
};

} // namespace Arena
