/*
 * Holds the models in one ordered vector and walks it to save them, release them and hand them
 * server text. The vector is absent until OnInit, and Put relies on its callers having checked
 * that. SaveData, OnRelease and OnServerData walk a copy, whose shared pointers keep the models
 * alive if a hook changes the registry. The save switch is static and separate from the registry,
 * so it outlasts OnRelease until OnInit, Reset or SetSaveDisabled changes it.
 */
#include "framework/data/DataManagerPool.h"

#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameworkException.h"

#include <exception>

namespace GameFramework {

namespace {
/// Runs a model's hook; an error it raises is written to the console with `what`.
template <class F>
void Guarded(const std::string& what, F&& hook) {
    // Catching inside the helper lets the caller's loop go on with the next model.
    try {
        hook();
    } catch (const std::exception& e) {
        engine::Debug::LogError(what + e.what());
    }
}
} // namespace

DataManagerPool* DataManagerPool::Instance() {
    static DataManagerPool pool;
    return &pool;
}

// ---- Lifecycle

void DataManagerPool::OnInit() {
    s_saveDisabled = false;
    // Must come before the models are created, because Put dereferences m_models. A registry left
    // from an earlier OnInit is dropped here without OnSave or OnRelease.
    m_models.emplace();
    if (AutoRegister) CreateRegisteredModels();
    CLog::GameModelLog("初始化DataManagerPool完成");
}

void DataManagerPool::CreateRegisteredModels() {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    for (const engine::TypeInfo* type : registry.WithAttribute<ModelRegister>()) {
        const ModelRegister* mark = type->GetAttribute<ModelRegister>();
        if (mark->GameName != AppSetting::MineGameName) continue;
        if (!registry.IsA(*type, DataManagerBase::StaticTypeName())) continue;
        std::shared_ptr<DataManagerBase> model = registry.CreateAs<DataManagerBase>(type->fullName);
        if (!model) {
            CLog::Error("DataManagerPool: cannot create the data model " + type->fullName);
            continue;
        }
        // Set before OnInit, since a model loads its data there and the flag picks the folder and
        // the source.
        model->AutoSyn(mark->AutoSyn);
        bool ready = true;
        try {
            model->OnInit();
        } catch (const std::exception& e) {
            engine::Debug::LogError("初始化数据[" + model->DataKey() + "]时发生异常=" + e.what());
            ready = false;
        }
        // A model whose OnInit threw is never registered, so SaveData cannot write its half-loaded
        // state over the file. While OnInit runs, the pool finds only the models registered before
        // it.
        if (ready) Put(type->cppType, std::move(model));
    }
}

void DataManagerPool::OnRelease() {
    // Saving comes first, while the models still hold their data; with the switch off it only logs
    // and the release goes on.
    SaveData();
    if (!m_models) return;
    // Hooks may reach the pool again; the registry they see is the one being released.
    for (const Entry& entry : std::vector<Entry>(*m_models))
        Guarded("释放数据[" + entry.model->DataKey() + "]时发生异常=", [&] { entry.model->OnRelease(); });
    // Empties the vector but keeps it present, so HasRegistry stays true; Reset removes it
    // altogether.
    m_models->clear();
}

void DataManagerPool::Reset() {
    m_models.reset();
    AutoRegister = true;
    s_saveDisabled = false;
}

// ---- Models

void DataManagerPool::AddModelAs(std::type_index type, const std::shared_ptr<DataManagerBase>& model, bool init) {
    if (!m_models) throw GameFrameworkException("DataManagerPool: AddModel before OnInit");
    if (!model) throw GameFrameworkException("DataManagerPool: AddModel of no model");
    if (Find(type)) {
        CLog::Error("已添加过数据管理器:" + std::string(model->GetTypeName()));
        return;
    }
    // The class's mark overrides whatever flag the caller set on the model; without a mark the
    // model keeps its own.
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type))
        if (const ModelRegister* mark = info->GetAttribute<ModelRegister>()) model->AutoSyn(mark->AutoSyn);
    // Registered before OnInit, unlike in CreateRegisteredModels, so the hook can already find its
    // model in the pool. An exception from OnInit reaches the caller with the entry in place.
    Put(type, model);
    if (init) model->OnInit();
}

DataManagerBase* DataManagerPool::GetModel(const engine::TypeInfo* type) const {
    if (!type) {
        CLog::Error("类型为null");
        return nullptr;
    }
    if (DataManagerBase* model = Find(type->cppType)) return model;
    CLog::Warning("未找到[" + type->fullName + "]数据管理器");
    return nullptr;
}

std::vector<DataManagerBase*> DataManagerPool::Models() const {
    std::vector<DataManagerBase*> out;
    if (!m_models) return out;
    for (const Entry& entry : *m_models) out.push_back(entry.model.get());
    return out;
}

DataManagerBase* DataManagerPool::Find(std::type_index type) const {
    if (!m_models) return nullptr;
    for (const Entry& entry : *m_models)
        if (entry.type == type) return entry.model.get();
    return nullptr;
}

void DataManagerPool::Put(std::type_index type, std::shared_ptr<DataManagerBase> model) {
    for (Entry& entry : *m_models) {
        if (entry.type == type) {
            // Replacing in place keeps the registry order, which is also the order of saving and
            // releasing.
            entry.model = std::move(model);
            return;
        }
    }
    m_models->push_back({type, std::move(model)});
}

// ---- Saving

void DataManagerPool::SaveData() {
    if (s_saveDisabled) {
        CLog::Warning("数据存储功能被禁用了");
        return;
    }
    if (!m_models) return;
    for (const Entry& entry : std::vector<Entry>(*m_models))
        Guarded("保存数据[" + entry.model->DataKey() + "]时发生异常=", [&] { entry.model->OnSave(); });
}

void DataManagerPool::SetSaveDisabled(bool disabled) {
    engine::Debug::LogWarning(disabled ? "禁用数据全局存储" : "激活数据全局存储");
    s_saveDisabled = disabled;
}

// ---- Save-data sync

void DataManagerPool::OnServerData(std::string_view key, const std::string& text) {
    CLog::GameModelLog("接收到服务器回传数据Key[" + std::string(key) + "] Info[" + text + "]");
    if (!m_models) {
        CLog::Error("DataManagerPool: server data for [" + std::string(key) + "] arrived before OnInit; dropped");
        return;
    }
    for (const Entry& entry : std::vector<Entry>(*m_models)) {
        // DataKey leaves out the namespace, so two classes can share a key; the loop therefore
        // goes on after a match.
        if (entry.model->DataKey() != key) continue;
        entry.model->UpdateDataCallBack(text);
        // Writes directly instead of through SaveLocalData, so text that came from the server is
        // neither counted as a new local version nor queued back to it. If the callback throws,
        // this write is not reached.
        entry.model->WriteLocalFile(text);
    }
}

void DataManagerPool::UploadKeys(const std::vector<std::string>& keys) {
    if (!m_models) {
        CLog::Error("DataManagerPool: an upload was asked before OnInit; nothing to upload");
        return;
    }
    for (const std::string& key : keys) {
        // Owns a reference of its own, so the model survives OnSave even if the hook changes the
        // registry.
        std::shared_ptr<DataManagerBase> model;
        for (const Entry& entry : *m_models)
            if (entry.model->DataKey() == key) {
                model = entry.model;
                break;
            }
        if (!model) continue;
        CLog::GameModelLog("Login:账号数据同步 ------需要上传数据[" + key + "]");
        model->SaveToLocal(false);
        Guarded("保存数据[" + key + "]时发生异常=", [&] { model->OnSave(); });
        // Reached after a std::exception from OnSave too, because Guarded catches it; otherwise
        // later saves of this model would keep skipping the disk.
        model->SaveToLocal(true);
    }
}

} // namespace GameFramework
