/*
 * Tests the registry that describes C++ types at run time by name, fields and enumeration values.
 * The first half declares sample types and registers them, some through macros and others through
 * TypeTraits specialisations that take effect at the first Of<T>(). The tests then reach a
 * TypeInfo by type, by name or from an object, and go on from it to fields, which are read and
 * written as std::any. The registry is static and no test here clears it, so the names used to
 * provoke a clash belong to one test alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

// ---- Types as game code declares them ----

namespace PizzaGame::Controllers {
// Registered with names only, so it can be looked up but not created by name.
class StageManager {};
}  // namespace PizzaGame::Controllers
ENGINE_TYPE(PizzaGame::Controllers::StageManager, "PizzaGame.Controllers", "StageManager")

namespace PizzaGame::Models {
// The values have gaps on purpose: 5 is a valid cast but has no name, and a listing by position
// would give wrong numbers.
enum class Kind { Classic = 0, Sea = 1, Robot = 3, Animals = 8 };
// The initial values differ from zero and empty where it matters, so a test can tell a properly
// constructed Entry from zeroed memory.
struct Entry {
    int score = 7;
    std::string name = "default";
    std::vector<int> items;
    Kind kind = Kind::Classic;
    static inline int instances = 0;  // static: never listed
};
// Registered here and never named by Of<T>() in this file: only the header path finds it.
struct Unused {
    int value = 1;
};
}  // namespace PizzaGame::Models
// The names are passed in declaration order, and the listing tests expect them back in that order.
ENGINE_ENUM(PizzaGame::Models::Kind, "PizzaGame.Models", "Kind", Classic, Sea, Robot, Animals)
ENGINE_RECORD(PizzaGame::Models::Entry, "PizzaGame.Models", "Entry", score, name, items, kind)
ENGINE_RECORD(PizzaGame::Models::Unused, "PizzaGame.Models", "Unused", value)

namespace Tests {
// The virtual destructor makes the type polymorphic, without which typeid on a Base reference
// could not see the derived type.
struct Base {
    virtual ~Base() = default;
    int baseValue = 1;
};
// Takes up room ahead of Base inside Derived, so that the two start at different addresses.
struct Other {
    virtual ~Other() = default;
    double padding = 0.0;
};
// The Base subobject is not at the start of the object.
struct Derived : Other, Base {
    int own = 2;
    std::string cache;
};
// Has a registered base but no registration of its own, for the lookup that must fail.
struct Unregistered : Base {};

template <class T>
struct Signal {};
struct Payload {};

struct DuplicateA {};
struct DuplicateB {};
struct SharedOne {};
struct SharedTwo {};
}  // namespace Tests

ENGINE_TYPE(Tests::Base, "Tests", "Base")
ENGINE_TYPE_DESCRIBE(Tests::Derived) {
    // Described by hand because it needs an inherited field, its own module name and a flag on one
    // field. The expression &Tests::Derived::baseValue has the type int Tests::Base::*, so Field
    // has to accept a member of a base class and still apply it to the start of a Derived.
    type.Names("Tests", "Derived")
        .Module("Assembly-CSharp")
        .Field("baseValue", &Tests::Derived::baseValue)
        .Field("own", &Tests::Derived::own)
        .Field("cache", &Tests::Derived::cache, engine::FieldFlags::NonSerialized)
        .Creatable();
}
ENGINE_TYPE(Tests::Payload, "Tests", "Payload")

// A generic type names itself from its argument, and registers at its first Of<T>().
template <class T>
struct engine::TypeTraits<Tests::Signal<T>> {
    // Of<T>() runs while this type is itself being described, so the registry must allow a
    // registration inside another. With Payload as the argument the full name becomes
    // Tests.Signal`1[Tests.Payload].
    static void Describe(TypeBuilder<Tests::Signal<T>>& type) {
        type.Names("Tests", "Signal`1").FullName("Tests.Signal`1[" + TypeRegistry::Of<T>().FullName() + "]");
    }
};

// Registered lazily (no inline registration), so that a test sees what happens.
#define LAZY_TYPE(Type, module, ns, name)                                                    \
    template <>                                                                             \
    struct engine::TypeTraits<Type> {                                                       \
        static void Describe(TypeBuilder<Type>& type) { type.Names(ns, name).Module(module); } \
    };
// The two Duplicate types agree in module and full name and therefore clash; the two Shared types
// differ in their module alone.
LAZY_TYPE(Tests::DuplicateA, "PizzaGame", "Tests", "Duplicate")
LAZY_TYPE(Tests::DuplicateB, "PizzaGame", "Tests", "Duplicate")
LAZY_TYPE(Tests::SharedOne, "ModuleOne", "Tests", "Shared")
LAZY_TYPE(Tests::SharedTwo, "ModuleTwo", "Tests", "Shared")

namespace engine {
namespace {

using PizzaGame::Models::Entry;
using PizzaGame::Models::Kind;

TEST(TypeRegistry, GivesShortFullAndModuleNames) {
    const TypeInfo& info = TypeRegistry::Of<PizzaGame::Controllers::StageManager>();
    EXPECT_EQ(info.Name(), "StageManager");
    EXPECT_EQ(info.Namespace(), "PizzaGame.Controllers");
    EXPECT_EQ(info.FullName(), "PizzaGame.Controllers.StageManager");
    // The registration above passes no module, so this is the name a type gets without one.
    EXPECT_EQ(info.Module(), "PizzaGame");
    // Comparing addresses shows that there is one TypeInfo per type and that a const on the type
    // makes no second one.
    EXPECT_EQ(&TypeRegistry::Of<const PizzaGame::Controllers::StageManager>(), &info);
    EXPECT_EQ(TypeRegistry::FindByName("PizzaGame.Controllers.StageManager"), &info);
    EXPECT_EQ(TypeRegistry::FindByType(typeid(PizzaGame::Controllers::StageManager)), &info);

    EXPECT_EQ(TypeRegistry::Of<Tests::Derived>().Module(), "Assembly-CSharp");
    EXPECT_EQ(TypeRegistry::Find("Assembly-CSharp", "Tests.Derived"), &TypeRegistry::Of<Tests::Derived>());
    // A module that does not match gives null, even though the full name exists elsewhere.
    EXPECT_EQ(TypeRegistry::Find("PizzaGame", "Tests.Derived"), nullptr);
}

TEST(TypeRegistry, FindsTypesRegisteredInAHeaderBeforeAnyoneAsksForThem) {
    // The type is reached by its name as text alone. An Of<Unused>() call in this file could
    // register it and hide a failure of the registration in the header.
    TypedObject made = TypeRegistry::CreateInstance("PizzaGame.Models.Unused");
    ASSERT_TRUE(made);
    EXPECT_EQ(made.type->Name(), "Unused");
    EXPECT_EQ(made.As<PizzaGame::Models::Unused>()->value, 1);
}

TEST(TypeRegistry, CreatesByFullNameOnlyTypesRegisteredAsCreatable) {
    struct Case {
        const char* name;
        bool created;
    };
    for (const Case& c : {Case{"PizzaGame.Models.Entry", true}, Case{"Tests.Derived", true},
                          Case{"PizzaGame.Controllers.StageManager", false},  // names only
                          Case{"Entry", false},                               // short name
                          Case{"pizzagame.models.entry", false}, Case{"Unknown.Type", false}, Case{"", false}}) {
        TypedObject made = TypeRegistry::CreateInstance(c.name);
        EXPECT_EQ(static_cast<bool>(made), c.created) << c.name;
        if (made) {
            EXPECT_EQ(made.type, TypeRegistry::FindByName(c.name));
        }
    }
    // The TypedObject is a temporary that ends with this statement, so the pointer from As has to
    // keep the Entry alive by itself.
    auto entry = TypeRegistry::CreateInstance("PizzaGame.Models.Entry").As<Entry>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->score, 7);
    EXPECT_EQ(entry->name, "default");
    // As compares the requested type with the stored one and gives null on a mismatch, rather than
    // a pointer to the wrong type.
    EXPECT_EQ(TypeRegistry::CreateInstance("PizzaGame.Models.Entry").As<Tests::Derived>(), nullptr);
}

TEST(TypeRegistry, ListsRecordFieldsInDeclarationOrderWithGetAndSet) {
    const TypeInfo& info = TypeRegistry::Of<Entry>();
    std::vector<std::string> names;
    for (const auto& field : info.Fields()) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"score", "name", "items", "kind"}));
    EXPECT_EQ(info.Fields()[1].type, std::type_index(typeid(std::string)));
    EXPECT_EQ(info.Fields()[3].type, std::type_index(typeid(Kind)));

    Entry entry;
    const FieldInfo* items = info.FindField("items");
    ASSERT_NE(items, nullptr);
    // The std::any has to hold exactly the type of the field, hence the explicit std::vector<int>.
    items->Set(&entry, std::any(std::vector<int>{1, 2}));
    info.FindField("kind")->Set(&entry, std::any(Kind::Robot));
    EXPECT_EQ(entry.items, (std::vector<int>{1, 2}));
    EXPECT_EQ(std::any_cast<Kind>(info.FindField("kind")->Get(&entry)), Kind::Robot);
    EXPECT_EQ(std::any_cast<int>(info.FindField("score")->Get(&entry)), 7);
    EXPECT_EQ(info.FindField("instances"), nullptr);
    // Field names are matched with regard to case.
    EXPECT_EQ(info.FindField("Score"), nullptr);
}

TEST(TypeRegistry, SettingAFieldFromAnotherTypeThrowsAndKeepsTheValue) {
    Entry entry;
    const FieldInfo* score = TypeRegistry::Of<Entry>().FindField("score");
    // 7.5 is a double and the field an int; no conversion is tried. The empty std::any below is
    // refused likewise, and the type check has to come before the write for score to stay 7.
    EXPECT_THROW(score->Set(&entry, std::any(7.5)), InvalidCastException);
    EXPECT_THROW(score->Set(&entry, std::any()), InvalidCastException);
    EXPECT_EQ(entry.score, 7);
}

TEST(TypeRegistry, DescribesTheRunTimeTypeOfAPolymorphicObject) {
    Tests::Derived derived;
    derived.baseValue = 40;
    derived.own = 41;
    const Tests::Base& asBase = derived;
    const TypeInfo& info = TypeRegistry::OfObject(asBase);
    EXPECT_EQ(info.FullName(), "Tests.Derived");

    // Fields read through the most derived address, not the base subobject's.
    const void* address = TypeRegistry::MostDerivedAddress(asBase);
    // Field access starts from the beginning of a Derived. With the address of asBase, which lies
    // behind Other, it would read the wrong bytes.
    EXPECT_EQ(std::any_cast<int>(info.FindField("baseValue")->Get(address)), 40);
    EXPECT_EQ(std::any_cast<int>(info.FindField("own")->Get(address)), 41);
    EXPECT_TRUE(info.FindField("cache")->nonSerialized);
    EXPECT_FALSE(info.FindField("own")->nonSerialized);

    Tests::Unregistered unregistered;
    // The lookup goes by the exact run-time type and does not fall back to the registered Base.
    EXPECT_THROW(TypeRegistry::OfObject(static_cast<const Tests::Base&>(unregistered)), InvalidOperationException);
}

TEST(TypeRegistry, ListsEnumerationValuesInOrderAndConvertsNames) {
    const TypeInfo& info = TypeRegistry::Of<Kind>();
    EXPECT_TRUE(info.IsEnum());
    std::vector<std::pair<std::string, std::int64_t>> values;
    for (const auto& v : info.EnumValues()) values.emplace_back(v.name, v.value);
    EXPECT_EQ(values, (std::vector<std::pair<std::string, std::int64_t>>{
                          {"Classic", 0}, {"Sea", 1}, {"Robot", 3}, {"Animals", 8}}));
    EXPECT_EQ(TypeRegistry::EnumValues<Kind>(), (std::vector<Kind>{Kind::Classic, Kind::Sea, Kind::Robot, Kind::Animals}));

    EXPECT_EQ(TypeRegistry::EnumName(Kind::Animals), "Animals");
    // A value without a name is given as its number in text.
    EXPECT_EQ(TypeRegistry::EnumName(static_cast<Kind>(5)), "5");
    Kind parsed = Kind::Classic;
    EXPECT_TRUE(TypeRegistry::TryParseEnum("Robot", parsed));
    EXPECT_EQ(parsed, Kind::Robot);
    EXPECT_FALSE(TypeRegistry::TryParseEnum("robot", parsed));
    // The failed parse leaves the output alone, so it still holds Robot from the call before.
    EXPECT_EQ(parsed, Kind::Robot);
}

TEST(TypeRegistry, GenericTypesCarryTheFullNameTheirRegistrantChooses) {
    const TypeInfo& info = TypeRegistry::Of<Tests::Signal<Tests::Payload>>();
    EXPECT_EQ(info.FullName(), "Tests.Signal`1[Tests.Payload]");
    EXPECT_EQ(info.Name(), "Signal`1");
    // Found by name only after the Of call above, which registers this type. Creating it fails
    // because its Describe never calls Creatable.
    EXPECT_EQ(TypeRegistry::FindByName("Tests.Signal`1[Tests.Payload]"), &info);
    EXPECT_FALSE(TypeRegistry::CreateInstance("Tests.Signal`1[Tests.Payload]"));
}

TEST(TypeRegistry, OneFullNameInOneModuleTwiceLogsAnErrorAndKeepsTheFirst) {
    std::vector<std::string> errors;
    Debug::SetConsoleEnabled(false);
    // The sink holds a reference to the local errors, and the console is switched off so that the
    // expected error does not clutter the test output.
    auto sink = Debug::AddSink([&](const LogEntry& e) {
        if (e.type == LogType::Error) errors.push_back(e.message);
    });
    // The order matters: DuplicateA comes first and keeps the name. These must also be the first
    // uses of the four types, because the clash is reported at registration and the sink has to be
    // listening by then.
    const TypeInfo& first = TypeRegistry::Of<Tests::DuplicateA>();
    TypeRegistry::Of<Tests::DuplicateB>();
    const TypeInfo& one = TypeRegistry::Of<Tests::SharedOne>();
    const TypeInfo& two = TypeRegistry::Of<Tests::SharedTwo>();
    // The sink is removed before the first ASSERT, which returns from the test on failure and
    // would leave a sink that refers to a dead vector.
    Debug::RemoveSink(sink);
    Debug::SetConsoleEnabled(true);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tests.Duplicate"), std::string::npos);
    EXPECT_EQ(TypeRegistry::FindByName("Tests.Duplicate"), &first);
    // The same full name in two modules is no error; the module picks.
    EXPECT_EQ(TypeRegistry::Find("ModuleOne", "Tests.Shared"), &one);
    EXPECT_EQ(TypeRegistry::Find("ModuleTwo", "Tests.Shared"), &two);
    // An unknown module gives null rather than one of the two types that share the name.
    EXPECT_EQ(TypeRegistry::Find("ModuleThree", "Tests.Shared"), nullptr);
}

}  // namespace
}  // namespace engine
