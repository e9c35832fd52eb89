#pragma once

namespace GameFramework {

/// The framework's audio manager. Stand-in until audio exists: it only tracks its lifetime.
class AudioManager {
public:
    static AudioManager* Instance();
    /// Once only: prepares the audio root and sound table.
    void InitAudioManager();
    /// Ends audio and clears all nodes and sources.
    void Destroy();
    bool IsInitialised() const { return m_initialised; }

private:
    bool m_initialised = false;
};

} // namespace GameFramework
