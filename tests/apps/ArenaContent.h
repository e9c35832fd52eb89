#pragma once
// Writes an install's classic content anew from a folder of sources, as the build does, so a test
// can ship a damaged table or template to the program.
#include "apps/bundletool/BundleToolWriter.h"
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace Arena {

/// Runs the bundle tool on `assets` into `outDir`, the index in the release form when asked;
/// a failure of the tool fails the test.
inline void RunClassicBundleTool(const std::filesystem::path& assets, const std::filesystem::path& outDir, bool releaseIndex) {
    bundletool::BundleToolOptions options;
    options.assetsDir = assets.string();
    options.outDir = outDir.string();
    options.gameName = "Arena";
    options.releaseIndex = releaseIndex;
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(bundletool::RunBundleTool(options, log, error)) << error;
}

/// The bundles and index of `assets` into the install's classic content folder (the index in
/// the release form when asked); a failure of the tool fails the test.
inline void WriteClassicContent(const ArenaInstall& install, const std::filesystem::path& assets, bool releaseIndex = false) {
    RunClassicBundleTool(assets, install.ClassicContent(), releaseIndex);
}

/// The shipped assets' classic content into the install's classic content folder, as
/// WriteClassicContent writes it: the tool runs once per process for each index form, and each
/// install gets a copy of its own, which the test may change.
inline void WriteShippedClassicContent(const ArenaInstall& install, bool releaseIndex = false) {
    static std::map<bool, std::unique_ptr<ArenaInstall>> built;
    std::unique_ptr<ArenaInstall>& holder = built[releaseIndex];
    if (!holder) {
        auto fresh = std::make_unique<ArenaInstall>(std::string("shipped-content-") + (releaseIndex ? "release" : "plain"), Content::Shared);
        RunClassicBundleTool(GF_SAMPLE_ASSETS_DIR, fresh->Root() / "content", releaseIndex);
        if (::testing::Test::HasFatalFailure()) return;
        holder = std::move(fresh);
    }
    std::filesystem::remove_all(install.ClassicContent());
    std::filesystem::copy(holder->Root() / "content", install.ClassicContent(), std::filesystem::copy_options::recursive);
}

} // namespace Arena
