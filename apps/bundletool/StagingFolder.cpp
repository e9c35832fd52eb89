/*
 * Stages output in a sibling folder and renames it into place, so a caller runs Create, writes
 * under Path() and then calls Commit.
 */
#include "apps/bundletool/StagingFolder.h"

namespace fs = std::filesystem;

namespace bundletool {

// Made absolute first, so that a bare name has a parent folder: "out" run in /work stages in
// /work/out.partial.
StagingFolder::StagingFolder(const std::string& outDir)
    : m_out(fs::absolute(outDir)), m_staging(m_out.parent_path() / (m_out.filename().string() + ".partial")) {}

StagingFolder::~StagingFolder() {
    if (m_committed) return;
    std::error_code ignored;
    fs::remove_all(m_staging, ignored);
}

bool StagingFolder::Create(std::string& error) {
    std::error_code ec;
    fs::remove_all(m_staging, ec);
    fs::create_directories(m_staging, ec);
    if (ec) return error = m_staging.string() + ": cannot be created (" + ec.message() + ")", false;
    return true;
}

bool StagingFolder::Commit(std::string& error) {
    std::error_code ec;
    // The old folder goes first, because a directory rename does not replace a folder that still
    // has content.
    fs::remove_all(m_out, ec);
    if (!ec) fs::create_directories(m_out.parent_path(), ec);
    if (!ec) fs::rename(m_staging, m_out, ec);
    if (ec) return error = m_out.string() + ": cannot be replaced (" + ec.message() + ")", false;
    m_committed = true;
    return true;
}

} // namespace bundletool
