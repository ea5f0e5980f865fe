/*
 * Turns the final stage of the Arctic kind into the ice cream's. The templates here wrap those of
 * the plain final stage and the sauce stage: each captures a finished prefab, runs its build on
 * its own root, then looks up the component that build added and extends or overrides it. The
 * register function puts the wrapped prefabs into the Arctic bundle that `visualConfig` already
 * holds and adds the matching controller to the catalogue. A change in the wrapped templates
 * therefore shows up here too.
 */
#include "stages/icecream/IceCreamFinalContent.h"

#include <array>
#include <string>

#include "ContentAssets.h"
#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Configs/PizzaFinalStageVisualBundle.h"
#include "Runtime/Controllers/ArcticFinalStage.h"
#include "Runtime/Views/FinalStage/ArcticFinalStageView.h"
#include "Runtime/Views/FinalStage/PizzaTap.h"
#include "Runtime/Views/FinalStage/Waffle.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "configs/StageCatalog.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "scenes/SceneParts.h"
#include "stages/final/FinalStageContent.h"
#include "stages/final/FinalStageTemplates.h"
#include "stages/icecream/IceCreamSauceContent.h"
#include "stages/icecream/WaffleStageContent.h"
#include "stages/sauce/SauceStageTemplates.h"

namespace Content::IceCream {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using PizzaGame::Configs::PizzaShape;
namespace Final = PizzaGame::Views::FinalStage;
constexpr auto Child = SceneParts::CreateChild;

constexpr int WaffleOrder = 12;  // over the pizza's own pictures (10), under the decor
// Read by the index of a flavour in Flavours, so that list may hold at most three entries unless a
// colour is added here.
const std::array<Color, 3> WaffleColours = {Color(0.93f, 0.80f, 0.52f), Color(0.90f, 0.60f, 0.55f),
                                            Color(0.55f, 0.36f, 0.24f)};
const Color IceCream(0.98f, 0.96f, 0.90f);

// The pizza view of the final content, with the ice cream's points.
engine::Prefab StageViewTemplate() {
    // The kind has to be Arctic: only then does the plain template add the ArcticFinalStageView
    // that is looked up below.
    engine::Prefab plain = FinalStage::Templates::StageView(PizzaKind::Arctic);
    return engine::Prefab(plain.name(), [plain](GameObject& root) {
        // Builds the plain view on this very root, not on a child. It has to come first, because
        // the lines below use its component and replace one of its points.
        plain.data()->build(root);
        auto* view = root.GetComponent<Final::ArcticFinalStageView>();
        // Straight above the shown point, which also has x 1.5. With a radius of 3 the waffle's
        // lower edge is at y 6, above the camera's 5.4, so it starts out of sight.
        view->_waffleStartingPosition = Child("WaffleStart", root.transform(), {1.5f, 9.0f, 0.0f})->transform();
        view->_waffleVisiblePosition = Child("WaffleShown", root.transform(), WaffleSpoonedPosition)->transform();
        view->_waffleDecorPosition =
            Child("WaffleDecorated", root.transform(), FinalStage::DecoratedPizzaPosition)->transform();
        view->_bowlPosition = Child("BowlShown", root.transform(), FinalBowlPosition)->transform();
        // At the height of the shown point, so the bowl leaves sideways without rising or sinking.
        view->_bowlHidePosition = Child("BowlHidden", root.transform(), {-14.0f, -1.0f, 0.0f})->transform();
        view->_spoonStartingPosition = Child("SpoonShown", root.transform(), FinalSpoonPosition)->transform();
        // The waffle is carried onto the plate by the backdrop: its holder stays where it is.
        view->_bakePoint = Child("OnThePlate", root.transform(), FinalStage::DecoratedPizzaPosition)->transform();
    });
}

// The pizza of the final content (its decor and tap outline, cut lines) with the
// waffle's flavour pictures, shadows and the scoops the spoon fills in.
engine::Prefab WaffleTemplate() {
    engine::Prefab pizza = FinalStage::Templates::Pizza(PizzaKind::Arctic, PizzaShape::Circle);
    return engine::Prefab("Waffle", [pizza](GameObject& root) {
        pizza.data()->build(root);
        auto* tap = root.GetComponent<Final::PizzaTap>();
        auto* waffle = root.AddComponent<Final::Waffle>();
        const float size = 2.0f * FinalStage::PizzaRadius;
        // The flavour pictures lie on top of each other and all start inactive. Their order in
        // _typesWaffles is that of Flavours, so a flavour's index finds its picture.
        for (std::size_t f = 0; f < Flavours.size(); ++f) {
            const std::string name = "Waffle_" + engine::TypeRegistry::EnumName(Flavours[f]);
            GameObject* picture = Child(name, root.transform(), Vector3::zero);
            // The scoops join this list after the flavours; the two shadows stay out of it.
            waffle->_spritesWithMaskInteraction.emplace_back(
                SceneParts::AddSprite(*picture, name, {size, size}, WaffleOrder, WaffleColours[f]));
            picture->SetActive(false);
            waffle->_typesWaffles.emplace_back(picture);
        }
        // Both shadows have order 9, just under the pizza's pictures. The big one starts half
        // opaque and the small one, with half the offset, fully transparent, so alpha alone can
        // change one into the other.
        GameObject* big = Child("BigShadow", root.transform(), {0.2f, -0.3f, 0.0f});
        waffle->_bigShadow = SceneParts::AddSprite(*big, "WaffleShadow", {size, size}, WaffleOrder - 3,
                                                   Color(0.0f, 0.0f, 0.0f, 0.5f));
        GameObject* small = Child("SmallShadow", root.transform(), {0.1f, -0.15f, 0.0f});
        waffle->_smallShadow = SceneParts::AddSprite(*small, "WaffleShadowSmall", {size * 0.9f, size * 0.9f},
                                                     WaffleOrder - 3, Color(0.0f, 0.0f, 0.0f, 0.0f));

        auto* scoops = root.AddComponent<PizzaGame::Views::SauceStage::SauceStagePizza>();
        // The scoops use the collider that the PizzaTap got from the pizza's build, so this has to
        // follow that build.
        scoops->_pizzaCollider = tap->PizzaCollider();
        for (int i = 0; i < WaffleScoops; ++i) {
            // The share of the full scoop size: 1/3, 2/3 and 1 give pictures 1.6, 3.2 and 4.8
            // across. The cast comes before the division, as whole numbers would give 0, 0 and 1.
            const float part = static_cast<float>(i + 1) / WaffleScoops;
            GameObject* scoop = Child("IceCream_" + std::to_string(i), root.transform(), Vector3::zero);
            waffle->_spritesWithMaskInteraction.emplace_back(SceneParts::AddSprite(
                *scoop, "WaffleIceCream_" + std::to_string(i), {size * 0.8f * part, size * 0.8f * part},
                WaffleOrder + 1, IceCream));
            scoop->SetActive(false);
            scoops->_sauceFillStages.emplace_back(scoop);
        }
    });
}

// The ice-cream sauce stage's bowl, frozen: its ice cream shows and the spoon takes it.
engine::Prefab BowlTemplate() {
    // The same recipe as in the sauce stage, so both stages show the same bowl.
    engine::Prefab bowl = SauceStage::Templates::Bowl(IceCreamRecipe());
    return engine::Prefab("IceCreamBowl", [bowl](GameObject& root) {
        bowl.data()->build(root);
        root.GetComponent<PizzaGame::Views::SauceStage::SauceStageBowl>()->EnableSauceFillOutStage();
    });
}

}  // namespace

void RegisterIceCreamFinalContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    // Tests the type and not just for an entry, because the plain final stage may already be there
    // for this kind. An empty entry gives a null cast and lets the registration go on.
    if (dynamic_cast<PizzaGame::Controllers::ArcticFinalStage*>(
            StageCatalog::Find(PizzaPreparationStages::FinalStage, PizzaKind::Arctic).get()))
        return;
    auto bundle =
        visualConfig.GetVisualBundle<PizzaGame::Configs::PizzaFinalStageVisualBundle>(PizzaKind::Arctic,
                                                                                       PizzaPreparationStages::FinalStage);
    // The bundle is changed in place, so it must already be in `visualConfig`. Fields not set here
    // keep what the plain final stage gave them.
    bundle->stageFinalView = StageViewTemplate();
    bundle->Waffle = WaffleTemplate();
    bundle->SauceStageBowlView = BowlTemplate();
    bundle->SauceSpoonView = SauceStage::Templates::Spoon(SauceStage::Templates::SpoonKind::Arctic);
    bundle->SpoonVisiblePosition = FinalSpoonPosition;

    auto& stage = Assets::Make<PizzaGame::Controllers::ArcticFinalStage>("IceCreamFinalStage");
    StageCatalog::Add(PizzaPreparationStages::FinalStage, PizzaKind::Arctic,
                      engine::Ref<PizzaGame::Controllers::BaseStage>(&stage));
}

}  // namespace Content::IceCream
