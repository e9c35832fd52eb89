/*
 * Copies the built-in defaults over the shared static keys, discarding overrides.
 */
#include "framework/data/CipherKeys.h"

namespace GameFramework {

void CipherKeys::Reset() {
    LocalDataKey = DefaultLocalDataKey;
    PackageKey = DefaultPackageKey;
    ConfigBundleKey = DefaultConfigBundleKey;
}

} // namespace GameFramework
