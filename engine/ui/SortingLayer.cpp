/*
 * Maps layer names to ids and draw positions through one fixed list. The index in that list serves
 * as both id and value, so reordering the names changes both.
 */
#include "engine/ui/SortingLayer.h"

namespace engine {

const std::vector<std::string>& SortingLayer::Layers() {
    static const std::vector<std::string> layers{"Default", "UIWindow", "Top"};
    return layers;
}

int SortingLayer::NameToID(std::string_view name) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    // Same result as for "Default", so a caller cannot tell an unknown name from that layer.
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    const auto& layers = Layers();
    return id >= 0 && id < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(id)] : std::string();
}

int SortingLayer::GetLayerValueFromID(int id) {
    return id >= 0 && id < static_cast<int>(Layers().size()) ? id : 0;
}

} // namespace engine
