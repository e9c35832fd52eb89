/*
 * Turns the command line into settings, reading the options in order as pairs of name and value.
 * ParseArguments collects them in a local ServerSettings and copies that into the result only
 * after the last option has passed, so a failure returns its message and exit code without
 * half-read settings. ReadNumber supplies the strict number check for the port, the limits and the
 * timeouts.
 */
#include "server/main/ServerSettings.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace saveserver {

namespace {
// Accepts plain decimal digits only: from_chars takes no sign or leading space for an unsigned
// type, the end test refuses "12x", and a value over 64 bits comes back as an error.
bool ReadNumber(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
} // namespace

// The defaults are written out as text, so they must be changed together with the structs: 4194304
// is the 4 * 1024 * 1024 of Limits.
std::string HelpText() {
    return "usage: saveserver [options]\n"
           "  --listen ADDR:PORT        address to serve on (default 127.0.0.1:8080; port 0 picks one)\n"
           "  --store SPEC              sqlite:PATH (default sqlite:saveserver.db) or postgresql://...\n"
           "  --threads N               threads serving requests (default 4)\n"
           "  --max-body-bytes N        largest request body (default 4194304)\n"
           "  --max-keys N              most data keys in one request (default 256)\n"
           "  --max-key-bytes N         longest data key (default 128)\n"
           "  --max-value-bytes N       longest stored text (default 1048576)\n"
           "  --max-text-bytes N        longest user id or other text field (default 4096)\n"
           "  --read-timeout-ms N       time to receive one request, idle time included (default 15000)\n"
           "  --write-timeout-ms N      time to send one reply (default 15000)\n"
           "  --max-connections N       connections served at once (default 10000)\n"
           "  --help                    print this text\n"
           "SIGTERM or SIGINT: stop accepting, finish the requests under way, then exit 0.\n";
}

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    ParsedArguments parsed;
    ServerSettings settings;
    auto fail = [&](std::string message) {
        parsed.message = std::move(message) + "\n" + HelpText();
        parsed.exitCode = 2;
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Help ends the parse at once: options after it are not checked, and those before it are
        // dropped.
        if (name == "--help" || name == "-h") {
            parsed.message = HelpText();
            return parsed;
        }
        static const char* const kKnown[] = {"--listen", "--store", "--threads", "--max-body-bytes", "--max-keys",
                                             "--max-key-bytes", "--max-value-bytes", "--max-text-bytes",
                                             "--read-timeout-ms", "--write-timeout-ms", "--max-connections"};
        // Tested before the value is asked for, so a misspelt last option is called unknown rather
        // than short of a value.
        if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown))
            return fail("saveserver: unknown option " + name);
        if (i + 1 >= args.size()) return fail("saveserver: " + name + " needs a value");
        const std::string& value = args[++i];
        std::uint64_t number = 0;
        if (name == "--listen") {
            // The last colon splits, which lets IPv6 through: [::1]:8080 gives port 8080 and,
            // without its brackets, address ::1. Port 0 passes here, while the numeric options
            // below refuse zero.
            const auto colon = value.rfind(':');
            if (colon == std::string::npos || !ReadNumber(value.substr(colon + 1), number) || number > 65535)
                return fail("saveserver: --listen wants ADDR:PORT, not '" + value + "'");
            settings.address = value.substr(0, colon);
            if (settings.address.size() > 2 && settings.address.front() == '[' && settings.address.back() == ']')
                settings.address = settings.address.substr(1, settings.address.size() - 2);
            settings.port = static_cast<std::uint16_t>(number);
        } else if (name == "--store") {
            settings.store = value;
        } else {
            if (!ReadNumber(value, number) || number == 0)
                return fail("saveserver: " + name + " wants a positive number, not '" + value + "'");
            // Clamped in 64 bits before the cast: 5,000,000,000 becomes 256, where casting first
            // would lose the high bits.
            if (name == "--threads") settings.threads = static_cast<int>(std::min<std::uint64_t>(number, 256));
            else if (name == "--max-body-bytes") settings.limits.maxBodyBytes = number;
            else if (name == "--max-keys") settings.limits.maxKeys = number;
            else if (name == "--max-key-bytes") settings.limits.maxKeyBytes = number;
            else if (name == "--max-value-bytes") settings.limits.maxValueBytes = number;
            else if (name == "--max-text-bytes") settings.limits.maxTextBytes = number;
            else if (name == "--read-timeout-ms") settings.readTimeout = std::chrono::milliseconds(number);
            else if (name == "--write-timeout-ms") settings.writeTimeout = std::chrono::milliseconds(number);
            else if (name == "--max-connections") settings.maxConnections = number;
            else return fail("saveserver: unknown option " + name);
        }
    }
    parsed.settings = settings;
    return parsed;
}

} // namespace saveserver
