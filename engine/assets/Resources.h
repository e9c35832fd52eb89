#pragma once
// The built-in resources folder: files shipped under <Application::DataPath()>/Resources/.
// A path names a file without its extension, with "/" between folders:
//   Text                "<path>.txt", else "<path>.bytes", else "<path>.json" (read as they are)
//   GameObjectTemplate  "<path>.prefab", the JSON text of the template's root node
//   Material            "<path>.mat", its shader and properties as JSON (as bundles store them)
//   AudioClip           "<path>.wav", else "<path>.ogg" (decoded)
// Loaded assets are kept by path and kind and answered again while they live.

#include "engine/assets/Asset.h"

#include <string_view>
#include <vector>

namespace engine {

/// Loads built-in resources by path and frees assets nothing refers to. Main thread.
class Resources {
public:
    Resources() = delete;

    /// The resource at `path` of that kind; null when there is none, it cannot be read or it
    /// is malformed (logged), or the kind is not one of the folder's kinds.
    static Asset* Load(std::string_view path, AssetKind kind);
    /// Load for the kind of T.
    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(Load(path, T::StaticKind));
    }

    /// Every resource of that kind directly in `folder` (empty: the top), by file name.
    static std::vector<Asset*> LoadAll(std::string_view folder, AssetKind kind);
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Asset* a : LoadAll(folder, T::StaticKind)) out.push_back(static_cast<T*>(a));
        return out;
    }

    /// Destroys the assets no Ref handle refers to any more: those left behind by bundles
    /// unloaded without their objects, and loaded built-in resources. Answers how many went.
    static int UnloadUnusedAssets();
};

} // namespace engine
