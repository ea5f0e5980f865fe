/*
 * Builds the stage in which a face is put together on the pizza: the view with its points, the
 * tray, the loose parts, their shadows and the pizzas, all from one table of faces. MakeBundle
 * gathers these templates for one face and registers its landing sounds. The Halloween bundle goes
 * straight into the visual config, while the animals' bundles go into the data of one stage they
 * share. The part's id is written into the tray's points and pictures, the parts, the shadows and
 * the sounds, and is what ties them together.
 */
#include "stages/face/FaceStageContent.h"

#include "ContentAssets.h"
#include "Runtime/Configs/AnimalKind.h"
#include "Runtime/Configs/PizzaMuzzleStageVisualBundle.h"
#include "Runtime/Controllers/AnimalMuzzleStage.h"
#include "Runtime/Controllers/StageMuzzle.h"
#include "Runtime/Views/MuzzleStage/IngredientsViewMuzzleStage.h"
#include "Runtime/Views/MuzzleStage/MuzzleIngredientBaseView.h"
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"
#include "Runtime/Views/MuzzleStage/PizzaViewMuzzleStage.h"
#include "Runtime/Views/MuzzleStage/ShadowViewMuzzleStage.h"
#include "Runtime/Views/SauceStage/MuzzleViewEnabled.h"
#include "audio/PizzaAudio.h"
#include "configs/StageCatalog.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "scenes/SceneParts.h"

namespace Content::FaceStage {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using PizzaGame::Configs::PizzaShape;
namespace Views = PizzaGame::Views::MuzzleStage;
using SceneParts::AddSprite;
// A function pointer used as a short name. Default arguments do not carry over to a pointer, so
// each call has to pass all the arguments.
constexpr auto Child = SceneParts::CreateChild;

// Draw order (the backdrop is at -100).
constexpr int PizzaOrder = 2;
// The drawn face lies on the pizza (2), the shadows lie over it (6), and the loose parts lie above
// them all (10).
constexpr int PictureOrder = 4;
constexpr int ShadowOrder = 6;
constexpr int PartOrder = 10;
constexpr float PartSize = 1.2f;

// The waiting point of part `index`: left and right of the pizza in turn.
Vector3 WaitingPoint(int index) {
    // Even indices wait on the left, odd ones on the right; the first two are in the upper row,
    // the others in the lower. Index 0 gives (-6.5, 1.6) and index 3 gives (6.5, -1.6). There are
    // only four places: a fifth part, index 4, would lie on top of index 2.
    const float x = index % 2 == 0 ? -6.5f : 6.5f;
    const float y = index < 2 ? 1.6f : -1.6f;
    return {x, y, 0.0f};
}

engine::Transform* Point(const std::string& name, GameObject& root, const Vector3& at) {
    return Child(name, root.transform(), at)->transform();
}

// The tray and the finished pizza both take their sprite name from here, so a part looks the same
// in both. The pictures' asset names must follow any change.
std::string PictureName(const Face& face, const FacePart& part) { return "Face_" + face.name + "_" + part.id; }

// Only the prefab's name depends on the face. The points are the same for every face, which is why
// the lambda captures nothing.
engine::Prefab StageView(const Face& face) {
    return engine::Prefab("MuzzleStageView_" + face.name, [](GameObject& root) {
        auto* view = root.AddComponent<Views::MuzzleStageView>();
        view->_ingredientsStartPoint = Point("TrayStart", root, {TrayStartX, 0.0f, 0.0f});
        view->_ingredientsShowPosition = Point("TrayShow", root, Vector3::zero);
        view->_ingredientHidePoint = Point("TrayHide", root, TrayHidePoint);
        view->_pizzaStartPoint = Point("PizzaStart", root, Vector3::zero);
        view->_pizzaPosition = Point("PizzaPosition", root, Vector3::zero);
        engine::Transform* last = Point("PizzaFinal", root, Vector3::zero);
        last->SetLocalScale({1.0f, 1.0f, 1.0f});
        view->_pizzaFinalStagePoint = last;
    });
}

// Each part gets a waiting point, a shadow point and a hidden picture in the same round of the
// loop. The last two take onPizza as it is, relative to the tray's root, so they meet the pizza
// only while the tray stands at the pizza's centre.
engine::Prefab Tray(const Face& face) {
    return engine::Prefab("FaceTray_" + face.name, [face](GameObject& root) {
        auto* tray = root.AddComponent<Views::IngredientsViewMuzzleStage>();
        GameObject* pictures = Child("FacePictures", root.transform(), Vector3::zero);
        for (int i = 0; i < static_cast<int>(face.parts.size()); ++i) {
            const FacePart& part = face.parts[static_cast<std::size_t>(i)];
            tray->_ingredientsPositionPoints.push_back({Child("Waiting_" + part.id, root.transform(), WaitingPoint(i)), part.id});
            tray->_shadowIngredients.push_back({Child("ShadowPoint_" + part.id, root.transform(), part.onPizza), part.id});
            GameObject* picture = Child("Picture_" + part.id, pictures->transform(), part.onPizza);
            AddSprite(*picture, PictureName(face, part), {PartSize, PartSize}, PictureOrder);
            auto* shown = picture->AddComponent<Views::MuzzleIngredientViewEnabled>();
            shown->_key = part.id;
            // The component points at the object it sits on, and that object is switched off just
            // below. The list _muzzleIngredients keeps the way to it.
            shown->_ingredientToShow = picture;
            picture->SetActive(false);
            tray->_muzzleIngredients.emplace_back(shown);
        }
        // The pictures are now off at two levels: one appears only when both this parent and the
        // picture itself are active.
        pictures->SetActive(false);
        tray->_ingredientsRoot = pictures;
        // Refers to the object being built, so each tray made from the prefab points at itself.
        tray->_ingredientParent = &root;
    });
}

// A loose part with its touch area and one or two looks. The looks are separate children, so one
// can be exchanged for the other without touching the collider or the component on the root.
engine::Prefab Part(const Face& face, const FacePart& part) {
    return engine::Prefab("FacePart_" + face.name + "_" + part.id, [face, part](GameObject& root) {
        auto* box = root.AddComponent<engine::BoxCollider2D>();
        box->size = {PartSize, PartSize};
        // The group sorts the part as a whole at 10. The sprites inside can therefore both have
        // order 0 and still be drawn above the shadows at 6.
        root.AddComponent<engine::SortingGroup>()->sortingOrder = PartOrder;
        auto* view = root.AddComponent<PizzaGame::Views::SauceStage::MuzzleViewEnabled>();
        GameObject* waiting = Child("Waiting", root.transform(), Vector3::zero);
        AddSprite(*waiting, "FacePart_" + face.name + "_" + part.id, {PartSize, PartSize}, 0);
        view->_initialMuzzle = waiting;
        // Without a held look no second child is made and _replacementMuzzle is not set here. That
        // is so for the Halloween nose and the cat's whiskers.
        if (part.heldLook) {
            GameObject* held = Child("Held", root.transform(), Vector3::zero);
            AddSprite(*held, "FacePartHeld_" + face.name + "_" + part.id, {PartSize, PartSize}, 0);
            held->SetActive(false);
            view->_replacementMuzzle = held;
        }
        view->Id = part.id;
        view->NeedToPlayAnimationSound = part.landingSound;
        view->_needToPlayCookingSound = part.placingSound;
    });
}

// The shadow's box is as large as the part's own, and it carries the same id, which pairs the two.
// The black tint at 0.35 opacity lets the pizza show through.
engine::Prefab Shadow(const Face& face, const FacePart& part) {
    return engine::Prefab("FaceShadow_" + face.name + "_" + part.id, [face, part](GameObject& root) {
        AddSprite(root, "FaceShadow_" + face.name + "_" + part.id, {PartSize, PartSize}, ShadowOrder,
                  engine::Color(0, 0, 0, 0.35f));
        auto* box = root.AddComponent<engine::BoxCollider2D>();
        box->size = {PartSize, PartSize};
        root.AddComponent<Views::ShadowViewMuzzleStage>()->Id = part.id;
    });
}

// The pizza is drawn 6 units across, twice the radius. Its face pictures follow the order of
// face.parts, so entry i of _muzzleIngredient is part i, and all start switched off.
engine::Prefab Pizza(const Face& face, PizzaShape shape) {
    const std::string shapeName = engine::TypeRegistry::EnumName(shape);
    return engine::Prefab("FacePizza_" + face.name + "_" + shapeName, [face, shapeName](GameObject& root) {
        const float size = PizzaRadius * 2.0f;
        AddSprite(root, "FacePizza_" + face.name + "_" + shapeName, {size, size}, PizzaOrder);
        auto* pizza = root.AddComponent<Views::PizzaViewMuzzleStage>();
        for (const FacePart& part : face.parts) {
            GameObject* drawn = Child("Face_" + part.id, root.transform(), part.onPizza);
            AddSprite(*drawn, PictureName(face, part), {PartSize, PartSize}, PictureOrder);
            drawn->SetActive(false);
            pizza->_muzzleIngredient.emplace_back(drawn);
        }
    });
}

// Makes and fills the bundle but leaves it to the caller where it is kept. It is named after the
// face and not the kind, because the three animals share the kind Animals and would otherwise
// share one name.
PizzaGame::Configs::PizzaMuzzleStageVisualBundle& MakeBundle(const Face& face, PizzaKind kind) {
    auto& bundle = Assets::Make<PizzaGame::Configs::PizzaMuzzleStageVisualBundle>("MuzzleStageBundle_" + face.name);
    bundle.Stage = PizzaPreparationStages::MuzzleStage;
    bundle.PizzaType = kind;
    bundle.MuzzleStageView = StageView(face);
    bundle.IngredientsView = Tray(face);
    for (const FacePart& part : face.parts) {
        bundle.MuzzleIgredients.push_back(Part(face, part));
        bundle.MuzzleShadows.push_back(Shadow(face, part));
        if (part.landingSound)
            PizzaAudio::AddById(PizzaAudio::Config().SauceStageObjectAnimationSounds, part.id,
                                PizzaAudio::MakeHolder("FaceDrop_" + part.id, 0.4f, PizzaGame::Sound::AudioGroup::Sfx));
    }
    // Each face gets a pizza for every value of the enum, whether or not its dough comes in that
    // shape. A new shape therefore needs a FacePizza picture for each face.
    for (PizzaShape shape : engine::TypeRegistry::EnumValues<PizzaShape>())
        bundle.PizzaByTypesAnimals.push_back({Pizza(face, shape), shape});
    return bundle;
}

}  // namespace

// The order matters: registration takes the first entry as Halloween and turns the positions of
// the others into AnimalKind values, so a face put in between would shift the animals. Flags left
// out take FacePart's defaults: the single true of "LeftEye" turns on the landing sound and leaves
// the placing sound and the held look on.
const std::vector<Face>& Faces() {
    // id, on the pizza, landing sound, placing sound, held look
    static const std::vector<Face> faces = {
        {"Halloween",
         {{"LeftEye", {-1.1f, 0.9f, 0.0f}, true},
          {"RightEye", {1.1f, 0.9f, 0.0f}, true},
          {"Nose", {0.0f, 0.0f, 0.0f}, false, true, false},
          {"Mouth", {0.0f, -1.3f, 0.0f}}}},
        {"Bear",
         {{"Ears", {0.0f, 2.0f, 0.0f}},
          {"Eyes", {0.0f, 0.8f, 0.0f}, true},
          {"Nose", {0.0f, -0.2f, 0.0f}},
          {"Mouth", {0.0f, -1.3f, 0.0f}, false, false}}},
        {"Cat",
         {{"Ears", {0.0f, 2.0f, 0.0f}},
          {"Eyes", {0.0f, 0.8f, 0.0f}, true},
          {"Nose", {0.0f, -0.2f, 0.0f}},
          {"Whiskers", {0.0f, -1.2f, 0.0f}, false, true, false}}},
        {"Rabbit",
         {{"Ears", {0.0f, 2.1f, 0.0f}},
          {"Eyes", {0.0f, 0.8f, 0.0f}, true},
          {"Nose", {0.0f, -0.2f, 0.0f}},
          {"Teeth", {0.0f, -1.3f, 0.0f}}}},
    };
    return faces;
}

void RegisterFaceStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    // The Halloween entry marks an earlier run. A second pass would add not only the bundle but
    // also the landing sounds again, as MakeBundle registers them.
    if (StageCatalog::Find(PizzaPreparationStages::MuzzleStage, PizzaKind::Halloween)) return;
    const std::vector<Face>& faces = Faces();
    visualConfig.VisualBundles.emplace_back(&MakeBundle(faces[0], PizzaKind::Halloween));
    auto& halloween = Assets::Make<PizzaGame::Controllers::StageMuzzle>("StageMuzzle_Halloween");
    StageCatalog::Add(PizzaPreparationStages::MuzzleStage, PizzaKind::Halloween,
                      engine::Ref<PizzaGame::Controllers::BaseStage>(&halloween));

    // One stage serves all the animals. Their bundles have the same stage and kind, so each is
    // stored here beside its animal and not in the visual config.
    auto& animals = Assets::Make<PizzaGame::Controllers::AnimalMuzzleStage>("AnimalMuzzleStage");
    // Starts at 1 to pass over Halloween. The cast then gives the bear, at index 1, the value 0,
    // and the rabbit, at index 3, the value 2.
    for (std::size_t i = 1; i < faces.size(); ++i)
        animals._data.push_back({static_cast<PizzaGame::Configs::AnimalKind>(i - 1),
                                 engine::Ref<PizzaGame::Configs::BasePizzaVisualBundle>(
                                     &MakeBundle(faces[i], PizzaKind::Animals))});
    StageCatalog::Add(PizzaPreparationStages::MuzzleStage, PizzaKind::Animals,
                      engine::Ref<PizzaGame::Controllers::BaseStage>(&animals));
}

}  // namespace Content::FaceStage
