// The stored forms of bundle files: plain, offset, stream, XXTEA memory form, classic header and
// classic whole file, each under its default key.
#include "framework/resources/BundleForms.h"
#include "tests/fuzz/FuzzInput.h"

#include "engine/log/Debug.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

using GameFramework::BundleForms;
using GameFramework::BundleStoredForm;

constexpr std::array<BundleStoredForm, 6> kForms{BundleStoredForm::Plain,         BundleStoredForm::Offset,
                                                 BundleStoredForm::Stream,        BundleStoredForm::Memory,
                                                 BundleStoredForm::ClassicHeader, BundleStoredForm::ClassicWholeFile};
// A name of each kind: the classic whole-file prefix, and names of odd UTF-16 lengths.
constexpr std::array<std::string_view, 3> kNames{"data/config.ab", "prefabs/ball.pakx", "场景/竞技场"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    const std::size_t choice = input.Selector(kForms.size() * kNames.size());
    const BundleStoredForm form = kForms[choice % kForms.size()];
    const std::string_view name = kNames[choice / kForms.size()];
    const GameFramework::BundleFormResult read = BundleForms::Read(form, name, input.Rest());
    if (read.ok) {
        // What was read must store and read back to the same container.
        const auto stored = BundleForms::Write(form, name, read.bytes);
        const auto again = BundleForms::Read(form, name, stored);
        if (!again.ok || again.bytes != read.bytes) __builtin_trap();
    }
    BundleForms::CheckClassicHeader(input.Rest());
    return 0;
}
