// The configuration table texts: the four JSON forms mapped onto a row class with every kind of
// column (numbers, texts, flags, nested lists), and the "^"-separated raw records.
#include "framework/resources/ConfigRead.h"
#include "framework/data/ConfigTableText.h"
#include "tests/fuzz/FuzzInput.h"

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include "engine/log/Debug.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace FuzzRows {

/// A row with every kind of column the tables use: numbers, texts, flags and lists.
struct MixedRow : GameFramework::BaseConfig {
    int id = 0;
    float speed = 0;
    double volume = 0;
    bool flag = false;
    std::string name;
    std::vector<int> ids;
    std::vector<float> values;
    std::vector<std::string> names;
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(MixedRow, id, speed, volume, flag, name, ids, values, names)

/// A row keyed by text.
struct NamedRow : GameFramework::BaseConfig {
    std::string key;
    int count = 0;
    GameFramework::ConfigKey UniqueID() const override { return key; }
};
GF_CONFIG_FIELDS(NamedRow, key, count)

} // namespace FuzzRows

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
    ReadRows<FuzzRows::MixedRow>(input.RestText(), kForms[choice]);
    ReadRows<FuzzRows::NamedRow>(input.RestText(), kForms[choice]);
    return 0;
}
