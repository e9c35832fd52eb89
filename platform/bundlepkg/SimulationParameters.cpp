/*
 * Builds the simulation folder path as plain text; nothing here checks that the folder exists.
 */
#include "platform/bundlepkg/SimulationParameters.h"

#include "engine/app/Application.h"

namespace platform::bundlepkg {

std::string SimulationParameters::SimulateManifestFolder(const std::string& packageName) {
    return engine::Application::StreamingAssetsFolder() + "/Simulate/" + packageName;
}

} // namespace platform::bundlepkg
