// The configuration table texts: the four JSON forms mapped onto a row class with every kind of
// column (numbers, texts, flags, nested lists), and the "^"-separated raw records.
#include "framework/resources/ConfigRead.h"
#include "framework/data/ConfigTableText.h"
#include "tests/fuzz/FuzzInput.h"

#include "game/data/EnemyConfig.h"
#include "game/data/GameAiConfig.h"
#include "game/data/SkillConfig.h"

#include "engine/log/Debug.h"

#include <array>
#include <cstdint>

namespace {

using GameFramework::ConfigRead;
using GameFramework::ConfigTextForm;

constexpr std::array<ConfigTextForm, 4> kForms{ConfigTextForm::Wrapper, ConfigTextForm::Array,
                                               ConfigTextForm::WholeArray, ConfigTextForm::SingleObject};

template <class Row>
void ReadRows(std::string_view text, ConfigTextForm form) {
    try {
        for (const auto& row : ConfigRead::RowsFromText<Row>(text, form))
            if (row) row->UniqueID();
    } catch (const GameFramework::ConfigTableError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    const std::size_t choice = input.Selector(kForms.size() + 1);
    if (choice == kForms.size()) {
        try {
            GameFramework::ConfigTableText::ParseRawRecords("ArenaTipConfig", input.RestText());
        } catch (const GameFramework::ConfigTableError&) {
        }
        return 0;
    }
    ReadRows<Proj_ylm::EnemyConfig>(input.RestText(), kForms[choice]);
    ReadRows<Proj_ylm::SkillConfig>(input.RestText(), kForms[choice]);
    ReadRows<Proj_ylm::GameAiConfig>(input.RestText(), kForms[choice]);
    return 0;
}
