/*
 * Lets the child choose a shape, drops that dough onto the table and turns the rolling pin's drags
 * into pictures of ever flatter dough until a release can complete the stage. BeginRun prepares
 * the run, sounds, backdrop and bundle, and CreateStageView must follow it because it builds from
 * that bundle. Release, skip and exit share _stageCompleted: whichever comes first sets it, so
 * completion is reported at most once per run. The panel and dough animations before the exit wait
 * under the token of _cts, which is renewed at each start and cancelled on disposal.
 */
#include "Runtime/Controllers/BasePreparationStage.h"

#include <cmath>
#include <functional>

#include "Runtime/Controllers/PreparationStage.h"
#include "Runtime/Utils/CancellationSources.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Controllers {

using Configs::PizzaPreparationStages;
using Configs::PizzaShape;
using Dough = Views::DoughStage::PizzaShapeView;
using Views::DoughStage::PreparationStageBaseView;

namespace {

// The pizza kind's bundle of one stage kind, or null with an error naming what is missing.
template <class TBundle>
engine::Ref<TBundle> FindBundle(const Configs::VisualPizzaConfig& config, Configs::PizzaKind kind,
                                PizzaPreparationStages stage) {
    // The config reports a missing bundle by throwing. Catching it here lets the start end with a
    // plain false, and the caller only has to test for an empty reference.
    try {
        return config.GetVisualBundle<TBundle>(kind, stage);
    } catch (const engine::Exception& error) {
        engine::Debug::LogErrorFormat("The dough stage of {0} found no {1} bundle in the visual config ({2})",
                                      engine::TypeRegistry::EnumName(kind), engine::TypeRegistry::EnumName(stage),
                                      error.what());
        return {};
    }
}

}  // namespace

void BasePreparationStage::Inject(engine::IObjectResolver& resolver) {
    BaseStage::Inject(resolver);
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _gameplayConfig = resolver.Resolve<Configs::PizzaGameConfig>();
    // Kept because the panel and the rolling pin are built later and get their services through
    // it; CustomDispose also disposes it.
    _resolver = resolver.Resolve<engine::IObjectResolver>();
    _homeButtonView = resolver.Resolve<::Views::HomeButton>();
    _mainCamera = resolver.Resolve<Views::MainCameraHolder>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _pizzaHintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _backgroundModel = resolver.Resolve<Models::GameBackgroundModel>();
    _skipButtonView = resolver.Resolve<Views::SkipButton>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
}

// Unlike FindBundle, this lets the config's exception reach the caller.
engine::Ref<Configs::BasePizzaVisualBundle> BasePreparationStage::GetVisualBundle() {
    return _visualConfig->GetVisualBundle<Configs::PizzaVisualBundlePrepareStageBase>(
        _gameplayConfig->PizzaType, PizzaPreparationStages::BasePreparationStage);
}

// Reads the kind from the game config, not from _visualBundle, so error messages can name it
// before a bundle has been found.
std::string BasePreparationStage::KindName() const {
    return engine::TypeRegistry::EnumName(_gameplayConfig->PizzaType);
}

engine::Task<> BasePreparationStage::OnInitializationAsync(engine::CancellationToken) {
    // The order is fixed by the short circuit: no view is built when BeginRun fails. The hints are
    // enabled last, once the panel's hint is registered.
    if (!BeginRun() || !CreateStageView(true)) co_return;
    ShowShapeSelectionPanel();
    AddShapeSelectionHintAction();
    _pizzaHintServiceProxy->EnableHint();
}

// Marks the run as initialised and not yet released before anything can fail, so CustomDispose
// also cleans up after a start that returned false.
bool BasePreparationStage::BeginRun() {
    _isInitialized = true;
    _runReleased = false;
    // A new source comes before any view or animation, so nothing of this run waits on the token
    // cancelled with the last one.
    Utils::RenewSource(_cts);
    _previousPizzaVisualStageIndex = 0;
    _stageCompleted = false;
    _shapeSelectionPanel = {};
    _pizzaShapeView = {};

    // A skipped preparation stage leaves its stirring loop playing.
    auto preparation = FindBundle<Configs::PizzaPrepareStageVisualBundle>(*_visualConfig, _gameplayConfig->PizzaType,
                                                                          PizzaPreparationStages::PreparingStage);
    if (!preparation) return false;
    Sound::AudioHolderById* mixing = nullptr;
    // The first entry with the bundle's sound id wins. A missing entry ends the start here, before
    // the buttons and the backdrop are touched.
    for (Sound::AudioHolderById& entry : _soundConfig->DoughMixing)
        if (!mixing && entry.Id == preparation->DoughMixingSoundID) mixing = &entry;
    if (!mixing) {
        engine::Debug::LogErrorFormat("The dough stage of {0} found no DoughMixing sound \"{1}\" in the audio config",
                                      KindName(), preparation->DoughMixingSoundID);
        return false;
    }
    _soundService->Stop(mixing->AudioContainer);

    _homeButtonView->SetActive(true);
    _skipButtonView->SetActive(true);
    // Both buttons stay off while the shape is chosen. Home comes back once the panel has left,
    // skip only when the rolling pin is ready.
    SetButtonInteractable(false);

    engine::Ref<BasePreparationStage> self(this);
    SetSkipAction(*_skipButtonView->Value, [self] {
        if (!self) return;
        self->SkipStage();
        self->_soundService->Play(self->_soundConfig->ButtonClick);
    });

    if (!_backgroundModel->BackgroundView) {
        engine::Debug::LogError("The dough stage found no backdrop: the first stage of the pizza makes it");
        return false;
    }
    _backgroundModel->BackgroundView->EnableTopDownBackground();

    // Found last and returned as the result: true means that the backdrop, the sound and the
    // bundle are all there, which CreateStageView relies on.
    _visualBundle = FindBundle<Configs::PizzaVisualBundlePrepareStageBase>(
        *_visualConfig, _gameplayConfig->PizzaType, PizzaPreparationStages::BasePreparationStage);
    return static_cast<bool>(_visualBundle);
}

// With withPanel false the panel is neither required nor injected and stays empty, as BeginRun
// left it; UnsubscribeActionOnPizzaTap allows for that.
bool BasePreparationStage::CreateStageView(bool withPanel) {
    _stageView = engine::Instantiate<PreparationStageBaseView>(_visualBundle->BasePreparationStageView, nullptr);
    _rollingPinView = _stageView ? _stageView->RollingPinView : engine::Ref<Views::DoughStage::RollingPin>();
    if (withPanel && _stageView) _shapeSelectionPanel = _stageView->ShapeSelectionPanel;
    // An unbuilt view leaves the pin empty as well, so this one test also covers a template
    // without the right view.
    if (!_rollingPinView || (withPanel && !_shapeSelectionPanel)) {
        engine::Debug::LogErrorFormat(
            "The dough stage bundle of {0} needs a BasePreparationStageView template with a PreparationStageBaseView, "
            "its RollingPin{1}",
            KindName(), withPanel ? " and its PizzaSelectionPanel" : "");
        return false;
    }
    // Injection comes before the listeners, so no drag is handled by a pin that lacks its
    // services.
    if (withPanel) _resolver->Inject(_shapeSelectionPanel.get());
    _resolver->Inject(_rollingPinView.get());

    _canCompleteTheStage = false;
    _stageCompleted = false;
    _rollValue = 0.0f;

    // These three listeners have their counterparts in Unsubscribe; one added here has to be
    // removed there as well.
    _rollingPinView->EndDrag.Add(this, &BasePreparationStage::HandleRollingPinEndDrag);
    _rollingPinView->OnDragEvent.Add(this, &BasePreparationStage::HandleRollingPinDrag);
    _rollingPinView->DragStateDeterminator().DragStateChanged.Add(
        this, &BasePreparationStage::HandleRollingPinDragStateChanged);
    return true;
}

void BasePreparationStage::ShowShapeSelectionPanel() {
    // The buttons in their order are Circle, Square and Flower, the first shapes.
    engine::Ref<BasePreparationStage> self(this);
    // The button's number is cast straight to the enum, so the order of the buttons and that of
    // the shapes have to stay the same.
    _shapeSelectionPanel->AddButtonListeners([self](int choice) {
        if (self) self->HandleShapeButtonClicked(static_cast<PizzaShape>(choice)).Forget();
    });
    // Skip is off here because there is no dough to finish yet.
    _skipButtonView->Value->interactable = false;
    _soundService->Play(_soundConfig->ObjectAppearance);
    _shapeSelectionPanel->ShowAsync(_cts.Token()).Forget();
}

void BasePreparationStage::AddShapeSelectionHintAction() { _shapeSelectionPanel->AddTapHint(*_pizzaHintServiceProxy); }

// Copies the panel and the token at the tap, so the wait below belongs to this run even if the
// members are replaced meanwhile.
engine::Task<> BasePreparationStage::HandleShapeButtonClicked(PizzaShape shape) {
    engine::Ref<BasePreparationStage> self(this);
    engine::CancellationToken token = _cts.Token();
    engine::Ref<Views::DoughStage::PizzaSelectionPanel> panel = _shapeSelectionPanel;
    _pizzaHintServiceProxy->OnRightAction();
    _pizzaHintServiceProxy->RemoveHintAction(panel->gameObject()->name);
    _skipButtonView->Value->interactable = false;
    PlaySoundOfAction();
    _gameModel->CurrentShapeType = shape;
    // The listeners go before the wait for the panel's exit; otherwise a second tap while it
    // leaves would drop a second dough.
    UnsubscribeActionOnPizzaTap();

    co_await panel->HideAsync(token);
    if (!self || token.IsCancellationRequested()) co_return;
    _homeButtonView->Button->interactable = true;
    co_await DropDoughAsync(shape, true, token);
}

// Builds the dough under the stage view, so hiding that view at the end hides it too. With
// takeTypeData false the model keeps the AdditionalTypeData it already has.
engine::Task<> BasePreparationStage::DropDoughAsync(PizzaShape shape, bool takeTypeData,
                                                    engine::CancellationToken token) {
    engine::Ref<BasePreparationStage> self(this);
    std::optional<engine::Prefab> dough = FindShapeTemplate(shape);
    if (!dough) {
        engine::Debug::LogErrorFormat("The dough stage bundle of {0} has no PizzaShapeView template of the shape {1}",
                                      KindName(), engine::TypeRegistry::EnumName(shape));
        co_return;
    }
    _pizzaShapeView = engine::Instantiate<Dough>(*dough, _stageView->transform());
    if (takeTypeData) _gameModel->AdditionalTypeData = _pizzaShapeView->AdditionalTypeData;
    _soundService->Play(_soundConfig->DoughFalling);

    // Local copies keep the two animations on the dough and pin they started with, even if the
    // members change during the waits.
    engine::Ref<Dough> view = _pizzaShapeView;
    engine::Ref<Views::DoughStage::RollingPin> pin = _rollingPinView;
    co_await view->PlayAppearAnimationAsync(token);
    co_await pin->ShowAsync(token);
    if (!self || !pin || token.IsCancellationRequested()) co_return;
    // The pin can be grabbed only after it has arrived, and its hint and the skip follow at the
    // same moment. A run cancelled during the animations stops before this.
    pin->SetActiveCollider(true);
    pin->AddHintActions();
    _skipButtonView->Value->interactable = true;
}

std::optional<engine::Prefab> BasePreparationStage::FindShapeTemplate(PizzaShape shape) const {
    // A template is a builder: its dough is seen by building it under an inactive
    // holder, where nothing of it wakes, and throwing the holder away.
    engine::GameObject* probe = engine::GameObject::Create("DoughTemplateProbe");
    probe->SetActive(false);
    std::optional<engine::Prefab> found;
    // Empty slots are passed over and the first template of the shape wins. What is returned is
    // the template, not the dough built to look at it.
    for (const engine::Prefab& candidate : _visualBundle->PizzaShapeViews) {
        if (!candidate) continue;
        auto* view = engine::Instantiate<Dough>(candidate, probe->transform());
        if (view && view->PizzaShapeType == shape) {
            found = candidate;
            break;
        }
    }
    // The doughs built during the search are children of the probe, so destroying it removes them
    // all, on a match and without one.
    engine::Object::Destroy(probe);
    return found;
}

void BasePreparationStage::HandleRollingPinDrag(PointerData pointer) {
    Dough* dough = _pizzaShapeView.get();
    if (!dough || !dough->BordersCollider) return;
    const engine::Vector3 at = _rollingPinView->transform()->position();
    // Rolling counts only while the pin's own position, not the finger's, is inside the dough's
    // border.
    if (!dough->BordersCollider->OverlapPoint(engine::Vector2(at.x, at.y))) return;

    // Only vertical movement counts, and up and down count alike: with a RollMultiplier of 1, a
    // delta.y of 30 or of -30 adds 0.3. The clamp holds the sum at 1 however long the child rolls.
    _rollValue =
        engine::Mathf::Clamp01(_rollValue + _visualConfig->RollMultiplier * std::fabs(pointer->delta.y * 0.01f));
    const int count = dough->RollStagesCount();
    const int index = PreparationStage::MixStageIndex(_rollValue, count);
    dough->ShowRollStageByIndex(index);
    // The sound marks a change of picture, so it does not repeat on each drag event.
    if (index != _previousPizzaVisualStageIndex) PlaySoundOfAction();
    _previousPizzaVisualStageIndex = index;
    // Reaching the last picture, index 3 of 4, only permits completion; the release then performs
    // it. Rolling on does not take the permission back.
    if (index == count - 1) _canCompleteTheStage = true;
}

void BasePreparationStage::HandleRollingPinDragStateChanged(bool moving) {
    if (moving)
        _soundService->Play(_soundConfig->Roll);
    else
        _soundService->Stop(_soundConfig->Roll);
}

// Stops the rolling loop itself before the check, so the sound is off by the time completion is
// reported.
void BasePreparationStage::HandleRollingPinEndDrag() {
    _soundService->Stop(_soundConfig->Roll);
    CheckIfCanCompleteTheStage();
}

// A release before the last picture changes nothing and the child can take the pin again. The flag
// is set before the report, so a call arriving during it returns at once.
void BasePreparationStage::CheckIfCanCompleteTheStage() {
    if (!_canCompleteTheStage || _stageCompleted) return;
    _stageCompleted = true;
    _gameModel->InvokeStageCompleted(_visualBundle->PizzaType);
}

// Does not ask for _canCompleteTheStage: the skip works with dough that is hardly rolled, and
// OnCompleteAsync then shows the last picture.
void BasePreparationStage::SkipStage() {
    if (_stageCompleted) return;
    _stageCompleted = true;
    _gameModel->InvokeStageCompleted(_visualBundle->PizzaType);
}

engine::Task<> BasePreparationStage::OnCompleteAsync(engine::CancellationToken token) {
    // Set first, so a pin let go during the exit can neither report completion again nor turn the
    // buttons back on.
    _stageCompleted = true;
    _pizzaHintServiceProxy->RemoveAllHintAction();
    _pizzaHintServiceProxy->DisableHint();
    SetButtonInteractable(false);
    engine::Ref<Dough> dough = _pizzaShapeView;
    // There is no dough when the stage ends before a shape was dropped. Otherwise the last
    // picture, index 4 of 5, is shown even after a skip, and the dough leaves while the pin does.
    if (dough && dough->RollStagesCount() > 0) {
        dough->ShowRollStageByIndex(dough->RollStagesCount() - 1);
        dough->HideSync(token).Forget();
    }
    _soundService->Play(_soundConfig->ObjectDisappearance);
    _soundService->Stop(_soundConfig->Roll);

    engine::Ref<Views::DoughStage::RollingPin> pin = _rollingPinView;
    engine::Ref<PreparationStageBaseView> view = _stageView;
    engine::Ref<BasePreparationStage> self(this);
    if (pin) {
        // Dragging is switched off before the exit animation, so the child cannot pull the pin
        // while it moves away.
        pin->CanBeDragged = false;
        co_await pin->HideAsync(token);
    }
    if (!self) co_return;
    // Stopped a second time because a drag change during the wait could have started the loop
    // again. The view is hidden only now, so the pin's exit stays visible.
    _soundService->Stop(_soundConfig->Roll);
    if (view) view->SetActive(false);
}

// Needs _visualBundle, so it may be called only after a successful BeginRun. The Robot kind has
// its own action sound.
void BasePreparationStage::PlaySoundOfAction() {
    const bool robot = _visualBundle->PizzaType == Configs::PizzaKind::Robot;
    _soundService->Play(robot ? _soundConfig->BasePreparingAnyActionRobot : _soundConfig->BasePreparingAnyAction);
}

void BasePreparationStage::SetButtonInteractable(bool state) {
    // A tool let go during the exit (the waffle spoon) reports it late: the buttons stay off.
    if (state && _stageCompleted) return;
    _homeButtonView->Button->interactable = state;
    _skipButtonView->Value->interactable = state;
}

void BasePreparationStage::UnsubscribeActionOnPizzaTap() {
    if (_shapeSelectionPanel) _shapeSelectionPanel->RemoveButtonListeners();
}

// Does its work once per run: a repeated call, or one before any start, returns at once. The
// listeners go before the token is cancelled, so no tap or drag can start work on a run that is
// ending.
void BasePreparationStage::CustomDispose() {
    if (!_isInitialized || _runReleased) return;
    _runReleased = true;
    UnsubscribeActionOnPizzaTap();
    Unsubscribe();
    if (_resolver) _resolver->Dispose();
    Utils::CancelAndDispose(_cts);
}

void BasePreparationStage::Unsubscribe() {
    auto* pin = _rollingPinView.get();
    // The pin is empty when the view could not be built, and then there was nothing to subscribe
    // to.
    if (!pin) return;
    pin->DragStateDeterminator().DragStateChanged.Remove(this, &BasePreparationStage::HandleRollingPinDragStateChanged);
    pin->OnDragEvent.Remove(this, &BasePreparationStage::HandleRollingPinDrag);
    pin->EndDrag.Remove(this, &BasePreparationStage::HandleRollingPinEndDrag);
}

}  // namespace PizzaGame::Controllers
