// The framework JSON reader, its writer on what was read, the object mapper onto a record with
// a field of every kind, and the user-data file reader.
#include "framework/data/Json.h"
#include "framework/data/JsonException.h"
#include "framework/data/UserData.h"
#include "tests/fuzz/FuzzInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// Puts one input through two separate readers. The text is parsed as JSON, and when that yields a
// root, the root is written out, read again and mapped onto a record and onto a list of records.
// The same text then goes to the user-data reader, whatever the first parse gave. The field
// registration in the initializer has to be in place before the first mapping.
class FuzzEntry : public engine::Reflectable {
    ENGINE_TYPE("Fuzz.Entry")
public:
    int A = 0;
};

// Besides plain values it holds a nested object, a list of objects, a list of lists and two maps.
// JSON object keys are text, so Labels also needs its keys turned into integers.
class FuzzRecord : public engine::Reflectable {
    ENGINE_TYPE("Fuzz.Record")
public:
    bool Flag = false;
    int Count = 0;
    std::int64_t Big = 0;
    float Ratio = 0;
    double Precise = 0;
    std::string Name;
    FuzzEntry Best;
    std::vector<FuzzEntry> List;
    std::vector<std::vector<int>> Grid;
    std::map<std::string, int> Counts;
    std::map<int, std::string> Labels;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    auto& r = engine::TypeRegistry::Instance();
    r.Register<FuzzEntry>().Field("A", &FuzzEntry::A);
    r.Register<FuzzRecord>()
        .Field("Flag", &FuzzRecord::Flag)
        .Field("Count", &FuzzRecord::Count)
        .Field("Big", &FuzzRecord::Big)
        .Field("Ratio", &FuzzRecord::Ratio)
        .Field("Precise", &FuzzRecord::Precise)
        .Field("Name", &FuzzRecord::Name)
        .Field("Best", &FuzzRecord::Best)
        .Field("List", &FuzzRecord::List)
        .Field("Grid", &FuzzRecord::Grid)
        .Field("Counts", &FuzzRecord::Counts)
        .Field("Labels", &FuzzRecord::Labels);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    GameFramework::JsonReadResult read = GameFramework::Json::Read(input.Text());
    if (read.root) {
        const std::string written = GameFramework::Json::ToJson(*read.root);
        // The result is dropped, so what counts here is that the writer's own output can be read
        // without a crash or an exception. This call stands outside the try block.
        GameFramework::Json::Read(written);
        // Text that is valid JSON but does not fit the record is an ordinary outcome, reported as
        // JsonException; another exception type would end the run.
        try {
            GameFramework::Json::GetT<FuzzRecord>(read.root.get());
            GameFramework::Json::GetT<std::vector<FuzzRecord>>(read.root.get());
        } catch (const GameFramework::JsonException&) {
        }
    }
    std::string error;
    // Also runs for text the JSON reader above rejected.
    if (auto userData = GameFramework::UserData::FromJson(input.Text(), error)) userData->ToJson();
    return 0;
}
