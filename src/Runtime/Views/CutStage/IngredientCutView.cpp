#include "Runtime/Views/CutStage/IngredientCutView.h"

#include <string>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Debug.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::CutStage {

using Utils::TweenExtensions::AwaitForCompleteWithKilling;

void IngredientCutView::Start() {
    for (int i = 0; i < LineCount(); ++i) SetLineActive(i, false);
}

void IngredientCutView::Update() {
    // An ingredient with no lines meets this condition at once (0 equals 0) and raises Sliced in
    // its first Update. Handlers run while IsSliced() is still false.
    if (_sliced || _stageIndex != LineCount()) return;
    Sliced.Invoke(this);
    _sliced = true;
}

void IngredientCutView::OnPointerClick(engine::PointerEventData&) {
    if (_stageIndex != 0 && _stageIndex < LineCount()) Clicked.Invoke(this);
}

void IngredientCutView::SetLineActive(int index, bool state) {
    // An index past the end is normal here: after the last cut the callers ask for line
    // LineCount(), and nothing is enabled.
    if (index < 0 || index >= LineCount() || !_cutColliders[static_cast<std::size_t>(index)]) return;
    _cutColliders[static_cast<std::size_t>(index)]->SetEnabled(state);
}

void IngredientCutView::SetOnBoardStage() {
    if (_fullObject) _fullObject->SetActive(false);
    if (_fullOnDesk) _fullOnDesk->SetActive(true);
    SetLineActive(0, true);
}

engine::Task<> IngredientCutView::PlayCutSequenceAsync(float delayBeforeCut, engine::CancellationToken token) {
    // The callback runs after the pause, so it works with this copy of the index and with a
    // reference that shows whether the ingredient still exists.
    const int step = _stageIndex;
    SetLineActive(step, false);
    engine::Ref<IngredientCutView> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence().AppendInterval(delayBeforeCut).AppendCallback([self, step] {
        if (!self) return;
        self->SetActiveState(step);
        if (step < self->LineCount() && self->_cutColliders[static_cast<std::size_t>(step)]) {
            const engine::Vector3 at = self->_cutColliders[static_cast<std::size_t>(step)]->transform()->position();
            self->PlayParticlesAtPosition(at.x, at.y);
        }
    });
    if (_leftSideRoot) {
        engine::Transform* root = _leftSideRoot->transform();
        // The punch is proportional to the current scale: a scale of 2 with ratio 0.1 punches by
        // 0.2. Being appended after the callback, it starts once the new pictures are showing.
        sequence.Append(engine::DOPunchScale(root, root->localScale() * _punchRatio, _punchDuration, 10,
                                             _punchElasticRatio));
    }
    co_await AwaitForCompleteWithKilling(sequence, token);
}

engine::Task<> IngredientCutView::PlayCutAnimationAsync(float delayBeforeCut, engine::CancellationToken token) {
    engine::Ref<IngredientCutView> self(this);
    co_await PlayCutSequenceAsync(delayBeforeCut, token);
    if (!self) co_return;
    ++_stageIndex;
    // With three lines, the third cut makes the index 3: no line is enabled, and the next Update
    // raises Sliced.
    SetLineActive(_stageIndex, true);
}

void IngredientCutView::HidePictures(const Pictures& pictures) {
    for (const auto& picture : pictures)
        if (picture) picture->SetActive(false);
}

// Shows one left and one right picture for the step. The earlier ones are hidden before the index
// is checked, so a step lacking either picture leaves both sides without one.
void IngredientCutView::SetActiveState(int index) {
    if (_fullOnDesk && _fullOnDesk->activeSelf()) _fullOnDesk->SetActive(false);
    HidePictures(_leftSideCutStages);
    HidePictures(_rightSideCutStages);
    const auto at = static_cast<std::size_t>(index);
    if (index < 0 || at >= _leftSideCutStages.size() || at >= _rightSideCutStages.size() || !_leftSideCutStages[at] ||
        !_rightSideCutStages[at]) {
        engine::Debug::LogErrorFormat("The ingredient \"{0}\" has no pictures of cut step {1} ({2} left, {3} right)",
                                      gameObject()->name, index, _leftSideCutStages.size(), _rightSideCutStages.size());
        return;
    }
    _leftSideCutStages[at]->SetActive(true);
    _rightSideCutStages[at]->SetActive(true);
}

bool IngredientCutView::IsTouching(const engine::Collider2D* collider) const {
    // The bounds test also covers the time between the last cut and the Update that sets _sliced,
    // when the index is already past the list.
    if (_sliced || _stageIndex >= LineCount()) return false;
    const auto& line = _cutColliders[static_cast<std::size_t>(_stageIndex)];
    return line && line->IsTouching(collider);
}

bool IngredientCutView::TryGetCutTransform(engine::Transform*& cutTransform) const {
    cutTransform = nullptr;
    if (_stageIndex >= LineCount() || !_cutColliders[static_cast<std::size_t>(_stageIndex)]) return false;
    cutTransform = _cutColliders[static_cast<std::size_t>(_stageIndex)]->transform();
    return true;
}

engine::Vector2 IngredientCutView::GetCutPosition() const {
    engine::Transform* line = nullptr;
    if (!TryGetCutTransform(line)) {
        // With no line left, the ingredient's own position stands in. The offset applies either
        // way: y 1 with _yOffset 4.5 gives -3.5.
        const engine::Vector3 at = transform()->position();
        return {at.x, at.y - _yOffset};
    }
    const engine::Vector3 at = line->position();
    return {at.x, at.y - _yOffset};
}

void IngredientCutView::SetCutColliderSizes(float width) {
    for (const auto& line : _cutColliders) {
        if (!line) continue;
        auto* box = dynamic_cast<engine::BoxCollider2D*>(line.get());
        if (!box) {
            engine::Debug::LogErrorFormat("The cut line \"{0}\" of \"{1}\" is not a box collider: its width stays",
                                          line->gameObject()->name, gameObject()->name);
            continue;
        }
        // Only the width changes; the height keeps its authored value.
        box->size = engine::Vector2(width, box->size.y);
    }
}

void IngredientCutView::PlayParticlesAtPosition(float x, float y) {
    if (!_particleSystem) return;
    _particleSystem->transform()->SetPosition(engine::Vector3(x, y, 0.0f));
    _particleSystem->Play();
}

engine::Task<> IngredientCutView::HideAsync(engine::CancellationToken token) {
    engine::Ref<IngredientCutView> self(this);
    co_await AwaitForCompleteWithKilling(engine::DOMoveX(transform(), _hideXPosition, _moveOutDuration), token);
    if (self) gameObject()->SetActive(false);
}

void IngredientCutView::CacheCutColliders() {
    _cutColliders.clear();
    // The ingredient's own collider is left out because it is not a cut line. The order in which
    // the colliders are found becomes the cutting order.
    for (engine::Collider2D* collider : GetComponentsInChildren<engine::Collider2D>(true))
        if (collider->gameObject() != gameObject()) _cutColliders.emplace_back(collider);
}

void IngredientCutView::CachePosition() {
    const engine::Vector3 at = transform()->position();
    PositionOnStage = engine::Vector2(at.x, at.y);
}

}  // namespace PizzaGame::Views::CutStage
