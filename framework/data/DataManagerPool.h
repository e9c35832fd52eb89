#pragma once

#include "framework/data/DataManagerBase.h"
#include "framework/data/ModelRegister.h"
#include "framework/kernel/CLog.h"

#include "engine/core/TypeRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace GameFramework {

/// The registry of the running game's data models, one per class: creates them from their
/// ModelRegister attribute, saves them all on request, releases them, and routes the
/// save-data sync's traffic to them. Also holds the process-wide switch that stops every save
/// (set while a login runs and after an account's local data were cleared). Singleton; main
/// thread.
class DataManagerPool {
public:
    /// The pool, created on first use.
    static DataManagerPool* Instance();

    /// OnInit creates the models of the running game from their attributes; set by the logic
    /// module before OnInit.
    bool AutoRegister = true;

    // Lifecycle
    /// Clears the save switch, creates an empty registry and, when AutoRegister, creates,
    /// initialises and registers every model class marked for AppSetting::MineGameName.
    void OnInit();
    /// Saves (unless saving is switched off), releases every model and empties the registry.
    /// The save switch is kept: a release must not bring back data that were just cleared.
    void OnRelease();
    /// Drops the registry without saving and restores the defaults (tests, a new boot).
    void Reset();

    // Models
    /// Registers `model` under T and, when `init`, calls its OnInit; AutoSyn comes from T's
    /// ModelRegister when it has one. A second model of a registered class is refused with an
    /// error (the first stays). Answers `model`. Throws GameFrameworkException before OnInit.
    template <class T>
    std::shared_ptr<T> AddModel(std::shared_ptr<T> model, bool init = true) {
        static_assert(std::is_base_of_v<DataManagerBase, T>);
        AddModelAs(std::type_index(typeid(T)), model, init);
        return model;
    }
    /// The model registered under T, or null (with a warning).
    template <class T>
    T* GetModel() const {
        if (DataManagerBase* model = Find(std::type_index(typeid(T)))) return dynamic_cast<T*>(model);
        CLog::Warning("未找到[" + std::string(T::StaticTypeName()) + "]数据管理器");
        return nullptr;
    }
    /// The model registered under the class `type`; null with an error for a null type, null
    /// with a warning when none is registered.
    DataManagerBase* GetModel(const engine::TypeInfo* type) const;
    /// The registered models in registry order; none before OnInit.
    std::vector<DataManagerBase*> Models() const;
    /// Whether OnInit has created the registry.
    bool HasRegistry() const { return m_models.has_value(); }

    // Saving
    /// Calls OnSave of every model; a model that throws is logged and the others go on.
    void SaveData();
    /// Switches every save (models and UserDataPrefs) off or back on; logged as a warning.
    static void SetSaveDisabled(bool disabled);
    /// Whether saving is switched off.
    static bool IsSaveDisabled() { return s_saveDisabled; }

    // Save-data sync
    /// The server's text for `key`: every model of that key takes it and writes it locally.
    void OnServerData(std::string_view key, const std::string& text);
    /// For each key, the first model of that key saves for upload only (no local write).
    void UploadKeys(const std::vector<std::string>& keys);

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<DataManagerBase> model;
    };

    DataManagerPool() = default;

    void AddModelAs(std::type_index type, const std::shared_ptr<DataManagerBase>& model, bool init);
    DataManagerBase* Find(std::type_index type) const;
    /// Registers under `type`, replacing an entry of the same class in its place.
    void Put(std::type_index type, std::shared_ptr<DataManagerBase> model);
    void CreateRegisteredModels();

    std::optional<std::vector<Entry>> m_models;
    static inline bool s_saveDisabled = false;
};

} // namespace GameFramework
