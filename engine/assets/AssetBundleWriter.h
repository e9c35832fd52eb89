#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Builds bundle bytes (layout in AssetBundle.h) for the bundle tool and tests.
class AssetBundleWriter {
public:
    /// Encodes `asset` under its name; answers false (logged, nothing added) when it cannot be
    /// stored or the name is taken.
    bool AddAsset(const Asset& asset);
    /// Adds a payload as given, without checking it.
    bool AddRaw(std::string name, AssetKind kind, std::vector<std::uint8_t> payload);

    /// The whole bundle.
    std::vector<std::uint8_t> ToBytes() const;
    /// Writes the bundle as the whole file (durably); false when the write fails.
    bool WriteToFile(const std::string& path) const;

private:
    struct Pending {
        std::string name;
        AssetKind kind;
        std::vector<std::uint8_t> payload;
    };
    std::vector<Pending> m_assets;
};

} // namespace engine
