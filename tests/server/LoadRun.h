#pragma once

#include <string>

namespace saveserver::test {

/// What a load run found.
struct LoadFigures {
    long long updates = 0;          ///< acknowledged updates
    long long lostUpdates = 0;      ///< keys whose stored text is not the last acknowledged one
    long long foreignReads = 0;     ///< reads that returned another account's text
    long long versionFaults = 0;    ///< replies whose version is not the key's previous + 1
    long long failedRequests = 0;   ///< transport failures and non-zero codes
    double seconds = 0;
    double updatesPerSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;

    std::string Summary() const;
};

/// `clients` threads, each its own account on a keep-alive connection, each sending `updates`
/// updates to the server on 127.0.0.1:`port` (reading one key back every tenth update), then
/// reading every key to check that the last acknowledged text is there.
LoadFigures RunLoad(int port, int clients, int updates);

} // namespace saveserver::test
