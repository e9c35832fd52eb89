#pragma once

namespace engine {
class Object;
}

namespace GameFramework {

/// Makes and frees pooled screen instances from their template assets.
class UIFormInstanceHelper {
public:
    UIFormInstanceHelper() = delete;

    /// A copy of the asset when it is a scene object; null for anything else.
    static engine::Object* InstantiateUIForm(engine::Object* asset);
    /// Destroys the instance (at the end of the frame); the asset stays.
    static void ReleaseUIForm(engine::Object* asset, engine::Object* instance);
};

} // namespace GameFramework
