/*
 * Answers static queries about the application and screen from state objects attached by pointer.
 * Accessors load the pointer on every call and use a built-in fallback object while none is
 * attached. Only the address is kept, so an attached state must outlive its use here. The culture
 * name is separate: it has its own mutex and needs no attachment.
 */
#include "engine/app/Application.h"

#include <atomic>
#include <mutex>

namespace engine {

namespace {
// Setters write here too while nothing is attached; such values are not copied into a state
// attached later.
Application::State g_noPlayerApp;
Screen::State g_noPlayerScreen;
std::atomic<Application::State*> g_app{nullptr};
std::atomic<Screen::State*> g_screen{nullptr};

Application::State& App() {
    // Loaded once, so the null test and the dereference see the same pointer even if Attach runs
    // in between.
    Application::State* s = g_app.load();
    return s ? *s : g_noPlayerApp;
}
Screen::State& Scr() {
    Screen::State* s = g_screen.load();
    return s ? *s : g_noPlayerScreen;
}
} // namespace

void Application::Attach(State* state) { g_app = state; }
void Screen::Attach(State* state) { g_screen = state; }

RuntimePlatform Application::Platform() { return App().platform; }
bool Application::IsMobilePlatform() {
    auto p = Platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::IsEditor() {
    auto p = Platform();
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}
// Depends on the application state alone; attaching null turns it false again.
bool Application::IsPlaying() { return g_app.load() != nullptr; }
std::string Application::DataPath() { return App().dataPath; }
std::string Application::PersistentDataPath() { return App().persistentDataPath; }
std::string Application::StreamingAssetsPath() {
    if (Platform() == RuntimePlatform::Android) return "jar:file://" + DataPath() + "!/assets";
    return StreamingAssetsFolder();
}
std::string Application::StreamingAssetsFolder() { return DataPath() + "/StreamingAssets"; }
std::string Application::Version() { return App().version; }
std::string Application::Identifier() { return App().identifier; }
bool Application::IsFocused() { return App().focused; }
bool Application::IsPaused() { return App().paused; }
int Application::TargetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }
// Only raises a flag and returns to the caller, who keeps running.
void Application::Quit() { App().quitRequested = true; }
bool Application::IsQuitRequested() { return App().quitRequested; }
NetworkReachability Application::InternetReachability() { return App().reachability; }
void Application::SetInternetReachability(NetworkReachability value) { App().reachability = value; }

namespace {
std::mutex g_cultureMutex;
std::string g_culture = "zh-CN";
} // namespace

void Culture::SetCurrent(std::string name) {
    std::lock_guard lock(g_cultureMutex);
    g_culture = std::move(name);
}
std::string Culture::Current() {
    // The return value is copied while the lock is held, so a concurrent SetCurrent cannot change
    // it midway.
    std::lock_guard lock(g_cultureMutex);
    return g_culture;
}

int Screen::Width() { return Scr().width; }
int Screen::Height() { return Scr().height; }
float Screen::Dpi() { return Scr().dpi; }
int Screen::SleepTimeout() { return Scr().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { Scr().sleepTimeout = timeout; }
void Screen::SetResolution(int width, int height) {
    Scr().width = width;
    Scr().height = height;
}
Rect Screen::SafeArea() {
    const State& s = Scr();
    // One non-positive side is enough to fall back to the whole screen: an area of 0 x 500 on a
    // 1920 x 1080 screen gives {0, 0, 1920, 1080}.
    if (s.safeArea.width <= 0 || s.safeArea.height <= 0) return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    return s.safeArea;
}
void Screen::SetSafeArea(const Rect& area) { Scr().safeArea = area; }

} // namespace engine
