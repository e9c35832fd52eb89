#pragma once

#include <filesystem>
#include <string>

namespace bundletool {

/// A sibling of the output folder that everything is written to first, so a failed run leaves
/// the old output as it was. Removed on destruction unless committed.
class StagingFolder {
public:
    explicit StagingFolder(const std::string& outDir);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    /// Creates the empty staging folder; false with `error` set when it cannot.
    bool Create(std::string& error);
    const std::filesystem::path& Path() const { return m_staging; }
    const std::filesystem::path& Output() const { return m_out; }
    /// Replaces the output folder with the staged one; false with `error` set when it cannot.
    bool Commit(std::string& error);

private:
    std::filesystem::path m_out;
    std::filesystem::path m_staging;
    bool m_committed = false;
};

} // namespace bundletool
