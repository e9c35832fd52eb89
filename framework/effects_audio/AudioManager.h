#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "framework/effects_audio/AudioCompositeType.h"
#include "framework/effects_audio/AudioData.h"
#include "framework/effects_audio/AudioMode.h"
#include "framework/effects_audio/VoiceType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioListener;
class GameObject;
} // namespace engine

namespace GameFramework {

class AudioCompositeBase;

/// The framework's audio module: the sound table "AudioConfig", the objects every sound plays
/// under ("AudioRoot" and the listener "AudioListener"), the live audio nodes, the two volume
/// settings, and the one-shot files handed to the native sound pool. A plain process-wide object.
class AudioManager {
public:
    static AudioManager* Instance();

    // Start-up and shutdown
    /// Reads "AudioConfig" from the configuration bundle once and preloads the one-shot files.
    void InitAudioManager();
    /// Takes the table from the caller (a later duplicate id replaces the earlier row).
    void InitAudioManager(const std::vector<std::shared_ptr<AudioData>>& rows);
    /// Ends the native pool, every node, the root and the listener; the UI audio manager goes.
    void Destroy();
    bool IsInitialised() const { return m_IsInit; }

    // Table
    /// The row, or null when the table is absent or has no such id.
    std::shared_ptr<AudioData> GetAudioData(int id) const;
    /// The row's path in the native sound pool; "" when it has none.
    std::string GetAndroidAudioID(int id) const;
    /// The paths handed to the native pool, each followed by ",".
    const std::string& PreloadList() const { return m_PreloadList; }

    // Volumes
    /// Stores one volume setting (Music or Sound; other kinds store nothing) and broadcasts
    /// "GlobalVolumeChange" with the kind and the volume.
    void SetMusicGameVolume(VoiceType voiceType, float volume);
    void SetGameVolume(float volume);

    // Nodes
    /// A new node of that kind under `parent` (under "AudioRoot" when null), registered by a
    /// fresh id; null for other kinds.
    std::shared_ptr<AudioCompositeBase> CreateNode(AudioCompositeType compositeType, engine::GameObject* parent);
    void DestroyNode(int nodeId);
    void ClearNode();
    std::shared_ptr<AudioCompositeBase> GetNode(int nodeId) const;
    std::size_t NodeCount() const { return m_NodeDict.size(); }

    // Listener and root
    /// Makes the listener when missing; for A2D it follows the UI camera.
    void MoveAudioListen(AudioMode mode);
    engine::GameObject* AudioRoot() const { return m_AudioRoot.Get(); }
    engine::AudioListener* AudioListener() const { return m_AudioListener.Get(); }

private:
    AudioManager() = default;
    void PreloadOnceSounds();
    void CreateAudioRoot();
    void AddRow(const std::shared_ptr<AudioData>& row, bool logDuplicate);

    engine::Ref<engine::GameObject> m_AudioRoot;
    engine::Ref<engine::AudioListener> m_AudioListener;
    std::map<int, std::shared_ptr<AudioCompositeBase>> m_NodeDict;
    std::map<int, std::shared_ptr<AudioData>> m_AudioDataDict;
    std::vector<int> m_RowOrder;  ///< ids of m_AudioDataDict in table order
    bool m_HasTable = false;
    std::map<int, std::string> m_NativeSoundPaths;
    bool m_IsInit = false;
    std::string m_PreloadList;
};

} // namespace GameFramework
