/*
 * Fills one final-stage bundle per pizza kind and registers a LastStage for each. The table of
 * toppings drives the loop, so a kind that is not in it gets neither a bundle nor a stage. The
 * visual parts come from the Templates functions and are only put together here, along with the
 * move times. Separately, a topping button's place on the screen is worked out from the same
 * Templates sizes.
 */
#include "stages/final/FinalStageContent.h"

#include "ContentAssets.h"
#include "Runtime/Configs/PizzaFinalStageVisualBundle.h"
#include "Runtime/Controllers/LastStage.h"
#include "configs/StageCatalog.h"
#include "engine/core/TypeRegistry.h"
#include "stages/final/FinalStageTemplates.h"

namespace Content::FinalStage {
namespace {

using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using PizzaGame::Configs::PizzaShape;

// Seconds of the stage's moves. From the bake press to the served pizza:
// 0.5 + 0.75 + 0.75 + 2 + 1 + the backdrop's baking clip + 0.75 + 2 + 4 × 0.5.
constexpr float PanelAppearSeconds = 0.5f;
constexpr float MoveSeconds = 0.75f;
constexpr float ShovelMoveSeconds = 0.75f;
constexpr float BackgroundMoveSeconds = 2.0f;
constexpr float MoveToBakeSeconds = 1.0f;
constexpr float BakeSeconds = 3.0f;  // as long as the backdrop's baking clip (read by no stage)
constexpr float CutSeconds = 0.5f;
constexpr int BiteTemplateCount = 3;

}  // namespace

// Each kind may appear only once, since its name goes into the asset names and the kind is its key
// in the catalog. A topping may appear under several kinds, as "Olive" does: its button is made
// from the name alone.
const std::vector<Toppings>& ToppingsOfAll() {
    static const std::vector<Toppings> all = {
        {PizzaKind::Classic,
         {"Tomato", "Salami", "Mushroom", "Olive", "Basil"},
         {"Mozzarella", "Pepper", "Onion", "Ham"}},
        {PizzaKind::Sea, {"Shrimp", "Squid", "Mussel", "Olive", "Lemon"}, {"Salmon", "Caper", "Dill", "Mozzarella"}},
        {PizzaKind::Candy,
         {"Strawberry", "Marshmallow", "ChocolateDrop", "Sprinkles", "JellyBean"},
         {"Cream", "Cherry", "Banana", "Lollipop"}},
        {PizzaKind::Robot, {"Gear", "Bolt", "Nut", "Spring", "Chip"}, {"Sausage", "Corn", "Pepper", "Olive"}},
        {PizzaKind::Hawaii, {"Pineapple", "Ham", "Corn", "Pepper", "Mozzarella"}, {"Coconut", "Mango", "Onion", "Olive"}},
        {PizzaKind::Fantasy, {"Star", "Moon", "Rainbow", "Heart", "Cloud"}, {"Crystal", "Flower", "Berry", "Sparkle"}},
        {PizzaKind::Arctic,
         {"Blueberry", "ChocolateChip", "Wafer", "Sprinkles", "Cherry"},
         {"Mint", "Banana", "Hazelnut", "Caramel"}},
        {PizzaKind::Halloween, {"Bat", "Spider", "Ghost", "Eyeball", "Pumpkin"}, {"Worm", "Mushroom", "Olive", "Cheese"}},
        {PizzaKind::Animals, {"Sausage", "Olive", "Corn", "Tomato", "Mushroom"}, {"Cheese", "Pepper", "Carrot", "Ham"}},
    };
    return all;
}

engine::Vector2 ToppingButtonScreen(int index) {
    // The panel's top at screen y 940; the first button 30 px below it, 150 px tall, 30 px apart.
    const float top = 540.0f + Templates::PanelHeight / 2.0f;
    const float button = Templates::ButtonSize * 3.0f;
    // With the numbers above, button 0 is centred at 940 - 30 - 75 = 835 and each further one 180
    // lower, so button 1 is at 655 and button 4 at 115. The index is not checked: 5 would give
    // -65, below the screen.
    const float y = top - static_cast<float>(Templates::BorderOffsets) - button / 2.0f -
                    static_cast<float>(index) * (button + Templates::ItemSpace);
    return {960.0f + Templates::PanelX, y};
}

void RegisterFinalStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    // Classic is in the table, so its stage marks an earlier run. Without this check the config
    // would get each bundle twice.
    if (StageCatalog::Find(PizzaPreparationStages::FinalStage, PizzaKind::Classic)) return;
    for (const Toppings& toppings : ToppingsOfAll()) {
        const PizzaKind kind = toppings.kind;
        const std::string name = engine::TypeRegistry::EnumName(kind);
        auto& bundle = Assets::Make<PizzaGame::Configs::PizzaFinalStageVisualBundle>("FinalStageBundle_" + name);
        bundle.Stage = PizzaPreparationStages::FinalStage;
        bundle.PizzaType = kind;
        bundle.stageFinalView = Templates::StageView(kind);
        // The shape is stored beside its pizza, so an entry can be found by shape and not by its
        // position in the list.
        for (PizzaShape shape : engine::TypeRegistry::EnumValues<PizzaShape>())
            bundle.PizzaViews.push_back({Templates::Pizza(kind, shape), shape});
        for (const std::string& topping : toppings.second)
            bundle.SecondDecorElements.push_back(Templates::ToppingButton(topping));
        // The table's first list goes into FinalDecorElements and its second into
        // SecondDecorElements. Exchanging the two would swap the toppings between the panels'
        // lists.
        for (const std::string& topping : toppings.first)
            bundle.FinalDecorElements.push_back(Templates::ToppingButton(topping));
        // Bites are numbered from 1, so this asks for Bite(1), Bite(2) and Bite(3).
        for (int i = 1; i <= BiteTemplateCount; ++i) bundle.BiteTemplates.push_back(Templates::Bite(i));
        bundle.BakeButtonCanvas = Templates::ButtonCanvas(kind);
        // The times are the same for all kinds, but each bundle holds its own copy.
        bundle.PanelAppearDuration = PanelAppearSeconds;
        bundle.PizzaMoveToBakeDuration = MoveToBakeSeconds;
        bundle.BakeDuration = BakeSeconds;
        bundle.BackgroundMoveDuration = BackgroundMoveSeconds;
        bundle.ShovelMoveDuration = ShovelMoveSeconds;
        bundle.CutDuration = CutSeconds;
        bundle.MoveDuration = MoveSeconds;
        visualConfig.VisualBundles.emplace_back(&bundle);

        auto& stage = Assets::Make<PizzaGame::Controllers::LastStage>("LastStage_" + name);
        StageCatalog::Add(PizzaPreparationStages::FinalStage, kind, engine::Ref<PizzaGame::Controllers::BaseStage>(&stage));
    }
}

}  // namespace Content::FinalStage
