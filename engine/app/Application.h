#pragma once

#include "engine/math/Rect.h"

#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxEditor, WindowsPlayer, OSXPlayer, LinuxPlayer, WebGLPlayer };

/// How the device reaches the internet.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Facts about the running application, read from the current player.
class Application {
public:
    static RuntimePlatform Platform();
    static bool IsMobilePlatform();
    static bool IsEditor();
    static bool IsPlaying();

    /// The install folder (on a phone, the package).
    static std::string DataPath();
    /// Writable per-user folder for saves.
    static std::string PersistentDataPath();
    /// Streaming assets as the platform addresses them: on Android a "jar:file://<data>!/assets"
    /// address that only web requests can read, elsewhere a plain folder.
    static std::string StreamingAssetsPath();
    /// The on-disk folder behind StreamingAssetsPath.
    static std::string StreamingAssetsFolder();

    static std::string Version();
    static std::string Identifier();

    static bool IsFocused();
    static bool IsPaused();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// Asks the player to quit after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    /// The device's internet reachability (the device side sets it; a desktop run is on a LAN).
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability value);

    struct State {
        RuntimePlatform platform = RuntimePlatform::Android;
        std::string dataPath;
        std::string persistentDataPath;
        std::string version = "1.0.0";
        std::string identifier = "com.arena.game";
        bool focused = true;
        bool paused = false;
        bool quitRequested = false;
        int targetFrameRate = -1;
        NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    };
    /// The state the facade reads: the current player's, attached while it is current (null:
    /// none; then IsPlaying answers false).
    static void Attach(State* state);
};

/// The process's current culture name (number and date formats follow it).
class Culture {
public:
    static void SetCurrent(std::string name);
    static std::string Current();
};

/// Screen facts of the current player.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int Width();
    static int Height();
    /// Dots per inch; 0 when the device does not tell.
    static float Dpi();
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
    static void SetResolution(int width, int height);
    /// The part of the screen clear of notches and rounded corners, in pixels (the whole
    /// screen unless the device sets one).
    static Rect SafeArea();
    /// Sets the device's safe area; an empty rect goes back to the whole screen.
    static void SetSafeArea(const Rect& area);

    struct State {
        int width = 1080;
        int height = 1920;
        float dpi = 440.0f;
        int sleepTimeout = SystemSetting;
        Rect safeArea{0, 0, 0, 0};
    };
    /// The state the facade reads: the current player's, attached while it is current (null: none).
    static void Attach(State* state);
};

} // namespace engine
