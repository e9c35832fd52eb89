#pragma once

// The saveserver program started by a test in a folder of its own, its output in files there.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace saveserver::test {

/// The program running in `folder`, its output in files there.
class Program {
public:
    Program(const std::filesystem::path& folder, std::vector<std::string> args) : m_folder(folder) {
        args.insert(args.begin(), GF_SAVESERVER_EXE);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (folder / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, (folder / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The program's default store lands in its working folder.
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        std::filesystem::current_path(previous);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Program() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            Wait();
        }
    }
    /// The port from the "listening on" line, waiting for it up to 10 s; 0 when none came.
    int Port() {
        for (int i = 0; i < 1000; ++i) {
            const std::string out = Out();
            const auto at = out.find("listening on ");
            const auto end = out.find('\n', at);
            if (at != std::string::npos && end != std::string::npos)
                return std::stoi(out.substr(out.rfind(':', end) + 1, end));
            if (Exited()) return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    }
    void Signal(int signal) { kill(m_pid, signal); }
    /// The exit status, or 128 + signal.
    int Wait() {
        if (m_pid <= 0) return m_status;
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_status;
    }
    std::string Out() const { return Read("out.txt"); }
    std::string Err() const { return Read("err.txt"); }

private:
    bool Exited() {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_pid = -1;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }
    std::string Read(const char* name) const {
        std::ifstream in(m_folder / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path m_folder;
    pid_t m_pid = -1;
    int m_status = -1;
};

} // namespace saveserver::test
