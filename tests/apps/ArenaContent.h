#pragma once
// Writes an install's classic content anew from a folder of sources, as the build does, so a test
// can ship a damaged table or template to the program.
#include "apps/bundletool/BundleToolWriter.h"
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace Arena {

/// The bundles and index of `assets` into the install's classic content folder (the index in
/// the release form when asked); a failure of the tool fails the test.
inline void WriteClassicContent(const ArenaInstall& install, const std::filesystem::path& assets, bool releaseIndex = false) {
    bundletool::BundleToolOptions options;
    options.assetsDir = assets.string();
    options.outDir = install.ClassicContent().string();
    options.gameName = "Arena";
    options.releaseIndex = releaseIndex;
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(bundletool::RunBundleTool(options, log, error)) << error;
}

} // namespace Arena
