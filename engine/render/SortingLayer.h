#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The project's sorting layers, drawn in id order: "Default" (id 0), "UIWindow", "Top", then
/// any added by name, each keeping the id it was given first.
class SortingLayer {
public:
    SortingLayer() = delete;

    /// The id of the layer `name`, adding it when new.
    static int Add(std::string_view name);
    /// The id of `name`; 0 ("Default") when there is no such layer.
    static int NameToID(std::string_view name);
    /// The name of layer `id`, or "" for an unknown id.
    static std::string IDToName(int id);
    /// Draw position of the layer (higher draws later, on top); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
    /// Every layer name in id order.
    static std::vector<std::string> Layers();
};

} // namespace engine
