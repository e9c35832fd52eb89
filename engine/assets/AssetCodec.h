#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Turns assets into bundle payloads and back. Textures are a small header (u32 width, u32
/// height, little-endian) followed by RGBA8 pixels; text is UTF-8; audio clips are WAV or Ogg
/// Vorbis files (or JSON); every other kind is JSON.
class AssetCodec {
public:
    /// Finds another asset of the same bundle by name (sprite textures, controller clips).
    using Resolver = std::function<Asset*(const std::string& name, AssetKind kind)>;

    /// What decoding produced: the asset, or an error text when the payload is unusable.
    struct Decoded {
        std::unique_ptr<Asset> asset;
        std::vector<std::unique_ptr<Asset>> extras;  ///< further assets made with it (atlas sprites)
        std::string error;
    };

    /// The payload of `asset`; empty with `error` filled when it cannot be stored.
    static std::vector<std::uint8_t> Encode(const Asset& asset, std::string& error);
    /// The asset stored in `payload`; Decoded::error tells why when it has none.
    static Decoded Decode(AssetKind kind, const std::string& name, std::span<const std::uint8_t> payload,
                          const Resolver& resolve);
};

} // namespace engine
