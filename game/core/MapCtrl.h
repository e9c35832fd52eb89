#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Task.h"
#include "framework/kernel/IControl.h"
#include "game/core/GameAssets.h"
#include "game/data/config/LevelConfig.h"
#include "game/data/config/MapConfig.h"
#include "game/data/config/PropConfig.h"

#include <functional>
#include <memory>
#include <vector>

namespace Proj_ylm {

class BallModel;
class PropModel;

/// Owns the arena of a match: picks and loads the map and its fake sky, keeps the spawn
/// points, places the pick-ups and owns the one ball.
class MapCtrl : public GameFramework::ControlBase<MapCtrl> {
public:
    // Controller hooks
    void OnInit() override {}
    void Updata(float, float) override {}
    /// Removes a running skybox check timer.
    void OnDispose() override;

    // Match calls
    /// Map choice and load; ends in Enter through the map-ready step.
    engine::Task<> OnEnter();
    /// Skybox scale 1 and a new skybox check timer (an earlier one is removed first).
    void Init();
    void GameStart();
    void GameContinue();
    void LoadBall(int ballId, std::function<void()> callback, bool active);
    /// A spawn position: each point of a map load once, then random points of the map.
    engine::Vector3 GetCreatePoint();
    /// The ball's current speed; 1 when there is no ball.
    float GetBallCurSpeed() const;
    void RestSkyBox();
    engine::Task<> GameExit();
    /// A map is loaded and its ready step has run (spawn points, ball, pick-ups).
    bool HasMap() const { return _mapReady && _mapObj; }

    std::shared_ptr<LevelConfig> CurLevelConfig;
    std::shared_ptr<MapConfig> CurMapCfg;
    BallModel* GetBallModel() const;

    // State (read by tools and tests)
    engine::GameObject* MapObject() const { return _mapObj.Get(); }
    engine::GameObject* SkyBoxObject() const { return _skyBoxObj.Get(); }
    const std::vector<engine::Ref<PropModel>>& Props() const { return _props; }
    int SkyBoxTimerId() const { return _skyBoxTimerId; }
    int BornPointsLeft() const { return static_cast<int>(_curBornPoints.size()); }

    /// Back to the state of a fresh launch (tools and tests); the scene objects are left alone.
    void ResetState();

private:
    void ClearBornPoints();
    bool PickMap();
    engine::Task<> UnloadMap();
    void LoadMap(std::function<void()> completion);
    void OnMapReady();
    void CollectBornPoints();
    void PlaceProps();
    void PlaceProp(const std::shared_ptr<PropConfig>& cfg, const std::vector<engine::Ref<engine::Transform>>& points);
    void CheckSkyBox();
    void MapLoadFailed(const std::string& reason);

    GameAssets::Result _mapRes, _skyBoxRes;
    engine::Ref<engine::GameObject> _mapObj, _skyBoxObj;
    std::vector<engine::Ref<engine::Transform>> _bornPoints, _curBornPoints;
    engine::Ref<BallModel> _ballModel;
    std::vector<engine::Ref<PropModel>> _props;
    int _skyBoxTimerId = -1;
    bool _halfLoaded = false;
    bool _mapReady = false;
    int _loadSerial = 0;
    int _propSerial = 0;
};

} // namespace Proj_ylm
