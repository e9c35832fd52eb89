// The bundle index "ABFiles.txt": header, bundle lines, and the lookups over what was read.
#include "framework/resources/PatchManifest.h"
#include "tests/fuzz/FuzzInput.h"

#include "engine/log/Debug.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    const GameFramework::PatchManifest index(input.Text());
    for (const auto& [name, element] : index.DicPatchInfo()) {
        GameFramework::PatchElement copy;
        index.TryGetValue(name, copy);
        index.CheckVer(element);
        index.ContainsByMD5(element);
        copy.GetFileString();
    }
    return 0;
}
