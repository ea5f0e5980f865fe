/*
 * Turns a table of pizzas into one config asset each, plus the menu's list of them. Register walks
 * the rows in order, makes the icon and background templates and looks up each stage in
 * StageCatalog, so the catalogue must be filled first. The same configs go into the state, which
 * All and Find read, and into the menu config.
 */
#include "configs/PizzaGameConfigs.h"

#include <string>

#include "ContentAssets.h"
#include "configs/StageCatalog.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/TypeRegistry.h"

namespace Content::PizzaConfigs {
namespace {

using PizzaGame::Configs::PizzaGameConfig;
using PizzaGame::Configs::PizzaKind;
using Stage = PizzaGame::Configs::PizzaPreparationStages;

// One row per pizza, in menu order: the stage kinds it plays, in play order.
// A row names every stage of its pizza; a stage whose content is not in the
// catalogue yet is left out of the config.
struct PizzaRow {
    PizzaKind kind;
    std::vector<Stage> stages;
};

// Six pizzas share the five-stage list. Arctic has no cut stage, and Halloween and Animals play
// MuzzleStage just before the final one.
const std::vector<PizzaRow>& Rows() {
    static const std::vector<Stage> pizza = {Stage::PreparingStage, Stage::BasePreparationStage, Stage::CutStage,
                                             Stage::SauceStage, Stage::FinalStage};
    static const std::vector<PizzaRow> rows = {
        {PizzaKind::Classic, pizza},
        {PizzaKind::Sea, pizza},
        {PizzaKind::Candy, pizza},
        {PizzaKind::Robot, pizza},
        {PizzaKind::Hawaii, pizza},
        {PizzaKind::Fantasy, pizza},
        {PizzaKind::Arctic, {Stage::PreparingStage, Stage::BasePreparationStage, Stage::SauceStage, Stage::FinalStage}},
        {PizzaKind::Halloween,
         {Stage::PreparingStage, Stage::BasePreparationStage, Stage::CutStage, Stage::SauceStage, Stage::MuzzleStage,
          Stage::FinalStage}},
        {PizzaKind::Animals,
         {Stage::PreparingStage, Stage::BasePreparationStage, Stage::CutStage, Stage::SauceStage, Stage::MuzzleStage,
          Stage::FinalStage}},
    };
    return rows;
}

struct State {
    std::vector<engine::Ref<PizzaGameConfig>> configs;
    PizzaGame::Menu::MenuPizzaConfig* menuConfig = nullptr;
};

State& TheState() {
    static State& state = engine::RuntimeReset::Keep<State>();
    return state;
}

}  // namespace

void Register() {
    State& state = TheState();
    // Keeps All from listing pizzas twice if Register runs again.
    state.configs.clear();
    auto& menuConfig = Assets::Make<PizzaGame::Menu::MenuPizzaConfig>("MenuPizzaConfig");
    for (const PizzaRow& row : Rows()) {
        const std::string name = engine::TypeRegistry::EnumName(row.kind);
        auto& config = Assets::Make<PizzaGameConfig>("PizzaGameConfig_" + name);
        config.PizzaType = row.kind;
        config.MenuIcon = MakeMenuIcon(row.kind);
        config.BackgroundView = MakeBackground(row.kind);
        // A missing stage leaves no gap: without a CutStage for Classic, its SauceStage follows
        // BasePreparationStage directly.
        for (Stage stage : row.stages)
            if (auto asset = StageCatalog::Find(stage, row.kind)) config.Stages.push_back(asset);
        // Both lists only refer to the config; Assets owns it.
        state.configs.emplace_back(&config);
        menuConfig.GameplayConfigs.emplace_back(&config);
    }
    // Set last, so on a first run MenuConfig keeps throwing if a step above fails.
    state.menuConfig = &menuConfig;
}

const std::vector<engine::Ref<PizzaGameConfig>>& All() { return TheState().configs; }

PizzaGame::Menu::MenuPizzaConfig& MenuConfig() {
    if (!TheState().menuConfig)
        throw engine::InvalidOperationException("The pizza configs are not registered: call Content::RegisterAll");
    return *TheState().menuConfig;
}

// Searches in menu order and skips references that have become null.
engine::Ref<PizzaGameConfig> Find(PizzaKind kind) {
    for (const auto& config : All())
        if (config && config->PizzaType == kind) return config;
    return {};
}

}  // namespace Content::PizzaConfigs
