/*
 * Builds the debugger's built-in pages and pairs each with the path it is to be registered under.
 * It only constructs the windows: Initialize is not called here, and
 * DebuggerManager::RegisterDebuggerWindow makes that call when a page is filed. The returned
 * vector shares ownership of the pages, so a page lives on for as long as some holder keeps its
 * pointer.
 */
#include "debug/debugger/BuiltInWindows.h"

#include "debug/debugger/InformationWindow.h"
#include "debug/debugger/RuntimeMemoryInformationWindow.h"
#include "debug/debugger/RuntimeMemorySummaryWindow.h"
#include "debug/debugger/SettingsWindow.h"

namespace CommonGameModule::Debugger {

// Makes a fresh set of windows on each call, so two calls share no page state. The order of the
// list is the order of registration, so moving a row changes it.
std::vector<std::pair<std::string, std::shared_ptr<GameFramework::Debugger::IDebuggerWindow>>> CreateBuiltInWindows() {
    using Kind = RuntimeMemoryInformationWindow::Kind;
    // One window class serves every memory page except the summary; the kind passed here is what
    // tells those pages apart.
    const auto memory = [](Kind kind) { return std::make_shared<RuntimeMemoryInformationWindow>(kind); };
    // Paths must stay distinct and non-empty, since RegisterDebuggerWindow throws on an empty one.
    // Slashes nest the pages, as in "Information/Input/Touch", which sits two levels down.
    return {
        {"Information/System", std::make_shared<SystemInformationWindow>()},
        {"Information/Environment", std::make_shared<EnvironmentInformationWindow>()},
        {"Information/Screen", std::make_shared<ScreenInformationWindow>()},
        {"Information/Graphics", std::make_shared<GraphicsInformationWindow>()},
        {"Information/Input/Summary", std::make_shared<InputSummaryInformationWindow>()},
        {"Information/Input/Touch", std::make_shared<InputTouchInformationWindow>()},
        {"Information/Input/Location", std::make_shared<InputLocationInformationWindow>()},
        {"Information/Input/Acceleration", std::make_shared<InputAccelerationInformationWindow>()},
        {"Information/Input/Gyroscope", std::make_shared<InputGyroscopeInformationWindow>()},
        {"Information/Input/Compass", std::make_shared<InputCompassInformationWindow>()},
        {"Information/Other/Scene", std::make_shared<SceneInformationWindow>()},
        {"Information/Other/Path", std::make_shared<PathInformationWindow>()},
        {"Information/Other/Time", std::make_shared<TimeInformationWindow>()},
        {"Information/Other/Quality", std::make_shared<QualityInformationWindow>()},
        {"Information/Other/Web Player", std::make_shared<WebPlayerInformationWindow>()},
        {"Profiler/Summary", std::make_shared<ProfilerInformationWindow>()},
        {"Profiler/Memory/总览", std::make_shared<RuntimeMemorySummaryWindow>()},
        {"Profiler/Memory/All", memory(Kind::All)},
        {"Profiler/Memory/贴图", memory(Kind::Texture)},
        {"Profiler/Memory/Mesh", memory(Kind::Mesh)},
        {"Profiler/Memory/材质", memory(Kind::Material)},
        {"Profiler/Memory/Shader", memory(Kind::Shader)},
        {"Profiler/Memory/动画", memory(Kind::AnimationClip)},
        {"Profiler/Memory/音频", memory(Kind::AudioClip)},
        {"Profiler/Memory/Font", memory(Kind::Font)},
        {"Profiler/Memory/Text", memory(Kind::TextAsset)},
        {"Profiler/Memory/序列化", memory(Kind::ScriptableObject)},
        {"Other/Settings", std::make_shared<SettingsWindow>()},
        {"Other/Operations", std::make_shared<OperationsWindow>()},
    };
}

} // namespace CommonGameModule::Debugger
