#pragma once
// Runs the built game as a whole program for the benchmarks that time it from outside.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace benchsupport {

/// A temporary data folder for the runs of the game, removed with it.
struct DataFolder {
    std::filesystem::path path;
    explicit DataFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    /// Empties the folder, so the next run starts from the first launch.
    void Clear() const {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// Runs the game with `arguments` (already quoted for the shell) on `dataDir`; answers its
/// standard output, or nothing when it did not exit with status 0.
inline std::optional<std::string> RunArena(const std::string& arguments, const std::filesystem::path& dataDir) {
    const std::string command =
        std::string("'") + GF_ARENA_EXE + "' " + arguments + " --data-dir '" + dataDir.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    if (::pclose(pipe) != 0) return std::nullopt;
    return out;
}

} // namespace benchsupport
