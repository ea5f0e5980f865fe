/*
 * Covers reading and writing objects through pointers to a base class, where a "$type" member
 * names the concrete type. The suite registers its types once; writing then looks up the name for
 * the object's real type, and reading looks up the type for the name, accepting it only if it was
 * registered as a kind of the declared base. The remaining cases cover refused names, abstract
 * bases, unregistered derived types and clashing registrations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RuntimeReset.h"
#include "engine/json/Json.h"

namespace game {

struct Reward {
    virtual ~Reward() = default;
    int points = 0;
};
// Writes the members alone. The round-trip test expects a plain Reward to stay without "$type", so
// the name cannot come from here.
inline void to_json(engine::JsonValue& json, const Reward& value) { json = {{"points", value.points}}; }
inline void from_json(const engine::JsonValue& json, Reward& value) {
    engine::JsonObjectReader(json).Read("points", value.points);
}

struct Sticker : Reward {
    std::string picture;
};
// Base members are repeated by hand, because this overload replaces the one for Reward and does
// not call it.
inline void to_json(engine::JsonValue& json, const Sticker& value) {
    json = {{"points", value.points}, {"picture", value.picture}};
}
inline void from_json(const engine::JsonValue& json, Sticker& value) {
    engine::JsonObjectReader(json).Read("points", value.points).Read("picture", value.picture);
}

struct Badge : Reward {};  // never registered
inline void to_json(engine::JsonValue& json, const Badge& value) { json = {{"points", value.points}}; }

struct Shape {  // abstract
    virtual ~Shape() = default;
    virtual double Area() const = 0;
};
struct Square : Shape {
    double side = 0;
    double Area() const override { return side * side; }
};
ENGINE_JSON_RECORD(Square, side)

// Registered, but not a Reward: must never be created when a Reward is read.
struct Unrelated {
    // Counts constructions, so a test can tell a type that was refused beforehand from one that
    // was created and then thrown away.
    static inline int created = 0;
    Unrelated() { ++created; }
};
inline void to_json(engine::JsonValue& json, const Unrelated&) { json = engine::JsonValue::object(); }
inline void from_json(const engine::JsonValue&, Unrelated&) {}

struct Chest {
    std::vector<std::shared_ptr<Reward>> rewards;
    std::shared_ptr<Shape> lid;
};
ENGINE_JSON_RECORD(Chest, rewards, lid)

struct Coupon : Reward {};
ENGINE_JSON_RECORD(Coupon, points)

}  // namespace game

// Coupon is registered below without a JSON name; it takes the one built from these two strings,
// "Game.Rewards.Coupon".
ENGINE_TYPE(game::Coupon, "Game.Rewards", "Coupon")

namespace engine {
namespace {

using game::Reward;
using game::Sticker;

class JsonTypeRegistryTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Nothing is unregistered afterwards, so the
    // tests share these entries and must not depend on a name being free.
    static void SetUpTestSuite() {
        JsonTypeRegistry::Register<Sticker, Reward>("Game.Rewards.Sticker");
        JsonTypeRegistry::Register<game::Square, game::Shape>("Game.Shapes.Square");
        // No base is given: the name is known, yet it does not qualify where a Reward is declared.
        JsonTypeRegistry::Register<game::Unrelated>("Game.Unrelated");
        JsonTypeRegistry::Register<game::Coupon, Reward>();
    }
};

TEST_F(JsonTypeRegistryTest, DerivedValueRoundTripsWithItsTypeNameFirstAndPlainValuesStayPlain) {
    auto sticker = std::make_shared<Sticker>();
    sticker->points = 5;
    sticker->picture = "cheese.png";
    auto square = std::make_shared<game::Square>();
    square->side = 3;
    // Three cases in one list: a derived object, which gets a type name, an object of exactly the
    // declared type, which gets none, and a null, which keeps its place.
    game::Chest chest{{sticker, std::make_shared<Reward>(), nullptr}, square};
    chest.rewards[1]->points = 2;

    std::string text = Json::Serialize(chest);
    EXPECT_EQ(text,
              R"({"rewards":[{"$type":"Game.Rewards.Sticker","points":5,"picture":"cheese.png"},)"
              R"({"points":2},null],"lid":{"$type":"Game.Shapes.Square","side":3.0}})");

    auto back = Json::Deserialize<game::Chest>(text);
    ASSERT_EQ(back.rewards.size(), 3u);
    auto* readSticker = dynamic_cast<Sticker*>(back.rewards[0].get());
    ASSERT_NE(readSticker, nullptr);
    EXPECT_EQ(readSticker->points, 5);
    EXPECT_EQ(readSticker->picture, "cheese.png");
    ASSERT_NE(back.rewards[1], nullptr);
    const Reward& plain = *back.rewards[1];
    // typeid on a reference gives the dynamic type. A cast to Reward would also succeed for a
    // Sticker and prove nothing.
    EXPECT_EQ(typeid(plain), typeid(Reward));
    EXPECT_EQ(back.rewards[1]->points, 2);
    EXPECT_EQ(back.rewards[2], nullptr);
    ASSERT_NE(back.lid, nullptr);
    // The area is 3 * 3, so this shows both that a Square was created behind the abstract pointer
    // and that its side was read.
    EXPECT_DOUBLE_EQ(back.lid->Area(), 9.0);
}

TEST_F(JsonTypeRegistryTest, NamedTypeIsReadWhereverItIsFoundInTheObject) {
    // The name comes after a Sticker member here, so the reader has to find it before it can
    // choose what to create.
    auto reward = Json::Deserialize<std::shared_ptr<Reward>>(R"({"picture":"a.png","$type":"Game.Rewards.Sticker"})");
    ASSERT_NE(dynamic_cast<Sticker*>(reward.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Sticker&>(*reward).picture, "a.png");
}

struct BadTypeCase {
    const char* json;
    const char* messagePart;
};

TEST_F(JsonTypeRegistryTest, OnlyRegisteredKindsOfTheDeclaredTypeAreCreated) {
    const BadTypeCase cases[] = {
        {R"({"$type":"System.Diagnostics.Process","points":1})",
         "unknown JSON type 'System.Diagnostics.Process': only registered types can be created"},
        {R"({"$type":"Game.Unrelated"})", "JSON type 'Game.Unrelated' is not a kind of"},
        {R"({"$type":"Game.Shapes.Square","side":1})", "is not a kind of"},
        {R"({"$type":7})", "\"$type\" member must be a string"},
    };
    // The counter is static and keeps its value between tests, so it starts again from zero here.
    game::Unrelated::created = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Json::Deserialize<std::shared_ptr<Reward>>(c.json);
            ADD_FAILURE() << "decoded";
        } catch (const SerializationException& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(game::Unrelated::created, 0);
}

TEST_F(JsonTypeRegistryTest, AbstractDeclaredTypeWithoutTypeNameIsAnError) {
    // Without a type name the declared type itself would have to be created, and Shape has a pure
    // virtual method.
    EXPECT_THROW(Json::Deserialize<std::shared_ptr<game::Shape>>(R"({"side":2})"), SerializationException);
}

TEST_F(JsonTypeRegistryTest, UnknownTypeNameInsideLenientReplyDropsOnlyThatMember) {
    std::vector<std::string> skipped;
    auto lenient = JsonOptions::Lenient([&](const std::string& m) { skipped.push_back(m); });
    // The list before the bad member is still read; only lid is left null, with its path in the
    // one report.
    auto chest = Json::Deserialize<game::Chest>(R"({"rewards":[{"points":1}],"lid":{"$type":"Evil.Thing"}})", lenient);
    ASSERT_EQ(chest.rewards.size(), 1u);
    EXPECT_EQ(chest.lid, nullptr);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find("JSON member 'lid': unknown JSON type 'Evil.Thing'"), std::string::npos) << skipped[0];
}

TEST_F(JsonTypeRegistryTest, WritingAnUnregisteredDerivedTypeFailsInsteadOfLosingItsData) {
    std::shared_ptr<Reward> badge = std::make_shared<game::Badge>();
    try {
        // The pointer is declared as Reward but holds a Badge. Written as a plain Reward it would
        // read back as one, so the writer throws.
        Json::Serialize(badge);
        ADD_FAILURE() << "serialized";
    } catch (const SerializationException& error) {
        EXPECT_NE(std::string(error.what()).find("is not registered for JSON as a kind of"), std::string::npos)
            << error.what();
    }
}

TEST_F(JsonTypeRegistryTest, NameBelongsToOneTypeAndRegisteringTheSamePairAgainIsHarmless) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_NO_THROW((JsonTypeRegistry::Register<Sticker, Reward>("Game.Rewards.Sticker")));
    // The two clashes run in opposite directions: first a second type asks for a name in use, then
    // a named type asks for a second name.
    EXPECT_THROW((JsonTypeRegistry::Register<game::Badge, Reward>("Game.Rewards.Sticker")), ArgumentException);
    EXPECT_THROW((JsonTypeRegistry::Register<Sticker, Reward>("Game.Rewards.Other")), ArgumentException);
    EXPECT_EQ(JsonTypeRegistry::NameOf(typeid(Sticker)), "Game.Rewards.Sticker");
    EXPECT_EQ(JsonTypeRegistry::NameOf(typeid(game::Coupon)), "Game.Rewards.Coupon");  // the type registry's name
    // A refused registration leaves nothing behind, so the name it asked for stays unknown.
    EXPECT_FALSE(JsonTypeRegistry::IsRegistered("Game.Rewards.Other"));
    RuntimeReset::ResetAll();  // registrations describe the program, not run-time state
    EXPECT_TRUE(JsonTypeRegistry::IsRegistered("Game.Rewards.Sticker"));
}

}  // namespace
}  // namespace engine
