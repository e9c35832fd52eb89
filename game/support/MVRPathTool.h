/*
 * Builds relative asset paths by joining a fixed folder prefix, a caller's name and, for some
 * kinds, a file suffix. GetPath selects the pieces by enum value from constant strings, several of
 * which are composed from others when the program starts.
 */
#pragma once

#include "game/support/MVRStringTool.h"

#include <string>

namespace Proj_ylm {

/// Kinds of asset paths of MVRPathTool::GetPath.
enum class PathEnum {
    // The numbers are explicit and have gaps, such as 4 and 10 to 17. An integer cast to a value
    // in a gap matches no case in GetPath and yields an absent path.
    Scene = 0,
    WayLine = 1,
    Entity = 2,
    Textures = 3,
    MaterialsStar = 5,
    MaterialsModel = 6,
    Texturesloading = 7,
    QmrLevelCfg = 8,
    QmrEntity = 9,
    EffectScenePath = 18,
    SpineDataAssete = 20,
};

/// The game's asset path table.
struct MVRPathTool {
    // GetPath adds neither this prefix nor GamePath, so its results start at folders such as
    // Scene/ or Model/.
    static inline const std::string AssetsPath = "Assets/";
    static inline const std::string GamePath = "GameMain/";
    static inline const std::string ScenePath = "Scene/";
    static inline const std::string ModelPath = "Model/";
    static inline const std::string DataPath = "Data/";
    static inline const std::string MaterialsPath = "Materials/";
    static inline const std::string ModelEntityPath = "Model/" + std::string("Entity/");
    // Composed from ModelPath, which must stay declared above it: these strings are initialised in
    // order of declaration, and reading one too early would use an unconstructed string. The same
    // holds for the other composed paths.
    static inline const std::string ModelWayLinePath = ModelPath + "WayLine/";
    static inline const std::string QmrModelEntityPath = ModelPath + "QmrEntity/";
    static inline const std::string TexturesPath = ModelPath + "Textures/";
    // Stands on its own and is not placed below TexturesPath.
    static inline const std::string TexturesloadingPath = "loading/";
    static inline const std::string QmrLevelCfgPath = DataPath + "QmrLevelCfg/";
    static inline const std::string MaterialsStarPath = MaterialsPath + "materials/";
    static inline const std::string MaterialsModelPath = MaterialsPath + "Model/";
    static inline const std::string EffectScenePath = "Effect/Scene/";
    static inline const std::string SpineDataAssetePath = "Animation/Spine/";
    static inline const std::string LevelNamePre = "Level_";
    // The capital J counts wherever file names are case-sensitive.
    static inline const std::string JsonSuffix = ".Json";
    static inline const std::string MaterSuffix = ".mat";
    static inline const std::string Bytes = ".bytes";
    static inline const std::string spineDataSuffix = ".asset";

    /// The path of `name` for the kind; absent for a kind without a path. An absent name gives
    /// the prefix (and suffix) alone.
    static Text GetPath(TextArg name, PathEnum kind) {
        // The caller supplies the bare name, since the suffix is added here for some kinds:
        // WayLine with "a" gives Model/WayLine/a, and QmrLevelCfg with "a" gives
        // Data/QmrLevelCfg/a.Json.
        switch (kind) {
        case PathEnum::Scene: return MVRStringTool::Append(ScenePath, name);
        case PathEnum::WayLine: return MVRStringTool::Append(ModelWayLinePath, name);
        case PathEnum::Entity: return MVRStringTool::Append(ModelEntityPath, name);
        case PathEnum::Textures: return MVRStringTool::Append(TexturesPath, name);
        case PathEnum::MaterialsStar: return MVRStringTool::Append(MaterialsStarPath, name, MaterSuffix);
        case PathEnum::MaterialsModel: return MVRStringTool::Append(MaterialsModelPath, name, MaterSuffix);
        case PathEnum::Texturesloading: return MVRStringTool::Append(TexturesloadingPath, name);
        case PathEnum::QmrLevelCfg: return MVRStringTool::Append(QmrLevelCfgPath, name, JsonSuffix);
        case PathEnum::QmrEntity: return MVRStringTool::Append(QmrModelEntityPath, name);
        // The enumerator and the string share a name; the scoped enum keeps them apart, so the
        // unqualified one is the folder prefix.
        case PathEnum::EffectScenePath: return MVRStringTool::Append(EffectScenePath, name);
        case PathEnum::SpineDataAssete: return MVRStringTool::Append(SpineDataAssetePath, name, spineDataSuffix);
        }
        return std::nullopt;
    }
};

} // namespace Proj_ylm
