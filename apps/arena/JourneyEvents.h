#pragma once

#include <string>
#include <vector>

namespace Arena {

/// The journey's look at the analytics the phone received, in the order they came.
class JourneyEvents {
public:
    /// Finds, after the event the previous look found, the first event `id` whose properties
    /// hold every "KEY=VALUE" of `fields` (an old-style event: "label=TEXT"); an error text
    /// naming what came instead when there is none.
    static std::string Expect(const std::string& id, const std::vector<std::string>& fields);
    /// A new program run starts looking from its first event.
    static void Reset();
};

} // namespace Arena
