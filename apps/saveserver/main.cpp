// saveserver: the account and save-data server. See --help.
#include "server/main/ServerSettings.h"
#include "server/net/SaveServer.h"
#include "server/store/OpenStore.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace saveserver;
    // Starts at argv + 1, so the program name is not parsed as an argument.
    const ParsedArguments parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    // Without settings the run ends here, and the exit code picks the stream: 0 prints to standard
    // output, other codes to standard error.
    if (!parsed.settings) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    const ServerSettings& settings = *parsed.settings;
    // Declared before the server, so it is destroyed after the server that was given a reference
    // to it.
    std::unique_ptr<SaveStore> store;
    try {
        store = OpenStore(settings.store, settings.threads);
    } catch (const std::exception& e) {
        std::cerr << "saveserver: " << e.what() << "\n";
        return 1;
    }
    SaveServer server(settings, *store);
    try {
        server.DrainOnSignals();
        server.Start();
    } catch (const std::exception& e) {
        std::cerr << "saveserver: " << e.what() << "\n";
        return 1;
    }
    // Comes after Start and is flushed at once, so a process reading the output through a pipe can
    // wait for this line.
    std::cout << "saveserver: listening on " << settings.address << ":" << server.Port() << std::endl;
    server.Wait();
    std::cout << "saveserver: stopped" << std::endl;
    return 0;
}
