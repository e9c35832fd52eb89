#pragma once

namespace GameFramework {
class EffectModule;
class LangModule;
class TimeModule;
class UIModule;
} // namespace GameFramework

namespace Proj_ylm {

class AudioDefine;
class ConfigMgr;
class MVRGameDataManage;
class MVRLoaclDataManager;
class OnlineDataConfig;

/// Start steps of the meta layer's start gate.
enum class StartStep : int { Config = 1, Data = 2, AssetBundle = 3 };

/// The game's static access hub and its start gate.
class MVRModule {
public:
    /// The data models of the pool; made and registered when the pool has none yet.
    static MVRGameDataManage* GameData();
    static MVRLoaclDataManager* LocalData();
    static ConfigMgr* Config();
    static OnlineDataConfig* OnlineData();
    static GameFramework::TimeModule* Time();
    /// The framework modules the game reaches through the hub.
    static GameFramework::UIModule* UI();
    static GameFramework::EffectModule* Effect();
    static GameFramework::LangModule* Lang();
    /// The game's sounds by kind of event.
    static AudioDefine* Audio();

    /// Marks a start step done; when every step is, starts the game once.
    static void EneterGame(StartStep step);
    /// Forgets the steps and the started flag (a new boot).
    static void ResetStartGate();
    static bool IsGameStarted() { return s_started; }

private:
    static inline int s_steps = 0;
    static inline bool s_started = false;
};

} // namespace Proj_ylm
