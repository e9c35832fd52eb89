/*
 * Takes the arena through one cycle: a map of the level is picked, the old one is unloaded, and
 * map and sky are requested side by side. When both are in, the ball, the spawn points and the
 * pick-ups are set up and the match moves to Enter. If the pick falls on the map already standing,
 * only that last step runs again. Load callbacks carry the serial of their request and drop out
 * when it is no longer current. The skybox timer runs apart from this, from Init until the far
 * clip plane is short enough.
 */
#include "game/core/MapCtrl.h"

#include "engine/assets/Resources.h"
#include "engine/routine/Waits.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/BallModel.h"
#include "game/core/MapModel.h"
#include "game/core/MatchSeams.h"
#include "game/core/PropModel.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/GameRandom.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/OnlineDataConfig.h"

namespace Proj_ylm {

using GameFramework::CLog;

// The timer goes first, while its id is still known. Raising both serials makes callbacks of loads
// still under way return early, so they can't fill the cleared fields again.
void MapCtrl::ResetState() {
    OnDispose();
    CurLevelConfig.reset();
    CurMapCfg.reset();
    _mapRes.reset();
    _skyBoxRes.reset();
    _mapObj.Reset();
    _skyBoxObj.Reset();
    _bornPoints.clear();
    _curBornPoints.clear();
    _ballModel.Reset();
    _props.clear();
    _halfLoaded = false;
    _mapReady = false;
    ++_loadSerial;
    ++_propSerial;
}

BallModel* MapCtrl::GetBallModel() const { return _ballModel.Get(); }

// ---- Map choice and load -------------------------------------------------------------------

engine::Task<> MapCtrl::OnEnter() {
    _mapReady = false;
    ClearBornPoints();
    // The old sky may stay for the coming match, so the shrinking done by CheckSkyBox is undone
    // here.
    RestSkyBox();
    if (!PickMap()) {
        OnMapReady();
    } else {
        co_await UnloadMap();
        LoadMap([this] { OnMapReady(); });
    }
    // On the loading path this follows the request, not the arrival of the map. HasMap tells
    // whether the ready step has run.
    GameFramework::MsgDispatcher::SendMessage("MapComplete");
}

void MapCtrl::ClearBornPoints() {
    _bornPoints.clear();
    _curBornPoints.clear();
}

// Returns false when the random pick is the map already standing, which then stays in the scene. A
// missing level or an empty map list leaves the configuration null and returns true, and LoadMap
// then reports the failure.
bool MapCtrl::PickMap() {
    CurLevelConfig = ConfigMgr::I()->GetLevelConfigById(MVRModule::GameData()->LevelID());
    std::shared_ptr<MapConfig> config;
    if (CurLevelConfig && !CurLevelConfig->mapId.empty()) {
        const auto& ids = CurLevelConfig->mapId;
        // The list size is passed as the upper bound and the result is used as an index, so this
        // relies on the integer Range excluding its upper bound: three ids give 0, 1 or 2.
        config = ConfigMgr::I()->GetMapCfgById(ids[GameRandom::Range(0, static_cast<int>(ids.size()))]);
    }
    if (CurMapCfg && config && CurMapCfg->id == config->id && _mapObj) return false;
    CurMapCfg = config;
    return true;
}

// Works in stages with frames between them: destroy the map object, release the templates, then
// sweep unused assets. The waits let each stage take effect before the next one depends on it. The
// sky object stays until its successor arrives in LoadMap.
engine::Task<> MapCtrl::UnloadMap() {
    if (!_mapObj) co_return;
    engine::Object::Destroy(_mapObj.Get());
    _mapObj.Reset();
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    // The map's bundles go back to the resource module, then the assets nobody refers to.
    GameAssets::Release(_mapRes);
    GameAssets::Release(_skyBoxRes);
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitForEndOfFrame();
}

void MapCtrl::MapLoadFailed(const std::string& reason) {
    CLog::Error(reason);
    // Forgotten, so the next map choice loads it again; half a map is not kept.
    CurMapCfg.reset();
    // Map and sky load independently, so one can fail while the other is under way. With both
    // requested under serial 5, this makes it 6 and the later result is ignored.
    ++_loadSerial;
    _mapReady = false;
    if (_mapObj) engine::Object::Destroy(_mapObj.Get());
    _mapObj.Reset();
    RazudGameCtrl::I()->SetupFailed(reason);
}

// Runs completion once, after both templates have been instantiated, in whichever order they
// arrive. Either one failing ends the whole load through MapLoadFailed, and completion is not
// called.
void MapCtrl::LoadMap(std::function<void()> completion) {
    _halfLoaded = false;
    if (!CurMapCfg) {
        MapLoadFailed("加载地图失败 mod=");
        return;
    }
    const int serial = ++_loadSerial;
    // The callbacks hold their own reference, since CurMapCfg can be reset or replaced before they
    // run.
    auto cfg = CurMapCfg;
    // The first arrival finds _halfLoaded false and only sets it; the second finds it true and
    // completes the load.
    auto arrived = [this, completion, serial] {
        if (serial != _loadSerial) return;
        if (_halfLoaded) completion();
        _halfLoaded = true;
    };
    GameAssets::LoadTemplate(cfg->mod, [this, cfg, serial, arrived](GameAssets::Result res) {
        if (serial != _loadSerial) return;
        engine::GameObject* map = res ? res->Instantiate(true) : nullptr;
        if (!map) {
            MapLoadFailed("加载地图失败 mod=" + cfg->mod);
            return;
        }
        _mapRes = res;
        map->GetTransform()->SetPosition(engine::Vector3::Zero());
        _mapObj = map;
        arrived();
    });
    GameAssets::LoadTemplate(cfg->skyBox, [this, cfg, serial, arrived](GameAssets::Result res) {
        if (serial != _loadSerial) return;
        engine::GameObject* sky = res ? res->Instantiate(true) : nullptr;
        if (!sky) {
            MapLoadFailed("假天空盒子加载失败 " + cfg->skyBox);
            return;
        }
        _skyBoxRes = res;
        // The previous sky is removed only now that its replacement exists, so a failed sky load
        // leaves the old one standing.
        if (_skyBoxObj) engine::Object::Destroy(_skyBoxObj.Get());
        sky->GetTransform()->SetPosition(engine::Vector3::Zero());
        _skyBoxObj = sky;
        arrived();
    });
}

// ---- Map ready -----------------------------------------------------------------------------

void MapCtrl::OnMapReady() {
    // The ball outlives map changes: an existing one is reactivated, since GameExit hides it, and
    // put back to its start. It is created only when there is none.
    if (BallModel* ball = _ballModel.Get()) {
        ball->GetGameObject()->SetActive(true);
        ball->GetTransform()->SetPosition({0, 1, 0});
        ball->Reset();
    } else {
        engine::GameObject* go = engine::GameObject::Create("Ball");
        go->GetTransform()->SetPosition({0, 1, 0});
        _ballModel = go->AddComponent<BallModel>();
    }
    CollectBornPoints();
    PlaceProps();
    // Set before the state change, so code reacting to Enter already sees HasMap as true.
    _mapReady = true;
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Enter, 0);
}

// The map's own list is preferred, without its null entries. If the map has no model or its list
// is empty, the children of the object tagged Tag1 serve instead. _bornPoints keeps the full set
// while _curBornPoints is used up by GetCreatePoint.
void MapCtrl::CollectBornPoints() {
    _bornPoints.clear();
    MapModel* model = _mapObj ? _mapObj->GetComponent<MapModel>() : nullptr;
    if (model && !model->m_bornPoints.empty()) {
        for (auto& p : model->m_bornPoints)
            if (p) _bornPoints.push_back(p);
    } else {
        CLog::Error(CurMapCfg ? std::to_string(CurMapCfg->id) + "地图没有找到生成点!!!!" : std::string("地图没有找到生成点"));
        if (engine::GameObject* holder = engine::GameObject::FindWithTag("Tag1"))
            for (int i = 0; i < holder->GetTransform()->GetChildCount(); ++i) _bornPoints.emplace_back(holder->GetTransform()->GetChild(i));
    }
    _curBornPoints = _bornPoints;
}

// With three points, the first three calls hand out each one once in random order. The fourth logs
// an error and picks from the full list, so positions can repeat from then on. With no points at
// all, x and z are drawn from the 10 to 50 range at height 0.
engine::Vector3 MapCtrl::GetCreatePoint() {
    if (!_curBornPoints.empty()) {
        const int index = GameRandom::Range(0, static_cast<int>(_curBornPoints.size()));
        // Copied out before the erase, which would invalidate a reference into the vector.
        engine::Ref<engine::Transform> point = _curBornPoints[index];
        _curBornPoints.erase(_curBornPoints.begin() + index);
        if (point) return point->GetPosition();
    }
    CLog::Error("出生点_curBornPoints信息为空或者长度为0");
    if (!_bornPoints.empty()) {
        engine::Ref<engine::Transform> point = _bornPoints[GameRandom::Range(0, static_cast<int>(_bornPoints.size()))];
        if (point) return point->GetPosition();
    }
    return {GameRandom::Range(10.0f, 50.0f), 0.0f, GameRandom::Range(10.0f, 50.0f)};
}

// Replaces all pick-ups, so it can run again on a map that is kept. The new serial also discards
// pick-ups still loading from the previous round.
void MapCtrl::PlaceProps() {
    if (!_mapObj) return;
    for (auto it = _props.rbegin(); it != _props.rend(); ++it)
        if (*it) engine::Object::Destroy((*it)->GetGameObject());
    _props.clear();
    ++_propSerial;
    MapModel* model = _mapObj->GetComponent<MapModel>();
    if (!CurMapCfg || !model) return;
    const auto* online = OnlineDataConfig::I();
    const int finished = MVRModule::GameData()->FinishGameNum();
    for (int id : CurMapCfg->props) {
        auto cfg = ConfigMgr::I()->GetPropConfigById(id);
        if (!cfg) continue;
        // A setting of 0 or less turns this kind off; otherwise it is the number of finished games
        // needed. With 3, a player with 2 finished games gets none and one with 3 does.
        if (cfg->Type() == PropEnum::Video && online->onlineInvincibleOpen > 0 && finished >= online->onlineInvincibleOpen)
            PlaceProp(cfg, model->m_videoPropPoints);
        else if (cfg->Type() == PropEnum::Gold && online->onlinePickUpGold > 0 && finished >= online->onlinePickUpGold)
            PlaceProp(cfg, model->m_goldPropPoints);
    }
}

void MapCtrl::PlaceProp(const std::shared_ptr<PropConfig>& cfg, const std::vector<engine::Ref<engine::Transform>>& points) {
    if (points.empty()) return;
    engine::Ref<engine::Transform> point = points[GameRandom::Range(0, static_cast<int>(points.size()))];
    if (!point) return;
    const int serial = _propSerial;
    GameAssets::LoadTemplate(cfg->mod, [this, cfg, point, serial](GameAssets::Result res) {
        // The point is tested again on arrival, because its map can be destroyed while the
        // template loads.
        if (serial != _propSerial || !point) return;
        engine::GameObject* go = res ? res->Instantiate(true) : nullptr;
        if (!go) {
            CLog::Error("道具加载失败 mod=" + cfg->mod);
            return;
        }
        // Parented to the point without keeping the world position, then zeroed locally, so the
        // pick-up takes the point's place and rotation.
        go->GetTransform()->SetParent(point.Get(), false);
        go->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        go->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        PropModel* prop = go->GetOrAddComponent<PropModel>();
        prop->Init(cfg);
        _props.emplace_back(prop);
    });
}

// ---- Skybox --------------------------------------------------------------------------------

void MapCtrl::Init() {
    // A check still running from an earlier match is replaced, not leaked.
    OnDispose();
    if (_skyBoxObj) _skyBoxObj->GetTransform()->SetLocalScale(engine::Vector3::One());
    _skyBoxTimerId = MVRModule::Time()->AddLoopTimer(0.02f, true, true, true, [this](float) { CheckSkyBox(); });
}

// Polled by the timer until the far clip plane drops below 550. The sky is then shrunk to a fifth
// and the timer removed, so this happens once per Init. The default camera answer of 1000 keeps it
// polling.
void MapCtrl::CheckSkyBox() {
    const float farClip = MatchSeams::GetCameras().MainCameraFarClip();
    if (farClip >= 550.0f) return;
    if (_skyBoxObj) _skyBoxObj->GetTransform()->SetLocalScale(engine::Vector3::One() * 0.2f);
    OnDispose();
}

void MapCtrl::RestSkyBox() {
    if (_skyBoxObj) _skyBoxObj->GetTransform()->SetLocalScale(engine::Vector3::One());
}

// An id of -1 means no timer, so repeated calls are harmless. The id is cleared even when the time
// module is absent.
void MapCtrl::OnDispose() {
    if (_skyBoxTimerId == -1) return;
    if (auto* time = GameFramework::GameFrameEntry::HaveModule<GameFramework::TimeModule>()) time->RemoveLoopTimer(_skyBoxTimerId);
    _skyBoxTimerId = -1;
}

// ---- Ball ----------------------------------------------------------------------------------

void MapCtrl::GameStart() {
    if (BallModel* ball = _ballModel.Get()) ball->Init();
}

void MapCtrl::GameContinue() {
    if (BallModel* ball = _ballModel.Get()) ball->GameContinue();
}

void MapCtrl::LoadBall(int ballId, std::function<void()> callback, bool active) {
    // Without a ball the request is dropped and the callback with it, so the map-ready step has to
    // come first.
    if (BallModel* ball = _ballModel.Get()) ball->LoadBall(ballId, std::move(callback), active);
}

float MapCtrl::GetBallCurSpeed() const {
    BallModel* ball = _ballModel.Get();
    return ball ? ball->CurSpeed() : 1.0f;
}

// Hides the ball while the next map is chosen; OnMapReady shows it again.
engine::Task<> MapCtrl::GameExit() {
    if (BallModel* ball = _ballModel.Get()) ball->GetGameObject()->SetActive(false);
    co_await OnEnter();
}

} // namespace Proj_ylm
