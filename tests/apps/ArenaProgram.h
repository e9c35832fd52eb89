#pragma once
// Runs the arena program the build made against a private copy of its content folder, so a
// test can damage the content and look at what a player would see: exit status and output.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Arena {

/// The whole file as text (empty when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// How an install holds the program's Data folder.
enum class Content {
    Copied,  ///< a copy of its own, which the test may change
    Shared,  ///< a link to the build's folder, for runs that leave the content as it is
};

/// A temporary install of the arena: a link to the built program beside its Data folder and an
/// empty persistent folder. Removed on destruction.
class ArenaInstall {
public:
    explicit ArenaInstall(const std::string& name, Content content = Content::Copied) {
        m_root = std::filesystem::temp_directory_path() / ("gf-arena-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        // The program finds its Data folder beside the path it was started by.
        std::filesystem::create_symlink(GF_ARENA_EXE, m_root / "arena");
        if (content == Content::Shared)
            std::filesystem::create_directory_symlink(GF_ARENA_DATA_DIR, m_root / "Data");
        else
            std::filesystem::copy(GF_ARENA_DATA_DIR, m_root / "Data", std::filesystem::copy_options::recursive);
    }
    ~ArenaInstall() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    ArenaInstall(const ArenaInstall&) = delete;
    ArenaInstall& operator=(const ArenaInstall&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path Data() const { return m_root / "Data"; }
    /// Folder of the classic bundles and their index.
    std::filesystem::path ClassicContent() const { return Data() / "StreamingAssets/Android/Arena"; }
    /// Built-in root of the package back end.
    std::filesystem::path PackageContent() const { return Data() / "StreamingAssets/Android/ResPackage"; }
    std::filesystem::path Persistent() const { return m_root / "persistent"; }

    struct Outcome {
        int exitStatus = -1;  ///< the program's exit code; -1 when it did not exit normally
        std::string output;   ///< standard output and error together
    };

    /// Runs the program with `args` and the persistent folder, and waits for it.
    Outcome Run(std::vector<std::string> args) const {
        args.push_back("--data-dir");
        args.push_back(Persistent().string());
        return RunExactly(args);
    }

    /// Runs the program with exactly `args` and waits for it.
    Outcome RunExactly(const std::vector<std::string>& args) const {
        std::string command = Quote((m_root / "arena").string());
        for (const std::string& a : args) command += " " + Quote(a);
        command += " 2>&1";
        Outcome outcome;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return outcome;
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
        return outcome;
    }

private:
    static std::string Quote(const std::string& text) {
        std::string out = "'";
        for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    std::filesystem::path m_root;
};

/// A run of the program on a fresh install with a summary file, made once per process for each
/// list of arguments: tests that check different things of one run share it, and only read it.
struct SharedRun {
    std::unique_ptr<ArenaInstall> install;
    std::filesystem::path summary;  ///< in the install's folder
    ArenaInstall::Outcome outcome;
};

/// The shared run of `args` (followed by "--summary" and the persistent folder).
inline const SharedRun& RunShared(const std::vector<std::string>& args) {
    static std::map<std::vector<std::string>, SharedRun> runs;
    SharedRun& run = runs[args];
    if (!run.install) {
        run.install = std::make_unique<ArenaInstall>("shared-" + std::to_string(runs.size()), Content::Shared);
        run.summary = run.install->Root() / "summary.jsonl";
        std::vector<std::string> withSummary = args;
        withSummary.push_back("--summary");
        withSummary.push_back(run.summary.string());
        run.outcome = run.install->Run(withSummary);
    }
    return run;
}

/// Puts the data folder that the shared run of `args` left into `install`'s persistent folder,
/// as if the install had made that run itself; answers the run.
inline const SharedRun& RunSharedInto(const ArenaInstall& install, const std::vector<std::string>& args) {
    const SharedRun& run = RunShared(args);
    std::filesystem::remove_all(install.Persistent());
    if (std::filesystem::exists(run.install->Persistent()))
        std::filesystem::copy(run.install->Persistent(), install.Persistent(), std::filesystem::copy_options::recursive);
    return run;
}

} // namespace Arena
