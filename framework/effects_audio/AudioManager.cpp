/*
 * Keeps the sound table, the registry of live nodes and the scene objects they play under.
 * Initialising fills the table, hands the paths of one-shot files to the native pool, then makes
 * the root and the listener. Nodes are created and looked up by id and stay registered until
 * DestroyNode or ClearNode. ClearNode also drops the table and the initialised mark, so the table
 * can then be loaded again.
 */
#include "framework/effects_audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/log/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/ConfigRead.h"
#include "framework/data/KeywordEncryption.h"
#include "framework/data/Utils.h"
#include "framework/effects_audio/AudioCompositeBase.h"
#include "framework/effects_audio/AudioParallel.h"
#include "framework/effects_audio/AudioResUtil.h"
#include "framework/effects_audio/AudioSequence.h"
#include "framework/effects_audio/AudioSingle.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SdkServices.h"
#include "framework/resources/IBundleServices.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/YOResourcesModule.h"
#include "framework/ui/UIModule.h"

#include <filesystem>

namespace GameFramework {

namespace {

/// A table path that stays inside the game's folders: relative and without "..".
bool IsSafeResPath(const std::string& path) {
    // A colon is refused anywhere, which covers drive prefixes such as "C:".
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    // std::filesystem::path splits at a backslash only on Windows, so elsewhere "a\..\b" would
    // pass the loop as a single part.
    return path.find("\\..") == std::string::npos && path.find("..\\") == std::string::npos;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text: "onceraw" itself contains "once", and searching
    // from the same place would never end. `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

AudioManager* AudioManager::Instance() {
    static AudioManager instance;
    return &instance;
}

// ---- Start-up ----------------------------------------------------------------------------

void AudioManager::InitAudioManager() {
    if (m_IsInit) return;
    // Leaving before m_IsInit is set lets a later call try again once the configuration is there.
    if (!ConfigRead::configRes && !AppSetting::UseNewRes) {
        CLog::Error("Audio:配置文件AB资源为null");
        return;
    }
    CLog::AudioLog("Audio:设置音频数据");
    m_AudioDataDict.clear();
    m_RowOrder.clear();
    // Set before the read, so a table that yields no rows still counts as present and lookups
    // simply find nothing.
    m_HasTable = true;
    if (auto rows = ConfigRead::readConfigList<AudioData>("AudioConfig"))
        for (const auto& row : *rows) AddRow(row, true);
    m_IsInit = true;
    PreloadOnceSounds();
}

void AudioManager::InitAudioManager(const std::vector<std::shared_ptr<AudioData>>& rows) {
    if (m_IsInit) return;
    m_IsInit = true;
    m_AudioDataDict.clear();
    m_RowOrder.clear();
    m_HasTable = true;
    for (const auto& row : rows) AddRow(row, false);
    PreloadOnceSounds();
}

void AudioManager::AddRow(const std::shared_ptr<AudioData>& row, bool logDuplicate) {
    if (!row) return;
    // The flag also picks the winner: with logging the first row stays, without it the later one
    // replaces it. Either way the id keeps its first place, so ids 3, 5, 3 give the order 3, 5.
    if (m_AudioDataDict.contains(row->id)) {
        if (logDuplicate) {
            CLog::Error("表[音效表]中有相同键(" + std::to_string(row->id) + ")");
            return;
        }
        m_AudioDataDict[row->id] = row;
        return;
    }
    m_AudioDataDict.emplace(row->id, row);
    m_RowOrder.push_back(row->id);
}

void AudioManager::PreloadOnceSounds() {
    engine::Debug::Log("开始预加载音频");
    m_PreloadList.clear();
    for (int id : m_RowOrder) {
        // AddRow adds each id to both containers and they are cleared together, so `at` always
        // finds the row.
        const auto& row = m_AudioDataDict.at(id);
        const std::string lower = engine::AsciiText::Lower(row->ResPath);
        if (lower.find("audio/once") == std::string::npos) continue;
        if (!IsSafeResPath(row->ResPath)) {
            // The pool reads files of the platform side by this path: never outside the game's folders.
            CLog::Error("Audio:音频路径不合法(" + std::to_string(row->id) + ")：" + row->ResPath);
            continue;
        }
        // The folder is lowered but the file name keeps its case: "Audio/Once/Click.mp3" gives
        // "audio/once/" and "Click.mp3".
        const auto cut = row->ResPath.find_last_of('/');
        const std::string file = row->ResPath.substr(cut + 1);
        const std::string folder = lower.substr(0, cut + 1);
        std::string path;
        if (AppSetting::UseNewRes) {
            // "Audio/Once/hit.wav" is looked up as "audio/onceraw/hit.wav".
            const std::string raw = ReplaceAll(lower, "once", "onceraw");
            path = AppSetting::PlatformName + "/ResPackage/DefaultPackage/" +
                   GameFrameEntry::GetModule<YOResourcesModule>()->GetBundleName(raw);
        } else {
            path = AppSetting::PlatformName + "/" + KeywordEncryption::GetValue(AppSetting::GetMineGameName()) + "/" + folder + file;
            if (const auto& services = ResourcesModule::bundleServices()) {
                const RawAssetInfo info = services->GetRawAssetInfo(folder + file);
                // A file that is not inside the app package is read from its local path instead of
                // the one built above.
                if (!info.IsInAPP()) path = info.LocalPath();
            }
            CLog::AudioLog("SDK加载音频路径：" + path);
        }
        m_PreloadList += path + ",";
        m_NativeSoundPaths[row->id] = path;
    }
    SdkServices::Get().PreloadEffect(m_PreloadList);
    CreateAudioRoot();
    MoveAudioListen(AudioMode::A2D);
}

// ---- Table ------------------------------------------------------------------------------

std::shared_ptr<AudioData> AudioManager::GetAudioData(int id) const {
    if (!m_HasTable) return nullptr;
    auto it = m_AudioDataDict.find(id);
    return it == m_AudioDataDict.end() ? nullptr : it->second;
}

std::string AudioManager::GetAndroidAudioID(int id) const {
    auto it = m_NativeSoundPaths.find(id);
    return it == m_NativeSoundPaths.end() ? std::string() : it->second;
}

// ---- Volumes ----------------------------------------------------------------------------

void AudioManager::SetMusicGameVolume(VoiceType voiceType, float volume) {
    if (voiceType == VoiceType::Sound) GlobalData::SoundGameVolume(volume);
    else if (voiceType == VoiceType::Music) GlobalData::MusicGameVolume(volume);
    // Sent after the setting is stored, so a receiver that reads the setting back gets the new
    // value. Kinds that store nothing are still broadcast.
    MsgDispatcher::SendMessage(GlobalEventType::GlobalVolumeChange, ObjectArray{voiceType, volume});
}

void AudioManager::SetGameVolume(float volume) {
    SetMusicGameVolume(VoiceType::Music, volume);
    SetMusicGameVolume(VoiceType::Sound, volume);
}

// ---- Nodes ------------------------------------------------------------------------------

std::shared_ptr<AudioCompositeBase> AudioManager::CreateNode(AudioCompositeType compositeType, engine::GameObject* parent) {
    // The root is missing before initialisation and after Destroy, so it is made on demand, ahead
    // of the fallback parent below that relies on it.
    if (!m_AudioRoot) {
        engine::Debug::Log("m_AudioRoot是空 播放音频");
        CreateAudioRoot();
        MoveAudioListen(AudioMode::A2D);
    }
    // Ids of live nodes are excluded, since a repeated id would overwrite the registry entry of a
    // node still in use.
    std::vector<int> used;
    for (const auto& [id, node] : m_NodeDict) used.push_back(id);
    const int id = AudioResUtil::RandomId(1, 10000, used);
    if (!parent) parent = m_AudioRoot.Get();
    std::shared_ptr<AudioCompositeBase> node;
    switch (compositeType) {
    case AudioCompositeType::Single: node = std::make_shared<AudioSingle>(parent, id, "single_" + std::to_string(id)); break;
    case AudioCompositeType::Sequence: node = std::make_shared<AudioSequence>(parent, id, "sequence_" + std::to_string(id)); break;
    case AudioCompositeType::Parallel: node = std::make_shared<AudioParallel>(parent, id, "parallel_" + std::to_string(id)); break;
    }
    // The registry shares ownership, so a node outlives the caller's pointer until it is removed
    // here. An unknown kind leaves no entry.
    if (node) m_NodeDict[id] = node;
    return node;
}

std::shared_ptr<AudioCompositeBase> AudioManager::GetNode(int nodeId) const {
    auto it = m_NodeDict.find(nodeId);
    return it == m_NodeDict.end() ? nullptr : it->second;
}

void AudioManager::DestroyNode(int nodeId) {
    auto it = m_NodeDict.find(nodeId);
    if (it == m_NodeDict.end()) return;
    // Stopping can run callbacks that change the registry. The copied pointer keeps the node alive
    // through that, and erasing by id works even if the entry has already gone, where the iterator
    // would be invalid.
    auto node = it->second;
    if (node) node->Stop(0);
    m_NodeDict.erase(nodeId);
}

void AudioManager::ClearNode() {
    // The registry is emptied before anything stops, so a callback that creates or destroys a node
    // cannot disturb this loop.
    const auto nodes = std::exchange(m_NodeDict, {});
    for (const auto& [id, node] : nodes)
        if (node) node->Stop(0);
    m_AudioDataDict.clear();
    m_RowOrder.clear();
    m_HasTable = false;
    m_IsInit = false;
}

// ---- Listener and root ------------------------------------------------------------------

void AudioManager::MoveAudioListen(AudioMode mode) {
    UIModule* ui = GameFrameEntry::HaveModule<UIModule>();
    engine::Camera* uiCamera = ui ? ui->UICamera.Get() : nullptr;
    if (!m_AudioListener) {
        engine::GameObject* go = engine::GameObject::Create("AudioListener");
        m_AudioListener = go->AddComponent<engine::AudioListener>();
    }
    // Other modes, or a missing UI camera, leave the listener under its current parent.
    if (mode == AudioMode::A2D && uiCamera)
        m_AudioListener->GetTransform()->SetParent(uiCamera->GetTransform(), true);
}

void AudioManager::CreateAudioRoot() {
    if (m_AudioRoot) return;
    engine::GameObject* go = engine::GameObject::Create("AudioRoot");
    // The root has to outlive scene changes, because nodes created without a parent hang under it.
    engine::SceneManager::DontDestroyOnLoad(go);
    m_AudioRoot = go;
}

// ---- Shutdown ---------------------------------------------------------------------------

void AudioManager::Destroy() {
    SdkServices::Get().End();
    // Nodes stop while the root still exists, since their sources may sit beneath it.
    ClearNode();
    if (engine::GameObject* root = m_AudioRoot.Get()) engine::Object::Destroy(root);
    // With both refs empty, a later CreateNode builds a new root and listener.
    m_AudioRoot.Reset();
    if (engine::AudioListener* listener = m_AudioListener.Get()) engine::Object::Destroy(listener->GetGameObject());
    m_AudioListener.Reset();
    UIAudioManager::DestroyInstance();
}

} // namespace GameFramework
