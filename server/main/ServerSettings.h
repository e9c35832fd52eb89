#pragma once

#include "server/api/Limits.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace saveserver {

/// Everything the program is told on its command line.
struct ServerSettings {
    std::string address = "127.0.0.1";
    std::uint16_t port = 8080;                ///< 0 picks a free port
    std::string store = "sqlite:saveserver.db";
    int threads = 4;                          ///< threads running the one io_context
    Limits limits;
    std::size_t maxHeaderBytes = 16 * 1024;
    std::chrono::milliseconds readTimeout{15000};  ///< to receive a whole request, idle time included
    std::chrono::milliseconds writeTimeout{15000}; ///< to send one reply
    std::size_t maxConnections = 10000;            ///< connections past this are closed at once
};

/// The outcome of reading the command line.
struct ParsedArguments {
    std::optional<ServerSettings> settings; ///< none when the program should only print and exit
    std::string message;                    ///< the help text, or what was wrong
    int exitCode = 0;
};

/// Reads `--listen ADDR:PORT`, `--store SPEC`, `--help` and the limit settings.
ParsedArguments ParseArguments(const std::vector<std::string>& args);

/// The text `--help` prints.
std::string HelpText();

} // namespace saveserver
