/*
 * Locks the weak package reference for the length of one query, so the package stays alive while
 * its built-in files are checked.
 */
#include "framework/resources/GameQueryServices.h"

#include "platform/bundlepkg/AssetPackage.h"

namespace GameFramework {

bool GameQueryServices::QueryStreamingAssets(const std::string& /*packageName*/, const std::string& fileName,
                                             const std::string& bundleName) {
    auto owner = package.lock();
    return owner && owner->HasBuiltinFile(fileName, bundleName);
}

} // namespace GameFramework
