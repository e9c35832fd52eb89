#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The project's sorting layers, drawn in list order: "Default", "UIWindow", "Top". A layer's
/// id is fixed; its value is its position in the draw order.
class SortingLayer {
public:
    SortingLayer() = delete;

    /// Id of the layer of that name; 0 ("Default") for an unknown name.
    static int NameToID(std::string_view name);
    /// Name of the layer of that id; empty for an unknown id.
    static std::string IDToName(int id);
    /// Draw position of the layer (higher draws later, on top); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
    /// The layer names in draw order.
    static const std::vector<std::string>& Layers();
};

} // namespace engine
