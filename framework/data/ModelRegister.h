#pragma once

#include "engine/core/TypeRegistry.h"

#include <string>
#include <utility>

namespace GameFramework {

/// Marks a registered DataManagerBase class as a data model of a game, so that
/// DataManagerPool::OnInit creates it when that game runs:
/// `Register<Model>().Base<DataManagerBase>().WithAttribute<ModelRegister>("Arena")`.
class ModelRegister : public engine::Attribute {
public:
    explicit ModelRegister(std::string gameName, bool autoSyn = true) : GameName(std::move(gameName)), AutoSyn(autoSyn) {}

    /// The game the model belongs to (compared with AppSetting::MineGameName).
    std::string GameName;
    /// The model's data follow the logged-in user: they live in the user folder and are
    /// synchronised with the server.
    bool AutoSyn = true;
};

} // namespace GameFramework
