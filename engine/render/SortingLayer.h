#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The project's sorting layers, by id and name. "Default" (id 0) always exists; the others are
/// added by name and keep the id they were given first.
class SortingLayer {
public:
    SortingLayer() = delete;

    /// The id of the layer `name`, adding it when new.
    static int Add(std::string_view name);
    /// The id of `name`, or -1 when there is no such layer.
    static int NameToID(std::string_view name);
    /// The name of layer `id`, or "" for an unknown id.
    static std::string IDToName(int id);
    /// Every layer name in id order.
    static std::vector<std::string> Layers();
};

} // namespace engine
