// The package manifest JSON of the asset-bundle package, its checks, its lookups and its writer.
#include "platform/bundlepkg/PackageManifest.h"
#include "tests/fuzz/FuzzInput.h"

#include "engine/log/Debug.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::bundlepkg::PackageManifest;
    const Fuzz::FuzzInput input(data, size);
    std::string error;
    auto manifest = PackageManifest::FromJson(input.Text(), error);
    if (!manifest) return 0;
    for (const auto& bundle : manifest->Bundles()) {
        manifest->FindBundle(bundle.BundleName);
        manifest->AllDependencies(bundle);
        for (const auto& asset : bundle.Assets) manifest->FindLocation(asset.Location);
    }
    // What the writer makes of a valid manifest must read back.
    if (!PackageManifest::FromJson(manifest->ToJson(), error)) __builtin_trap();
    return 0;
}
