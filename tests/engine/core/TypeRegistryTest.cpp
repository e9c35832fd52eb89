// The type registry: creation by full name, abstract types, fields through FieldValue,
// attributes, base chains and repeated registration.
#include "engine/core/Behaviour.h"
#include "engine/player/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using engine::FieldValue;
using engine::TypeRegistry;

// Abstract, so it can be registered and serve as a base, but gets no factory and cannot be created
// by name.
class Shape : public engine::Reflectable {
    ENGINE_TYPE("RegistryTest.Shape")
public:
    virtual double Area() const = 0;
};

class Square : public Shape {
    ENGINE_TYPE("RegistryTest.Square")
public:
    double side = 1.0;
    double Area() const override { return side * side; }
};

// Adds nothing of its own; it gives the registry a chain of three types, Tile, Square and Shape,
// to follow.
class Tile : public Square {
    ENGINE_TYPE("RegistryTest.Tile")
};

// The values leave a gap at 1, so writing 2 shows that an enum field goes by its number and not by
// its position.
enum class Finish { Matte = 0, Gloss = 2 };

/// A component with one field of every supported kind.
class Gauge : public engine::Behaviour {
    ENGINE_TYPE("RegistryTest.Gauge")
public:
    bool visible = true;
    int ticks = 0;
    std::int64_t serial = 0;
    float scale = 1.0f;
    double weight = 0.0;
    std::string label = "gauge";
    Finish finish = Finish::Matte;
};

// Attributes of two kinds, this and the next, let the tests show that a lookup picks by the
// attribute's type. The arguments given to WithAttribute are passed to the constructor.
struct TableAttribute : engine::Attribute {
    explicit TableAttribute(std::string n) : name(std::move(n)) {}
    std::string name;
};
struct OrderAttribute : engine::Attribute {
    explicit OrderAttribute(int o) : order(o) {}
    int order;
};

// Registers the test types in the shared registry. It is called many times in one run, so every
// step has to be repeatable without adding anything.
void RegisterTestTypes() {
    auto& r = TypeRegistry::Instance();
    // Gauge names only engine::Behaviour as its base. The link from there to engine.Component is
    // not made below, yet one of the IsA cases relies on it.
    engine::RegisterEngineTypes();
    r.Register<Shape>().WithAttribute<TableAttribute>("shapes");
    r.Register<Square>().Base<Shape>().Field("side", &Square::side).WithAttribute<OrderAttribute>(2);
    r.Register<Tile>().Base<Square>();
    // The order of these Field calls is the order in which a later test expects to list the
    // fields.
    r.Register<Gauge>()
        .Base<engine::Behaviour>()
        .Field("visible", &Gauge::visible)
        .Field("ticks", &Gauge::ticks)
        .Field("serial", &Gauge::serial)
        .Field("scale", &Gauge::scale)
        .Field("weight", &Gauge::weight)
        .Field("label", &Gauge::label)
        .Field("finish", &Gauge::finish);
}

class TypeRegistryTest : public ::testing::Test {
protected:
    // Each parameterised suite below derives from this fixture and runs this again, while the
    // registry is shared by the whole process. The tests therefore already depend on repeated
    // registration changing nothing.
    static void SetUpTestSuite() { RegisterTestTypes(); }
    const TypeRegistry& registry = TypeRegistry::Instance();
};

// A name to create from, and whether an object should come out.
struct CreateCase {
    const char* fullName;
    bool creatable;
};

class CreateByName : public TypeRegistryTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateByName, MakesConcreteRegisteredTypesOnly) {
    auto obj = registry.Create(GetParam().fullName);
    EXPECT_EQ(obj != nullptr, GetParam().creatable);
    if (obj) {
        // The object reports the name that was asked for, so a Tile is not created as its base
        // Square.
        EXPECT_EQ(obj->GetTypeName(), GetParam().fullName);
    }
}

// Names must be complete: "Square" without its namespace is unknown. The abstract Shape is
// registered but gives null just like a missing name, and so does engine.GameObject.
INSTANTIATE_TEST_SUITE_P(TypeRegistryTest, CreateByName,
                         ::testing::Values(CreateCase{"RegistryTest.Square", true}, CreateCase{"RegistryTest.Tile", true},
                                           CreateCase{"RegistryTest.Gauge", true}, CreateCase{"RegistryTest.Shape", false},
                                           CreateCase{"Square", false}, CreateCase{"RegistryTest.Missing", false},
                                           CreateCase{"", false}, CreateCase{"engine.GameObject", false}));

TEST_F(TypeRegistryTest, DescribesNamesAndFindsByCppType) {
    const engine::TypeInfo* square = registry.Find<Square>();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->fullName, "RegistryTest.Square");
    // The full name is split at the dot: "RegistryTest.Square" gives the namespace RegistryTest
    // and the short name Square.
    EXPECT_EQ(square->shortName, "Square");
    EXPECT_EQ(square->namespaceName, "RegistryTest");
    EXPECT_EQ(square->baseName, "RegistryTest.Shape");
    // Lookup by name and by C++ type lead to the same TypeInfo object, not just to equal ones.
    EXPECT_EQ(registry.Find("RegistryTest.Square"), square);
    EXPECT_FALSE(registry.Find("RegistryTest.Shape")->factory);
    EXPECT_EQ(registry.CreateAs<engine::Component>("RegistryTest.Square"), nullptr);  // not a component
    // The requested type may lie further up the chain: Tile is a Shape by way of Square. A type
    // that does not fit gives null, as in the line before.
    EXPECT_NE(registry.CreateAs<Shape>("RegistryTest.Tile"), nullptr);
}

// A value to write to one field, with the type name the field reports and the value expected back.
struct FieldCase {
    const char* field;
    const char* typeName;
    FieldValue written;
    FieldValue read;  ///< what reading back gives (conversions between numbers apply)
};

class FieldAccess : public TypeRegistryTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldAccess, WritesAndReadsThroughFieldValue) {
    const auto& c = GetParam();
    const engine::FieldInfo* field = registry.Find<Gauge>()->FindField(c.field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->typeName, c.typeName);
    Gauge gauge;
    // A FieldInfo belongs to the type, so the object to write to is passed in with each call.
    field->set(gauge, c.written);
    EXPECT_EQ(field->get(gauge), c.read);
}

// Fractions are cut towards zero: 3.75 becomes 3, and -2147483648.75 becomes the lowest 32-bit int
// and is accepted. The double written to serial is exactly -2^63, the lowest int64. Infinity
// passes into a float as infinity.
INSTANTIATE_TEST_SUITE_P(
    TypeRegistryTest, FieldAccess,
    ::testing::Values(FieldCase{"visible", "bool", FieldValue{false}, FieldValue{false}},
                      FieldCase{"ticks", "int", FieldValue{std::int64_t{42}}, FieldValue{std::int64_t{42}}},
                      FieldCase{"ticks", "int", FieldValue{3.75}, FieldValue{std::int64_t{3}}},
                      FieldCase{"serial", "int64", FieldValue{std::int64_t{1} << 40}, FieldValue{std::int64_t{1} << 40}},
                      FieldCase{"scale", "float", FieldValue{0.5}, FieldValue{0.5}},
                      FieldCase{"scale", "float", FieldValue{std::int64_t{4}}, FieldValue{4.0}},
                      FieldCase{"weight", "double", FieldValue{1e-3}, FieldValue{1e-3}},
                      FieldCase{"label", "string", FieldValue{std::string("north gate")}, FieldValue{std::string("north gate")}},
                      FieldCase{"finish", "enum", FieldValue{std::int64_t{2}}, FieldValue{std::int64_t{2}}},
                      FieldCase{"ticks", "int", FieldValue{-2147483648.75}, FieldValue{std::int64_t{-2147483648}}},
                      FieldCase{"serial", "int64", FieldValue{-9223372036854775807.0 - 1.0},
                                FieldValue{std::numeric_limits<std::int64_t>::min()}},
                      FieldCase{"scale", "float", FieldValue{-std::numeric_limits<double>::infinity()},
                                FieldValue{-std::numeric_limits<double>::infinity()}}));

// A value that the named field must refuse.
struct RejectedCase {
    const char* field;
    FieldValue written;
};

class RejectedValue : public TypeRegistryTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedValue, LeavesTheFieldUnchanged) {
    const engine::FieldInfo* field = registry.Find<Gauge>()->FindField(GetParam().field);
    ASSERT_NE(field, nullptr);
    Gauge gauge;
    // Taken from a new Gauge, so the comparison is with the field's default. The rejected values
    // differ from it, and a wrongly accepted one would show.
    const FieldValue before = field->get(gauge);
    field->set(gauge, GetParam().written);
    EXPECT_EQ(field->get(gauge), before);
}

// Refused are values of the wrong kind, an empty value, NaN for an integer, and numbers out of
// range. For example, 1 << 40 does not fit a 32-bit int, 1e19 is above the int64 limit of about
// 9.22e18, and 1e300 is far beyond a float. Even 0 is not taken for a bool.
INSTANTIATE_TEST_SUITE_P(
    TypeRegistryTest, RejectedValue,
    ::testing::Values(RejectedCase{"label", FieldValue{std::int64_t{7}}}, RejectedCase{"scale", FieldValue{std::string("big")}},
                      RejectedCase{"visible", FieldValue{std::int64_t{0}}}, RejectedCase{"ticks", FieldValue{}},
                      RejectedCase{"ticks", FieldValue{1e20}}, RejectedCase{"ticks", FieldValue{std::nan("")}},
                      RejectedCase{"ticks", FieldValue{std::int64_t{1} << 40}}, RejectedCase{"serial", FieldValue{1e19}},
                      RejectedCase{"scale", FieldValue{1e300}}, RejectedCase{"finish", FieldValue{-3e10}}));

TEST_F(TypeRegistryTest, UnknownFieldIsNotFound) { EXPECT_EQ(registry.Find<Gauge>()->FindField("missing"), nullptr); }

TEST_F(TypeRegistryTest, FieldsKeepDeclarationOrder) {
    std::vector<std::string> names;
    for (const auto& f : registry.Find<Gauge>()->fields) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"visible", "ticks", "serial", "scale", "weight", "label", "finish"}));
}

// Attributes are looked up by their C++ type, on one type or across the whole registry.
TEST_F(TypeRegistryTest, AttributesAreFoundByKind) {
    const engine::TypeInfo* shape = registry.Find<Shape>();
    const engine::TypeInfo* square = registry.Find<Square>();
    ASSERT_NE(shape->GetAttribute<TableAttribute>(), nullptr);
    EXPECT_EQ(shape->GetAttribute<TableAttribute>()->name, "shapes");
    EXPECT_EQ(shape->GetAttribute<OrderAttribute>(), nullptr);
    ASSERT_NE(square->GetAttribute<OrderAttribute>(), nullptr);
    EXPECT_EQ(square->GetAttribute<OrderAttribute>()->order, 2);

    auto tables = registry.WithAttribute<TableAttribute>();
    EXPECT_NE(std::find(tables.begin(), tables.end(), shape), tables.end());
    // Square derives from Shape but is not listed: an attribute on a base does not count for the
    // types below it.
    EXPECT_EQ(std::find(tables.begin(), tables.end(), square), tables.end());
}

// A type and a possible base, both by full name.
struct IsACase {
    const char* type;
    const char* base;
    bool expected;
};

class IsA : public TypeRegistryTest, public ::testing::WithParamInterface<IsACase> {};

TEST_P(IsA, FollowsRegisteredBases) {
    const engine::TypeInfo* info = registry.Find(GetParam().type);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(registry.IsA(*info, GetParam().base), GetParam().expected);
}

// A type counts as its own base, and the chain is followed over several steps, as from Tile to
// Shape, but only upwards. An empty base name matches nothing.
INSTANTIATE_TEST_SUITE_P(TypeRegistryTest, IsA,
                         ::testing::Values(IsACase{"RegistryTest.Tile", "RegistryTest.Tile", true},
                                           IsACase{"RegistryTest.Tile", "RegistryTest.Square", true},
                                           IsACase{"RegistryTest.Tile", "RegistryTest.Shape", true},
                                           IsACase{"RegistryTest.Shape", "RegistryTest.Square", false},
                                           IsACase{"RegistryTest.Gauge", "engine.Component", true},
                                           IsACase{"RegistryTest.Gauge", "RegistryTest.Shape", false},
                                           IsACase{"RegistryTest.Square", "", false}));

TEST_F(TypeRegistryTest, RegisteringAgainChangesNothing) {
    // The fixture has already registered everything once, so these are the counts that further
    // rounds must leave alone.
    const size_t types = registry.All().size();
    const size_t squareFields = registry.Find<Square>()->fields.size();

    RegisterTestTypes();
    RegisterTestTypes();

    EXPECT_EQ(registry.All().size(), types);
    EXPECT_EQ(registry.Find<Square>()->fields.size(), squareFields);
    // WithAttribute ran again for both types, but each still has its single attribute.
    EXPECT_EQ(registry.Find<Shape>()->attributes.size(), 1u);
    EXPECT_EQ(registry.Find<Square>()->attributes.size(), 1u);
    EXPECT_FALSE(registry.Find<Shape>()->factory);
}

} // namespace
