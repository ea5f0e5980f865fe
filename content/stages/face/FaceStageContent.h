#pragma once
// The face stage: the Halloween pizza's jack-o'-lantern (a StageMuzzle) and the
// animal pizza's faces (an AnimalMuzzleStage with one bundle per animal). Each
// bundle: the root view with its points, the tray with the parts' waiting
// points, their shadow points and the face pictures, the parts and their
// shadows, and a pizza per dough shape with the whole face drawn on it.
//
// Where things are (world units, as in the other stages): the pizza (radius 3)
// lies at the origin from start to end; the tray comes in from the right
// (x 19.2) to the origin, so its points are where they show: the parts wait
// left and right of the pizza (x ±6.5), their shadows lie on the pizza. At the
// end the tray leaves to the left and the pizza stays at the origin.
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "engine/math/Vector3.h"

namespace Content::FaceStage {

// One part of a face.
struct FacePart {
    std::string id;
    engine::Vector3 onPizza;   // its shadow and picture, relative to the pizza's centre
    bool landingSound = false;  // plays "FaceDrop_<id>" as it lands
    bool placingSound = true;   // plays the placing sound after it has landed
    bool heldLook = true;       // shows another picture while held
};

struct Face {
    std::string name;  // "Halloween", or the animal ("Bear", "Cat", "Rabbit")
    std::vector<FacePart> parts;
};

inline constexpr float PizzaRadius = 3.0f;
inline constexpr float TrayStartX = 19.2f;
inline const engine::Vector3 TrayHidePoint{-19.2f, 0.0f, 0.0f};

// The Halloween face, then the animals' in AnimalKind order.
const std::vector<Face>& Faces();

// Adds the Halloween bundle to `visualConfig`, the stages to the StageCatalog
// and the parts' landing sounds to the audio config. A second call does nothing.
void RegisterFaceStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

}  // namespace Content::FaceStage
