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

/// Columns of MixedRow: F(type, member, default); the members and the reader follow from it.
#define FUZZ_MIXED_ROW_COLUMNS(F)                                                                   \
    F(int, id, 0)                                                                                   \
    F(float, speed, 0)                                                                              \
    F(double, volume, 0)                                                                            \
    F(bool, flag, false)                                                                            \
    F(std::string, name, {})                                                                        \
    F(std::vector<int>, ids, {})                                                                    \
    F(std::vector<float>, values, {})                                                               \
    F(std::vector<std::string>, names, {})

/// A row with every kind of column the tables use: numbers, texts, flags and lists.
struct MixedRow : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(FUZZ_MIXED_ROW_COLUMNS)
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(MixedRow, FUZZ_MIXED_ROW_COLUMNS)

/// Columns of NamedRow: F(type, member, default); the members and the reader follow from it.
#define FUZZ_NAMED_ROW_COLUMNS(F)                                                                   \
    F(std::string, key, {})                                                                         \
    F(int, count, 0)

/// A row keyed by text.
struct NamedRow : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(FUZZ_NAMED_ROW_COLUMNS)
    GameFramework::ConfigKey UniqueID() const override { return key; }
};
GF_CONFIG_ROW(NamedRow, FUZZ_NAMED_ROW_COLUMNS)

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
