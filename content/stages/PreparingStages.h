#pragma once
// The preparation stage of every pizza kind: one PreparationStage asset and one
// PizzaPrepareStageVisualBundle per kind (its ingredients with matching outlines,
// the bowl with a picture per ingredient and its dough pictures, the stirrer, and
// the stirring loop's identifier).
//
// World layout of the stage view (units; the camera shows x in [-9.6, 9.6] and
// y in [-5.4, 5.4], 1 unit = 100 px of a 1920 × 1080 screen): the bowl in the
// middle at (0, -1.6); the outlines in a row above it at y 2.4; the ingredients
// on the table to both sides; the stirrer standing in the bowl, following the
// finger within x ±1.6. The corners stay free for the navigation buttons.
// Every touchable thing has a box collider the size of its sprite.
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/PizzaPrepareStageVisualBundle.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"
#include "Runtime/Views/PreparingStage/PreparingStageStirrer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/math/Vector3.h"

namespace Content::PreparingStages {

// The stirring loops by stirrer kind (identifiers of PizzaAudioConfig.DoughMixing).
inline constexpr const char* MixerSoundId = "Mixer";
inline constexpr const char* SpoonSoundId = "Spoon";
// The stirrer's hint point: its object name is the stirrer's hint key.
inline constexpr const char* StirrerHintPointName = "StirrerHintPoint";

inline constexpr float IngredientSize = 1.6f;  // sprite and collider, square
inline constexpr float OutlineSize = 1.4f;
inline const engine::Vector3 BowlPosition{0.0f, -1.6f, 0.0f};
inline const engine::Vector2 BowlSize{5.0f, 3.4f};
inline const engine::Vector3 StirrerPosition{0.0f, 0.2f, 0.0f};
inline constexpr float StirrerBound = 1.6f;  // the stirrer follows x within ±this

enum class StirrerKind { ElectricMixer, Spoon };

// What one pizza kind's stage is made of.
struct Recipe {
    PizzaGame::Configs::PizzaKind kind;
    std::vector<std::string> ingredients;  // Ids, in the order of the view's points
    StirrerKind stirrer;
    int doughPictures;
    // The child first picks the dough's flavour: then `ingredients` are the
    // common ones, and each flavour's ingredient (Id its name) joins them. Its
    // stage is the flavour-choice content's (stages/dough/).
    bool flavourChoice = false;
};

// The recipes of the nine kinds, in PizzaKind order.
const std::vector<Recipe>& Recipes();

// Makes the stages and bundles of this engine run: adds each stage to the
// StageCatalog and each bundle to `visualConfig`. Call once per run, after the
// sounds are registered and before the pizza configs are made.
void Register(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

// The world point of ingredient slot `index` of `count`, and of outline `index` of `count`.
engine::Vector3 IngredientPoint(int index, int count);
engine::Vector3 OutlinePoint(int index, int count);

// Pieces the flavour-choice content builds its stage from.
engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, const engine::Vector2& size,
                                  int order, const engine::Color& color = engine::Color::white);
engine::BoxCollider2D* AddCollider(engine::GameObject& object, const engine::Vector2& size);
engine::GameObject* Child(const std::string& name, engine::Transform* parent, const engine::Vector3& localPosition);
engine::Prefab IngredientTemplate(const std::string& id);
engine::Prefab OutlineTemplate(const std::string& id);
// The stirrer of that kind standing in the bowl, with its hint point, under `view`.
PizzaGame::Views::PreparingStage::PreparingStageStirrer* BuildStirrer(engine::GameObject& view, StirrerKind kind);
// The identifier of the stirring loop of that kind.
const char* StirrerSoundId(StirrerKind kind);
inline constexpr int BowlOrder = 0;

// The pictures inside a bowl: a root (hidden) with one hidden picture per
// ingredient Id, and the dough pictures (hidden), named with `suffix`.
struct BowlPictures {
    engine::Ref<engine::GameObject> root;
    std::vector<engine::Ref<PizzaGame::Views::PreparingStage::PreparingStageIngredient>> ingredients;
    std::vector<engine::Ref<engine::GameObject>> dough;
};
BowlPictures AddBowlPictures(engine::GameObject& bowl, const std::string& suffix, const std::vector<std::string>& ids,
                             int doughPictures, const engine::Color& doughTint = engine::Color::white);

}  // namespace Content::PreparingStages
