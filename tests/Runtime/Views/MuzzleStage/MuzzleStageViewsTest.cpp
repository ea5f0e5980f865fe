// The face stage's views on small scenes: the root view's tray and pizza moves,
// the tray's points and pictures, the face pictures, the pizza's whole face and
// the common part's landing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Configs/PizzaMuzzleStageVisualBundle.h"
#include "Runtime/Views/MuzzleStage/IngredientsViewMuzzleStage.h"
#include "Runtime/Views/MuzzleStage/MuzzleIngredientBaseView.h"
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"
#include "Runtime/Views/MuzzleStage/PizzaViewMuzzleStage.h"
#include "Runtime/Views/SauceStage/MuzzleViewEnabled.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views::MuzzleStage {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Makes an object that is inactive before the caller adds a component to it. The face picture test
// relies on this order: Awake waits for the first SetActive(true), by which time the fields are
// set. Without a parent the object stands at the top of the scene.
GameObject* Hidden(const std::string& name, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

// The driver is a member, so it exists before SetUp or a test body creates any object, and each
// test starts with a fresh one. Time moves only when a test steps it, at 60 frames to the second.
class MuzzleStageViewsTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
};

// A root view with its points, a tray and a pizza.
class MuzzleStageViewMovesTest : public MuzzleStageViewsTest {
protected:
    MuzzleStageView* view = nullptr;
    // Kept for the whole test, so it outlasts Initialize however the view holds on to it.
    Configs::PizzaMuzzleStageVisualBundle bundle;

    // Points and the tray prefab are filled in before Initialize, because Initialize makes the
    // tray and the pizza and puts them at their start points.
    void SetUp() override {
        GameObject* root = GameObject::Create("View");
        view = root->AddComponent<MuzzleStageView>();
        // Makes a child of the view at a world position. The view itself stays at the origin, so
        // world and local positions agree in this fixture.
        auto point = [root](const char* name, const Vector3& at) {
            GameObject* object = GameObject::Create(name, root->transform());
            object->transform()->SetPosition(at);
            return Ref<engine::Transform>(object->transform());
        };
        // The tray's three stops lie on one line, x 12, 0 and -12, so its x alone tells which stop
        // it has reached.
        view->_ingredientsStartPoint = point("TrayStart", {12, 0, 0});
        view->_ingredientsShowPosition = point("TrayShow", {0, 0, 0});
        view->_ingredientHidePoint = point("TrayHide", {-12, 0, 0});
        view->_pizzaStartPoint = point("PizzaStart", {0, 1, 0});
        view->_pizzaFinalStagePoint = point("PizzaFinal", {2, -1, 0});
        // The final point carries a scale as well as a place, half size in x and y, and the pizza
        // must take over both.
        view->_pizzaFinalStagePoint->SetLocalScale({0.5f, 0.5f, 1.0f});
        bundle.IngredientsView =
            engine::Prefab("Tray", [](GameObject& tray) { tray.AddComponent<IngredientsViewMuzzleStage>(); });
        // The pizza's prefab is handed over on its own, while the tray's comes inside the bundle.
        view->Initialize(engine::Prefab("Pizza", [](GameObject& pizza) { pizza.AddComponent<PizzaViewMuzzleStage>(); }),
                         bundle);
    }
    // Usable only after Initialize, since it dereferences the tray the view has made.
    engine::Transform& Tray() { return *view->IngredientsView()->transform(); }
};

TEST_F(MuzzleStageViewMovesTest, InitializeMakesThePizzaAndTheTrayAtTheirStartPointsUnderTheView) {
    ASSERT_TRUE(view->PizzaView() && view->IngredientsView());
    EXPECT_TRUE(engine::testing::Near(view->PizzaView()->transform()->position(), {0, 1, 0}));
    EXPECT_TRUE(engine::testing::Near(Tray().position(), {12, 0, 0}));
    EXPECT_EQ(Tray().parent(), view->transform());
    EXPECT_EQ(view->PizzaView()->transform()->parent(), view->transform());
}

TEST_F(MuzzleStageViewMovesTest, ShowingTheStageOverThreeQuartersOfASecondTakesThreeQuartersOfThat) {
    // The tray needs 0.75 of the time passed in: 0.75 × 0.75 = 0.5625 s. Frame 33 therefore falls
    // just short and frame 34 finishes the move.
    engine::Task<> showing = view->ShowStage({}, 0.75f);  // 0.5625 s: 33.75 frames
    driver.Step(33);
    EXPECT_FALSE(showing.IsCompleted());
    // One frame before the end the tray is still right of its show point, so it has not run past
    // it.
    EXPECT_GT(Tray().position().x, 0.0f);
    driver.Step(1);
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_TRUE(engine::testing::Near(Tray().position(), Vector3::zero));
}

// As for every two-step move: the second starts inside the update that ends the first.
TEST_F(MuzzleStageViewMovesTest, HidingTheTrayInNoTimePutsItAtItsHidePointInTwoFrames) {
    // A zero duration does not finish inside the call. Each of the two moves needs an update to
    // end in, hence two frames.
    engine::Task<> hiding = view->HideIngredientsAsync({}, 0.0f);
    driver.Step(2);
    EXPECT_TRUE(hiding.IsCompleted());
    EXPECT_TRUE(engine::testing::Near(Tray().position(), {-12, 0, 0}));
}

TEST_F(MuzzleStageViewMovesTest, ThePizzaTakesTheFinalPointsPlaceAndScaleTogether) {
    engine::Task<> moving = view->MovePizzaToFinalStagePositionAsync({}, 0.5f);
    // Half of the 30 frames that 0.5 s takes, so the scale must lie strictly between the 1.0 it
    // starts from and the final 0.5.
    driver.Step(15);
    engine::Transform& pizza = *view->PizzaView()->transform();
    EXPECT_FALSE(moving.IsCompleted());
    EXPECT_LT(pizza.localScale().x, 1.0f);
    EXPECT_GT(pizza.localScale().x, 0.5f);
    // At most 30 more frames, about twice what is left of the move, so a stuck task fails here
    // instead of hanging the test.
    ASSERT_TRUE(driver.RunUntil([&] { return moving.IsCompleted(); }, 30));
    EXPECT_TRUE(engine::testing::Near(pizza.position(), {2, -1, 0}));
    EXPECT_TRUE(engine::testing::Near(pizza.localScale(), {0.5f, 0.5f, 1.0f}));
}

// A tray with points for "Eye" and "Nose" and a picture for "Eye" only.
class MuzzleTrayTest : public MuzzleStageViewsTest {
protected:
    IngredientsViewMuzzleStage* tray = nullptr;
    GameObject* eyePicture = nullptr;

    // The tray stands at x 5, not at the origin, so a mix-up of local and world positions shows in
    // the numbers.
    void SetUp() override {
        GameObject* root = GameObject::Create("Tray");
        root->transform()->SetPosition({5, 0, 0});
        tray = root->AddComponent<IngredientsViewMuzzleStage>();
        // Places the point relative to the tray: "WaitEye" at local (-3, 1) stands at world (2,
        // 1).
        auto point = [root](const char* name, const Vector3& at) {
            GameObject* object = GameObject::Create(name, root->transform());
            object->transform()->SetLocalPosition(at);
            return Ref<GameObject>(object);
        };
        tray->_ingredientsPositionPoints = {{point("WaitEye", {-3, 1, 0}), "Eye"}, {point("WaitNose", {3, 1, 0}), "Nose"}};
        // Listed in the opposite order to the waiting points, so a lookup by position in the list
        // instead of by Id would give the wrong place.
        tray->_shadowIngredients = {{point("ShadowNose", {0, -1, 0}), "Nose"}, {point("ShadowEye", {0, 1, 0}), "Eye"}};
        // Both the root and the picture under it start inactive. The picture can be seen only once
        // both have been switched on.
        GameObject* pictures = Hidden("Pictures", root->transform());
        eyePicture = Hidden("EyePicture", pictures->transform());
        auto* shown = eyePicture->AddComponent<MuzzleIngredientViewEnabled>();
        shown->_key = "Eye";
        // Set by hand, because Awake, which makes a picture show its own object, has not run on an
        // inactive one.
        shown->_ingredientToShow = eyePicture;
        tray->_muzzleIngredients.emplace_back(shown);
        tray->_ingredientsRoot = pictures;
    }
    // The part starts at the origin without a parent, so a test can tell a part that was placed
    // from one that was left alone.
    Ref<MuzzleViewBase> Part(const std::string& id) {
        auto* part = GameObject::Create("Part_" + id)->AddComponent<SauceStage::MuzzleViewEnabled>();
        part->Id = id;
        return Ref<MuzzleViewBase>(part);
    }
    Ref<ShadowViewMuzzleStage> Shadow(const std::string& id) {
        auto* shadow = GameObject::Create("Shadow_" + id)->AddComponent<ShadowViewMuzzleStage>();
        shadow->Id = id;
        return Ref<ShadowViewMuzzleStage>(shadow);
    }
};

// The parts come as Nose, Eye and the shadows as Eye, Nose, so each must find its point by Id.
// With the tray at x 5 the nose lands at 5 + 3 = 8 and the eye at 5 - 3 = 2.
TEST_F(MuzzleTrayTest, PartsAndShadowsStandOnTheirPointsAsChildrenOfTheTrayAndPartsGoHomeThere) {
    std::vector<Ref<MuzzleViewBase>> parts = {Part("Nose"), Part("Eye")};
    std::vector<Ref<ShadowViewMuzzleStage>> shadows = {Shadow("Eye"), Shadow("Nose")};
    tray->SetIngredientsPositions(parts);
    tray->SetShadowsPositions(shadows);
    EXPECT_TRUE(engine::testing::Near(parts[0]->transform()->position(), {8, 1, 0}));
    EXPECT_TRUE(engine::testing::Near(parts[1]->transform()->position(), {2, 1, 0}));
    EXPECT_TRUE(engine::testing::Near(shadows[1]->transform()->position(), {5, -1, 0}));
    EXPECT_EQ(parts[0]->transform()->parent(), tray->transform());
    EXPECT_EQ(shadows[0]->transform()->parent(), tray->transform());

    // The parts are children of the tray and move along with it. The nose now stands at (3, 1); a
    // home noted when it was first placed would still read (8, 1).
    tray->transform()->SetPosition({0, 0, 0});
    tray->InitializeIngredientsPosition(parts);
    EXPECT_EQ(parts[0]->GetInitPosition(), engine::Vector2(3, 1)) << "read where the tray is now";
}

// "Eye" comes first and does have a point, yet it stays at the origin instead of going to (2, 1).
// All points must be found before the first part is moved.
TEST_F(MuzzleTrayTest, APartWithoutAPointFailsBeforeAnyPartMoves) {
    std::vector<Ref<MuzzleViewBase>> parts = {Part("Eye"), Part("Mouth")};
    EXPECT_THROW(tray->SetIngredientsPositions(parts), engine::InvalidOperationException);
    EXPECT_TRUE(engine::testing::Near(parts[0]->transform()->position(), Vector3::zero));
}

TEST_F(MuzzleTrayTest, APictureIsShownByItsKeyAndAnUnknownIdOnlyShowsThePicturesRoot) {
    // An Id without a picture does not throw, unlike a part without a point, but the root is
    // switched on all the same.
    tray->SetActiveIngredient("Mouth");
    EXPECT_TRUE(tray->_ingredientsRoot->activeSelf());
    EXPECT_FALSE(eyePicture->activeSelf());
    tray->SetActiveIngredient("Eye");
    EXPECT_TRUE(eyePicture->activeSelf());
}

TEST_F(MuzzleStageViewsTest, AFacePictureHidesItsStandInOnlyWhenItIsToldTo) {
    struct Case {
        bool needDisableObject;
        bool standInAfter;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        auto* picture = Hidden("Picture")->AddComponent<MuzzleIngredientViewEnabled>();
        GameObject* standIn = GameObject::Create("StandIn");
        // Set while the picture is still inactive, before Awake runs on the next activation.
        picture->_needDisableObject = c.needDisableObject;
        picture->_disabledObject = standIn;
        picture->gameObject()->SetActive(true);  // Awake: its own object is what it shows
        // Switched off again, so that only Show can account for the picture being active
        // afterwards.
        picture->gameObject()->SetActive(false);
        picture->Show();
        EXPECT_TRUE(picture->gameObject()->activeSelf());
        EXPECT_EQ(standIn->activeSelf(), c.standInAfter) << c.needDisableObject;
    }
}

TEST_F(MuzzleStageViewsTest, TheFinalStateShowsTheWholeFaceWhateverWasShown) {
    auto* pizza = GameObject::Create("Pizza")->AddComponent<PizzaViewMuzzleStage>();
    for (const char* name : {"Eyes", "Nose", "Mouth"}) pizza->_muzzleIngredient.emplace_back(Hidden(name));
    // One part is already on. Setting the final state must leave it on and add the others, not
    // toggle or swap them.
    pizza->_muzzleIngredient[1]->SetActive(true);
    pizza->SetFinalStateImmediately();
    for (const auto& part : pizza->_muzzleIngredient) EXPECT_TRUE(part->activeSelf()) << part->name;
}

TEST_F(MuzzleStageViewsTest, TheCommonPartGoesAwayOneFrameAfterItLands) {
    auto* part = GameObject::Create("Part")->AddComponent<SauceStage::MuzzleViewEnabled>();
    // The call alone does not hide the part; the next frame does, and the task ends in that same
    // frame.
    engine::Task<> landing = part->SetIngredientAsync({});
    EXPECT_TRUE(part->gameObject()->activeSelf());
    driver.Step();
    EXPECT_TRUE(landing.IsCompleted());
    EXPECT_FALSE(part->gameObject()->activeSelf());
}

}  // namespace
}  // namespace PizzaGame::Views::MuzzleStage
