#pragma once

#include "apps/arena/ArenaConfigTables.h"
#include "apps/arena/ArenaProcedureLaunch.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/ProcedureManager.h"
#include "framework/resources/ConfigRead.h"
#include "framework/startup/IGameStart.h"
#include "sdk/SDKToolManager.h"

#include <memory>
#include <utility>

namespace Arena {

/// The game's start script until the game core exists: it reads the arena's tables, answers
/// the other hooks at once so the start-up chain runs through, registers and starts the
/// arena's procedure, and remembers that the chain reached StartGame.
class ArenaGameStart : public GameFramework::IGameStart {
    ENGINE_TYPE("Proj_ylm.ArenaGameStart")

public:
    void InitPatchManager() override { LoadingUIShow(); }
    /// Package resources: the tables come from the resource package.
    void InitConfig_newRes() override {
        ReadTables();
        InitConfigOver();
    }
    /// Classic resources: the tables come from the loaded configuration bundle.
    void InitConfig(std::shared_ptr<GameFramework::ResourcesInfo> configRes) override {
        GameFramework::ConfigRead::configRes = std::move(configRes);
        ReadTables();
        InitConfigOver();
    }
    void MnieGameProjectSetting() override {
        // Until the platform side reports the build type, the arena runs as a test build, so
        // the framework keeps its log (procedure lines included) on.
        Sdk::SDKToolManager::Instance()->IsDebugVer = true;
    }
    void RegisterProcedure() override {
        GameFramework::GameFrameEntry::GetModule<GameFramework::ProcedureManager>()->Register(
            {std::make_shared<ArenaProcedureLaunch>()});
    }
    void StartGame() override {
        GameFramework::GameFrameEntry::GetModule<GameFramework::ProcedureManager>()->StartProcedure<ArenaProcedureLaunch>();
        m_started = true;
    }

    bool HasStarted() const { return m_started; }
    /// The tables read by InitConfig or InitConfig_newRes.
    const ArenaConfigTables& Tables() const { return m_tables; }

protected:
    void OnDestroy() override {
        // The procedures belong to this game: ending them with it writes the leave line and
        // lets a later boot register them again.
        if (GameFramework::GameFrameEntry::HaveModule<GameFramework::ProcedureManager>())
            GameFramework::GameFrameEntry::ShutdownModule<GameFramework::ProcedureManager>();
    }

private:
    void ReadTables() {
        m_tables = {};
        m_tables.Read();
        GameFramework::CLog::Log("配置表读取完成：" + m_tables.Summary());
    }

    ArenaConfigTables m_tables;
    bool m_started = false;
};

} // namespace Arena
