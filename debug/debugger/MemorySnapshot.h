#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CommonGameModule::Debugger {

/// One loaded engine object as the memory pages see it.
struct MemoryObject {
    std::string name;
    std::string className;  ///< short class name of its run-time class
    std::int64_t size = 0;  ///< estimated bytes
    bool isAsset = false;
};

/// Every loaded object now: the assets of the store and the objects and components of every scene.
std::vector<MemoryObject> TakeMemorySnapshot();

} // namespace CommonGameModule::Debugger
