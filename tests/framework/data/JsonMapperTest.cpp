// The framework JSON object mapper: registered fields by exact name, nested objects, lists and
// dictionaries, lenient conversions, and the errors of values that do not fit their fields.
#include "framework/data/DataType.h"
#include "framework/data/Json.h"
#include "framework/data/JsonException.h"
#include "framework/data/JsonTools.h"

#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

// The values are spelled out because the mapper writes an enum as its number: Gold becomes 2 in
// the text, and a 1 in the text reads as Silver.
enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };

class Entry : public engine::Reflectable {
    ENGINE_TYPE("JsonTest.Entry")
public:
    // Has to be declared because the int constructor suppresses the implicit default one, which
    // default-constructed members such as Profile::Best need.
    Entry() = default;
    explicit Entry(int a) : A(a) {}
    int A = 0;
    bool operator==(const Entry& other) const { return A == other.A; }
};

/// A record with a field of every kind the mapper fills.
class Profile : public engine::Reflectable {
    ENGINE_TYPE("JsonTest.Profile")
public:
    bool Flag = false;
    int Count = 0;
    std::int64_t Big = 0;
    float Ratio = 0;
    double Precise = 0;
    std::string Name;
    Tier Level = Tier::Bronze;
    Entry Best;
    std::vector<Entry> List;
    std::vector<int> Scores;
    std::map<std::string, int> Counts;
    std::map<int, std::string> Labels;
    unsigned Ignored = 0;  ///< kind "other": neither read nor written

    // Compares Ignored as well, so a mapper that wrongly filled that field would be caught. A new
    // field has to be added here and in RegisterTypes(), or the round trip does not cover it.
    bool operator==(const Profile& o) const {
        return Flag == o.Flag && Count == o.Count && Big == o.Big && Ratio == o.Ratio && Precise == o.Precise &&
               Name == o.Name && Level == o.Level && Best == o.Best && List == o.List && Scores == o.Scores &&
               Counts == o.Counts && Labels == o.Labels && Ignored == o.Ignored;
    }
};

class Holder : public engine::Reflectable {
    ENGINE_TYPE("JsonTest.Holder")
public:
    std::vector<Entry> List;
};

// A registered type without any registered field. It is written as {} and reading it yields no
// object, whatever names the text holds.
class NoFields : public engine::Reflectable {
    ENGINE_TYPE("JsonTest.NoFields")
public:
    int hidden = 4;
};

class Base : public engine::Reflectable {
    ENGINE_TYPE("JsonTest.Base")
public:
    int B = 0;
};

// Covers inheritance, a nested object without fields and a dictionary with float keys.
class Derived : public Base {
    ENGINE_TYPE("JsonTest.Derived")
public:
    int D = 0;
    NoFields Nothing;
    std::map<float, int> ByWeight;
};

// The order of the Field calls is the order in which members are written, and the names are
// matched exactly on reading. The derived fixtures inherit SetUpTestSuite, so this runs once per
// suite and registers the same types repeatedly within one process.
void RegisterTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<Entry>().Field("A", &Entry::A);
    r.Register<Profile>()
        .Field("Flag", &Profile::Flag)
        .Field("Count", &Profile::Count)
        .Field("Big", &Profile::Big)
        .Field("Ratio", &Profile::Ratio)
        .Field("Precise", &Profile::Precise)
        .Field("Name", &Profile::Name)
        .Field("Level", &Profile::Level)
        .Field("Best", &Profile::Best)
        .Field("List", &Profile::List)
        .Field("Scores", &Profile::Scores)
        .Field("Counts", &Profile::Counts)
        .Field("Labels", &Profile::Labels)
        .Field("Ignored", &Profile::Ignored);
    r.Register<Holder>().Field("List", &Holder::List);
    r.Register<NoFields>();
    r.Register<Base>().Field("B", &Base::B);
    // The base is linked to the derived type, which is what makes the member B readable and
    // writable through Derived.
    r.Register<Derived>().Base<Base>().Field("D", &Derived::D).Field("Nothing", &Derived::Nothing).Field(
        "ByWeight", &Derived::ByWeight);
}

class JsonMapperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTypes(); }
};

Profile SampleProfile() {
    Profile p;
    p.Flag = true;
    // The smallest 32-bit integer is formed by subtraction, because the literal 2147483648 does
    // not fit an int before the minus sign is applied.
    p.Count = -2147483647 - 1;
    p.Big = 9007199254740991;  // the largest integer a 64-bit float holds exactly
    p.Ratio = 0.1f;
    p.Precise = 1.0 / 3.0;
    p.Name = "勇者 \"Ash\" \\ one\ttwo";
    p.Level = Tier::Gold;
    p.Best = Entry(7);
    p.List = {Entry(1), Entry(2)};
    p.Scores = {3, -1};
    p.Counts = {{"gold", 5}, {"金", 6}};
    p.Labels = {{1, "one"}, {20, "twenty"}};
    return p;
}

TEST_F(JsonMapperTest, RecordRoundTripsThroughText) {
    const Profile original = SampleProfile();
    const std::string text = Json::ToJson(original);
    // Details of the format fixed here: 0.1f is written in its shortest form, the enum as 2,
    // integer dictionary keys without quotes, and the unsupported unsigned field as null. Reading
    // must accept the same text, including the bare keys, and leave Ignored at 0.
    EXPECT_EQ(text, R"({"Flag":true,"Count":-2147483648,"Big":9007199254740991,"Ratio":0.1,)"
                    R"("Precise":0.3333333333333333,"Name":"勇者 \"Ash\" \\ one\ttwo","Level":2,"Best":{"A":7},)"
                    R"("List":[{"A":1},{"A":2}],"Scores":[3,-1],"Counts":{"gold":5,"金":6},)"
                    R"("Labels":{1:"one",20:"twenty"},"Ignored":null})");
    std::optional<Profile> back = Json::ToObject<Profile>(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, original) << text;
}

TEST_F(JsonMapperTest, WritesFieldsInOrderWithoutSpaces) {
    Holder holder;
    holder.List = {Entry(1), Entry(2)};
    EXPECT_EQ(Json::ToJson(holder), R"({"List":[{"A":1},{"A":2}]})");
    EXPECT_EQ(Json::ToObject<Holder>(R"({"List":[{"A":1},{"A":2}]})")->List, holder.List);

    Derived derived;
    derived.B = 1;
    derived.D = 2;
    derived.ByWeight = {{0.5f, 3}};
    // Own fields first, then the base's.
    EXPECT_EQ(Json::ToJson(derived), R"({"D":2,"Nothing":{},"ByWeight":{0.5:3},"B":1})");
    // Seen through a reference to the common base class, the object is still written with all its
    // fields, so the mapper goes by the dynamic type and not by the static one.
    const engine::Reflectable& asBase = derived;
    EXPECT_EQ(Json::ToJson(asBase), Json::ToJson(derived));
}

TEST_F(JsonMapperTest, MissingAndUnknownMembersLeaveDefaults) {
    // "count" differs from "Count" in case and therefore counts as unknown, which leaves the field
    // at 0. The nested content of "Extra" is skipped without disturbing "Name" behind it.
    std::optional<Profile> p = Json::ToObject<Profile>(R"({"count":5,"Extra":{"x":[1,2]},"Name":"n","Ignored":3})");
    ASSERT_TRUE(p.has_value());
    Profile expected;
    expected.Name = "n";
    EXPECT_EQ(*p, expected);  // names are case-sensitive; "Ignored" is of kind "other"
}

TEST_F(JsonMapperTest, ReadFailuresGiveNothing) {
    // Text that cannot be parsed gives an empty optional: here an empty text, a root that is
    // neither object nor array, and the bare word abc. That is a different path from a well-formed
    // value that does not fit its field, which throws a JsonException.
    EXPECT_FALSE(Json::ToObject<Profile>("").has_value());
    EXPECT_FALSE(Json::ToObject<Profile>("3").has_value());
    EXPECT_FALSE(Json::ToObject<Profile>(R"({"Count":abc})").has_value());
    EXPECT_FALSE(Json::ToObject<NoFields>(R"({"hidden":1})").has_value());  // no fields: nothing to make
}

TEST_F(JsonMapperTest, NestedValuesOfTheWrongShapeMapLeniently) {
    std::optional<Profile> p =
        Json::ToObject<Profile>(R"({"Best":5,"List":{"A":1},"Scores":[1,null,2],"Counts":{},"Labels":7})");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Best, Entry());        // a number has no members: a default object
    EXPECT_TRUE(p->List.empty());       // an object has no elements: an empty list
    // The null element is left out instead of becoming 0, so later elements move up: [1,null,2]
    // gives two scores.
    EXPECT_EQ(p->Scores, (std::vector<int>{1, 2}));
    EXPECT_TRUE(p->Counts.empty());     // no members: the dictionary is left as it was
    EXPECT_TRUE(p->Labels.empty());
}

TEST_F(JsonMapperTest, TopLevelListsAndDictionaries) {
    EXPECT_EQ(Json::ToObject<std::vector<Entry>>(R"([{"A":1},{"A":2}])"), (std::vector<Entry>{Entry(1), Entry(2)}));
    using Nested = std::map<std::string, std::vector<std::map<int, double>>>;
    // "a" holds a list of two dictionaries, {1: 0.5} and an empty one, and "b" holds an empty
    // list. Only the empty dictionary is lost when reading back; the empty list under "b"
    // survives.
    const Nested value{{"a", {{{1, 0.5}}, {}}}, {"b", {}}};
    // An empty dictionary element reads back as nothing, so it drops out of its list.
    EXPECT_EQ(Json::ToObject<Nested>(Json::ToJson(value)), (Nested{{"a", {{{1, 0.5}}}}, {"b", {}}}));
}

struct LenientCase {
    const char* text;
    Profile expected;
};

// Builds the expected record from the defaults with one change, so each case states just the field
// it is about. The parameter is a plain function pointer, hence the lambdas passed in cannot
// capture anything.
Profile With(void (*edit)(Profile&)) {
    Profile p;
    edit(p);
    return p;
}

class JsonMapperLenient : public JsonMapperTest, public ::testing::WithParamInterface<LenientCase> {};

TEST_P(JsonMapperLenient, ConvertsByTheFieldType) {
    std::optional<Profile> p = Json::ToObject<Profile>(GetParam().text);
    ASSERT_TRUE(p.has_value());
    // Compares the whole record, so a conversion that also touched a neighbouring field would
    // fail.
    EXPECT_EQ(*p, GetParam().expected) << GetParam().text;
}

// Numbers in quotes are accepted for an int, and 3.0 counts as whole. A bool reads true from the
// text "TRUE" but not from the number 1. 1e40 is beyond the range of a 32-bit float and becomes
// infinity. -9007199254740993 passes through a double, which cannot hold it, and arrives as
// -9007199254740992. Dictionary keys may be quoted or bare, and a null value drops its entry.
INSTANTIATE_TEST_SUITE_P(
    JsonMapperTest, JsonMapperLenient,
    ::testing::Values(LenientCase{R"({"Count":3})", With([](Profile& p) { p.Count = 3; })},
                      LenientCase{R"({"Count":"5"})", With([](Profile& p) { p.Count = 5; })},
                      LenientCase{R"({"Count":-0})", With([](Profile& p) { p.Count = 0; })},
                      LenientCase{R"({"Count":3.0})", With([](Profile& p) { p.Count = 3; })},
                      LenientCase{R"({"Name":12.5})", With([](Profile& p) { p.Name = "12.5"; })},
                      LenientCase{R"({"Name":true})", With([](Profile& p) { p.Name = "True"; })},
                      LenientCase{R"({"Flag":"TRUE"})", With([](Profile& p) { p.Flag = true; })},
                      LenientCase{R"({"Flag":1})", With([](Profile& p) { p.Flag = false; })},
                      LenientCase{R"({"Ratio":3})", With([](Profile& p) { p.Ratio = 3; })},
                      LenientCase{R"({"Ratio":1e40})", With([](Profile& p) { p.Ratio = INFINITY; })},
                      LenientCase{R"({"Big":-9007199254740993})", With([](Profile& p) { p.Big = -9007199254740992; })},
                      LenientCase{R"({"Level":1})", With([](Profile& p) { p.Level = Tier::Silver; })},
                      LenientCase{R"({"Labels":{"7":"x",8:"y"}})", With([](Profile& p) { p.Labels = {{7, "x"}, {8, "y"}}; })},
                      LenientCase{R"({"Counts":{"a":1,"b":null}})", With([](Profile& p) { p.Counts = {{"a", 1}}; })}));

struct MismatchCase {
    const char* text;
    const char* path;    ///< where the error says it happened
    const char* reason;  ///< part of the error text
};

void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.text; }

class JsonMapperMismatch : public JsonMapperTest, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(JsonMapperMismatch, ThrowsWithThePath) {
    try {
        Json::ToObject<Profile>(GetParam().text);
        // Reached only when nothing was thrown. Without it a mapper that accepted the value
        // silently would pass.
        ADD_FAILURE() << "no error for " << GetParam().text;
    } catch (const JsonException& e) {
        EXPECT_EQ(e.Path(), GetParam().path);
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

// The path joins members with dots and puts zero-based indexes or keys in brackets, so the second
// list entry reports List[1].A. 3000000000 is above 2147483647. 1000000000000000 would fit 64
// bits, but its number text is 1E+15 and the exponent form is refused, whereas 9007199254740991
// keeps its plain digits and round-trips in the sample record.
INSTANTIATE_TEST_SUITE_P(
    JsonMapperTest, JsonMapperMismatch,
    ::testing::Values(MismatchCase{R"({"Count":2.5})", "Count", "'2.5' cannot be read as a 32-bit integer"},
                      MismatchCase{R"({"Count":3000000000})", "Count", "32-bit integer"},
                      MismatchCase{R"({"Count":"abc"})", "Count", "'abc'"},
                      MismatchCase{R"({"Count":true})", "Count", "'True'"},
                      MismatchCase{R"({"Big":1e20})", "Big", "'1E+20' cannot be read as a 64-bit integer"},
                      MismatchCase{R"({"Big":1000000000000000})", "Big", "'1E+15'"},
                      MismatchCase{R"({"Precise":"x"})", "Precise", "64-bit float"},
                      MismatchCase{R"({"Ratio":""})", "Ratio", "32-bit float"},
                      MismatchCase{R"({"Level":1.5})", "Level", "32-bit integer"},
                      MismatchCase{R"({"Best":{"A":0.5}})", "Best.A", "'0.5'"},
                      MismatchCase{R"({"List":[{"A":1},{"A":"z"}]})", "List[1].A", "'z'"},
                      MismatchCase{R"({"Scores":[1,2.5]})", "Scores[1]", "'2.5'"},
                      MismatchCase{R"({"Labels":{"x":"y"}})", "Labels[x]", "'x' cannot be read"}));

TEST_F(JsonMapperTest, DictionaryKeysThatCollideAreAnError) {
    // The two names are different texts, so the node tree keeps both. They collide only once they
    // are converted to the float key 1, and the mapper reports that instead of letting one entry
    // win.
    EXPECT_THROW(Json::ToObject<Derived>(R"({"ByWeight":{"1":1,"1.0":2}})"), JsonException);
    std::optional<Derived> d = Json::ToObject<Derived>(R"({"ByWeight":{"1.5":1,"2":2},"B":4,"D":5})");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->ByWeight, (std::map<float, int>{{1.5f, 1}, {2.0f, 2}}));
    EXPECT_EQ(d->B, 4);
    EXPECT_EQ(d->D, 5);
}

TEST_F(JsonMapperTest, ObjectsByRegisteredType) {
    JsonDataPtr node = Json::ToObject(R"({"A":9})");
    const engine::TypeInfo* entryType = engine::TypeRegistry::Instance().Find<Entry>();
    // With a runtime type description the result comes back as an owned pointer to the common base
    // class. The cast below uses a reference, so a wrong dynamic type would throw rather than
    // yield null.
    std::unique_ptr<engine::Reflectable> made = Json::GetObjT(*entryType, *node);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dynamic_cast<Entry&>(*made).A, 9);
    EXPECT_EQ(Json::GetObjT(*engine::TypeRegistry::Instance().Find<NoFields>(), *node), nullptr);
    EXPECT_EQ(Json::GetObjT<Entry>(*node)->A, 9);
    EXPECT_EQ(Json::GetT<int>(node->Get("A").get()), 9);
    // A null node is a legal argument and gives an empty optional, not a default int.
    EXPECT_EQ(Json::GetT<int>(nullptr), std::nullopt);
}

struct KindCase {
    std::string_view kind;
    std::string_view expected;
};

class JsonToolsKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(JsonToolsKinds, SortTypesIntoKinds) { EXPECT_EQ(GetParam().kind, GetParam().expected); }

// The kinds are computed while gtest registers the cases, before RegisterTypes() has run, so they
// follow from the C++ type alone; NoFields is an object like Profile. std::int64_t and long long
// are both listed because they can be distinct types of the same size. unsigned, short and
// std::vector<bool> fall under "other" although related types are supported.
INSTANTIATE_TEST_SUITE_P(
    JsonToolsTest, JsonToolsKinds,
    ::testing::Values(KindCase{JsonTools::GetDataType<int>(), DataType::NUMBER},
                      KindCase{JsonTools::GetDataType<std::int64_t>(), DataType::NUMBER},
                      KindCase{JsonTools::GetDataType<long long>(), DataType::NUMBER},
                      KindCase{JsonTools::GetDataType<float>(), DataType::NUMBER},
                      KindCase{JsonTools::GetDataType<double>(), DataType::NUMBER},
                      KindCase{JsonTools::GetDataType<Tier>(), DataType::NUMBER},
                      KindCase{JsonTools::GetDataType<std::string>(), DataType::STRING},
                      KindCase{JsonTools::GetDataType<bool>(), DataType::BOOL},
                      KindCase{JsonTools::GetDataType<std::map<std::string, int>>(), DataType::DICTIONARY},
                      KindCase{JsonTools::GetDataType<std::vector<Entry>>(), DataType::ARRAY},
                      KindCase{JsonTools::GetDataType<Profile>(), DataType::OBJECT},
                      KindCase{JsonTools::GetDataType<NoFields>(), DataType::OBJECT},
                      KindCase{JsonTools::GetDataType<unsigned>(), DataType::OTHER},
                      KindCase{JsonTools::GetDataType<short>(), DataType::OTHER},
                      KindCase{JsonTools::GetDataType<std::vector<bool>>(), DataType::OTHER},
                      KindCase{JsonTools::GetDataType<const char*>(), DataType::OTHER}));

} // namespace
} // namespace GameFramework
