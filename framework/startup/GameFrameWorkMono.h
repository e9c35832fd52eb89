#pragma once

#include "engine/core/Behaviour.h"
#include "framework/startup/DomainData.h"

#include <string>
#include <string_view>
#include <thread>

namespace GameFramework {

/// Whether the game is paused.
enum class PauseState { Normal = 0, Pause = 1 };

/// Who paused the game, ranked by value: a higher source is stronger.
enum class PauseSource { AppFocus = 0, AppPause = 1, ActiveTriggerPause = 2 };

/// The name of a pause source ("AppFocus", ...).
std::string_view PauseSourceName(PauseSource source);

/// The framework's component that hears the app's focus and pause notifications. It keeps one
/// pause state and the source holding it: a pause by a stronger source takes over, and only an
/// equal or stronger source lifts it. Changes go out as "GF_GameFocus" [bool focus] and
/// "GF_NewGamePause" [bool paused, PauseSource holder]. It records the main thread for the log
/// and holds the downloaded domain table. Until Init runs every notification and pause request
/// is ignored. Main thread (MainThreadId may be read from any thread).
class GameFrameWorkMono : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.GameFrameWorkMono")

public:
    /// Name of the scene object the component lives on (kept across scene loads).
    static constexpr std::string_view ObjectName = "GameFrameWorkMono";

    // Instance and start-up
    /// The component, created with its object on first use (needs a running player).
    static GameFrameWorkMono* Instance();
    /// The component if it exists already; never creates it.
    static GameFrameWorkMono* FindInstance();
    /// Writes "初始化GameFrameWorkMono" to the console, activates the arbiter and records the
    /// calling thread as the main thread (also for CLog's frame numbers).
    static void Init();
    /// The thread that ran Init; a default id before.
    static std::thread::id MainThreadId();

    // Pause arbitration
    /// Requests a pause or a resume by `source`; ignored while inactive.
    void SetPause(bool pause, PauseSource source);
    PauseState GetPauseState() const { return pauseState; }
    /// The source that holds (or last held) the pause; not reset on resume.
    PauseSource GetPauseSource() const { return pauseSource; }
    bool IsActive() const { return isActive; }
    /// Last known focus of the app.
    bool IsFocus() const { return isFocus; }

    // Domain table
    /// Starts downloading the domain table from DomainTableAddress(); a success replaces the
    /// table whole, a failure leaves it as it was. Answers the running download.
    engine::RoutineHandle LoadDomainTable();
    /// DomainData::GetValue on the current table.
    std::string GetDomain(std::string_view group, DType type, std::string_view businessName) const;
    const DomainData& GetDomainData() const { return domainData; }

    /// Address of the domain table, enciphered under CipherKeys::PackageKey, as hex digits.
    static inline std::string DomainTableAddressCipher =
        "15d2e0face874473f8556524fcab0d93a94246e86e93ec43654222d55de713d82ea3e041e41cf7cd834a6508f1e17c3f32e11e01170360cf";
    /// The deciphered address; empty (with an error line) when the setting does not decipher.
    static std::string DomainTableAddress();
    /// Stores `address` enciphered in DomainTableAddressCipher.
    static void SetDomainTableAddress(std::string_view address);

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    /// Stores a changed focus and announces it.
    void SetFocus(bool focus);
    engine::Routine ReadDomainConfig(std::string address);

    PauseState pauseState = PauseState::Normal;
    PauseSource pauseSource = PauseSource::AppFocus;
    bool isActive = false;
    bool isFocus = true;
    DomainData domainData;
};

} // namespace GameFramework
