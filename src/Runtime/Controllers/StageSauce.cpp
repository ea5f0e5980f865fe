/*
 * Runs the cooking stage in which ingredients go into a bowl, get stirred, and end up as sauce and
 * then cheese on the pizza. Drag events from the views drive it: a landed ingredient leads to the
 * check for the stirrer, a full stir or a skip leads to the spoon, a finished spoon leads to the
 * grater, and a full grating or a second skip reports completion. The initialisation comes first,
 * then the exit, then the disposal, and a new run resets the shared flags. The flags for the
 * second phase and for completion keep a late event from starting a step twice. Long steps keep
 * the view they began with and compare it afterwards, because another run may have replaced it.
 */
#include "Runtime/Controllers/StageSauce.h"

#include <functional>

#include "Runtime/Utils/CancellationSources.h"
#include "Runtime/Utils/DropTarget.h"
#include "Runtime/Utils/ItemDragController.h"
#include "Runtime/Utils/TweenExtensions.h"
#include "Runtime/Utils/ViewLists.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Controllers {

using Views::SauceStage::SauceStageView;

void StageSauce::Inject(engine::IObjectResolver& resolver) {
    BaseStage::Inject(resolver);
    _backgroundModel = resolver.Resolve<Models::GameBackgroundModel>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _homeButtonView = resolver.Resolve<::Views::HomeButton>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _gameplayConfig = resolver.Resolve<Configs::PizzaGameConfig>();
    // The resolver is kept because the stirrer, spoon and grater are built later and have to be
    // injected by hand.
    _resolver = resolver.Resolve<engine::IObjectResolver>();
    _mainCamera = resolver.Resolve<Views::MainCameraHolder>();
    _skipButtonView = resolver.Resolve<Views::SkipButton>();
}

engine::Ref<Configs::BasePizzaVisualBundle> StageSauce::GetVisualBundle() {
    return _visualConfig->GetVisualBundle(_gameplayConfig->PizzaType, Configs::PizzaPreparationStages::SauceStage);
}

// Turns a progress of 0 to 1 into a picture index by rounding to the nearest step. With 5
// pictures, 0.5 gives 0.5 * 4 = 2 and 0.9 gives 3.6, rounded to 4, so the last picture shows
// before the progress is full. Progress outside the range is clamped. The count must be at least
// 1, which MissingViewData checks before the handlers are wired.
int StageSauce::ProgressIndex(float progress, int count) {
    return engine::Mathf::RoundToInt(engine::Mathf::Clamp01(progress) * static_cast<float>(count - 1));
}

// Builds and checks the views, waits for the entrance, then attaches the handlers. A failed step
// returns before WireIngredients, so no drag handler is ever attached to an incomplete set of
// views.
engine::Task<> StageSauce::OnInitializationAsync(engine::CancellationToken token) {
    engine::Ref<StageSauce> self(this);
    // The token is taken from _cts when the button is pressed, not when the lambda is made, so the
    // skip belongs to the run that is current at that moment.
    const bool begun = BeginRun([self] {
        if (!self) return;
        self->SkipToSecondSauceStageAsync(self->_cts.Token()).Forget();
        self->_soundService->Play(self->_soundConfig->ButtonClick);
    });
    if (!begun) co_return;
    const std::string kind = engine::TypeRegistry::EnumName(_visualBundle->PizzaType);

    const engine::Prefab* pizzaTemplate =
        Configs::PizzaTemplateFor(_visualBundle->PizzaByTypes, _gameModel->CurrentShapeType);
    if (!pizzaTemplate) {
        FailInitialization("The PizzaVisualBundleSauceStage of " + kind + " has no pizza for the shape " +
                           engine::TypeRegistry::EnumName(_gameModel->CurrentShapeType));
        co_return;
    }

    _stageView = engine::Instantiate<SauceStageView>(_visualBundle->PreparingStageView);
    if (!_stageView) {
        FailInitialization("The PizzaVisualBundleSauceStage of " + kind + " needs a SauceStageView template");
        co_return;
    }
    _stageView->Initialize(*pizzaTemplate, *_visualBundle);
    _bowlView = _stageView->BowlView();
    _stirrerView = _stageView->StripperView;
    // Checked before any ingredient is created, because the entrance and the wiring use the bowl,
    // the spoon and the stirrer without testing them again.
    if (std::string missing = MissingViewData(); !missing.empty()) {
        _stageView->SetActive(false);
        FailInitialization("The PizzaVisualBundleSauceStage of " + kind + " " + missing);
        co_return;
    }

    // False means that the view is gone or that another run has taken over during the animation;
    // wiring would then attach this run's handlers to the wrong views.
    const bool shown = co_await ShowIngredientsAsync(token);
    if (!shown) co_return;
    WireIngredients();
}

// Puts the stage back to its starting state so that the same object can be played again, and
// returns false when the bundle has the wrong type. The skip action comes from the caller; the
// home listener and the backdrop are handled here.
bool StageSauce::BeginRun(std::function<void()> skipAction) {
    _isInitialized = true;
    _runReleased = false;
    _isFinalSkipped = false;
    _secondPhaseStarted = false;
    _stageCompleted = false;
    _objectsInDragCount = 0;
    Utils::RenewSource(_cts);
    // Clearing the view also tells tasks left from an earlier run that they are outdated: their
    // saved view no longer equals _stageView, so they stop at their next check.
    _stageView = nullptr;
    _ingredientsViews.clear();
    _shadowViews.clear();

    engine::Ref<StageSauce> self(this);
    // The old listener goes first, otherwise a second run would leave two of them on the home
    // button.
    RemoveHomeListener();
    _homeListener = _homeButtonView->Button->onClick.AddListener([self] {
        if (self) self->_soundService->Stop(self->_soundConfig->PanHissingLiquid);
    });
    // Remembers which button got the listener, so that RemoveHomeListener takes it off that one
    // even if a later injection changes _homeButtonView.
    _homeListenerButton = _homeButtonView;

    SetSkipAction(*_skipButtonView->Value, std::move(skipAction));

    if (_backgroundModel->BackgroundView) _backgroundModel->BackgroundView->EnableTopDownBackground();
    else engine::Debug::LogWarning("The sauce stage found no backdrop: the first stage of the pizza makes it");

    // The cast gives null for a bundle of another type, which is why the null test below covers
    // the type as well.
    _visualBundle = engine::RefCast<Configs::PizzaVisualBundleSauceStage>(GetVisualBundle());
    if (!_visualBundle) {
        FailInitialization("The sauce stage's visual bundle is not a PizzaVisualBundleSauceStage");
        return false;
    }
    // Points into the sound config instead of copying, so that Stop acts on the same holder that
    // PlayById finds by its Id.
    _pizzaSprinkles = &PizzaSprinklesHolder();
    return true;
}

// Creates the ingredients and shadows under the stage view, places them and plays the entrance.
// The result is true when the same view is still the current one afterwards.
engine::Task<bool> StageSauce::ShowIngredientsAsync(engine::CancellationToken token) {
    _ingredientsViews = CreateViews<Ingredient>(_visualBundle->IngredientsStageOne, _stageView->transform());
    _shadowViews = CreateViews<Shadow>(_visualBundle->IngredientsShadowsStageOne, _stageView->transform());
    _bowlView->SetIngredientsPositions(_ingredientsViews);
    _stageView->SetShadowsPositions(_shadowViews);
    // Shadows start hidden; HandleIngredientBeginDrag shows the one that matches the held
    // ingredient.
    for (const auto& shadow : _shadowViews) shadow->SetActive(false);

    _soundService->Play(_soundConfig->ObjectAppearance);
    // The local copy is what the check after the wait compares with, since the member can change
    // in the meantime.
    engine::Ref<SauceStageView> view = _stageView;
    engine::Task<> showing = view->ShowStage(token, _visualBundle->DefaultAnimationDuration);
    co_await showing;
    co_return view && view == _stageView;
}

// Needs the ingredients, shadows and stirrer of a finished entrance. The subscriptions made here
// are undone by Unsubscribe, or for the ingredients already by the skip.
void StageSauce::WireIngredients() {
    auto dragController = _resolver->Resolve<Utils::ItemDragController>();
    _resolver->Inject(_stirrerView.get());
    dragController->SetDraggableObjects(_ingredientsViews);

    _skipButtonView->SetActive(true);
    _homeButtonView->SetActive(true);
    SetButtonInteractableState(true);

    _bowlView->InitializeIngredientsPosition(_ingredientsViews);
    for (const auto& ingredient : _ingredientsViews) {
        ingredient->OnEndDragEvent.Add(this, &StageSauce::HandleIngredientEndDrag);
        ingredient->OnBeginDragEvent.Add(this, &StageSauce::HandleIngredientBeginDrag);
    }
    _stirrerView->MixValueChanged.Add(this, &StageSauce::HandleMixAction);
    _hintServiceProxy->EnableHint();
    InitializeHintIngredientActions();
    _stirrerView->DragMixComplete.Add(this, &StageSauce::HandleStirrerEndDrag);
    _stirrerView->DragStateDeterminator().DragStateChanged.Add(this, &StageSauce::HandleStirrerDragStateChanged);
}

// Returns the first problem as the end of a log sentence, or an empty string when the views can be
// played. The null tests come first because the later ones read through the same pointers.
// OnCompleteAsync uses it again to tell whether there is anything to show on the way out.
std::string StageSauce::MissingViewData() const {
    const auto& pizza = _stageView->PizzaView();
    const auto& spoon = _stageView->SauceStageSpoonView();
    const auto& grater = _stageView->GraterView();
    if (!_bowlView || !pizza || !spoon || !grater || !_stirrerView)
        return "needs a bowl, a pizza, a spoon, a grater and a stirrer with their components";
    // Without pictures ProgressIndex would multiply by -1, so full progress would ask for picture
    // -1.
    if (_bowlView->MixStagesCount() == 0) return "has a bowl without mix pictures";
    if (_bowlView->SauceStagesCount() == 0 || pizza->SauceStagesCount() == 0)
        return "has no sauce pictures in the bowl or on the pizza";
    // The count may be smaller than the number of pictures but not larger: a count of 4 with 3
    // pictures would ask for index 3 when the last one is 2.
    if (pizza->CheeseStatesCount() < 1 || pizza->CheeseStatesCount() > static_cast<int>(pizza->CheeseStages().size()))
        return "has a pizza whose cheese count does not match its cheese pictures";
    return {};
}

void StageSauce::FailInitialization(const std::string& error) {
    engine::Debug::LogError(error);
    _skipButtonView->Value->onClick.RemoveAllListeners();
}

// Lets one ingredient be held at a time. The count goes from 0 to 1 here and back to 0 in
// HandleIngredientEndDrag, and a second finger that arrives in between is ignored. The buttons are
// locked for the whole drag, so neither a skip nor going home can cut into it.
void StageSauce::HandleIngredientBeginDrag(PointerData, Utils::DraggableItemView* view) {
    if (_objectsInDragCount > 0) return;
    auto* ingredient = dynamic_cast<Ingredient*>(view);
    if (!ingredient) return;
    ++_objectsInDragCount;
    SetButtonInteractableState(false);
    _hintServiceProxy->ItemDragStart();
    SetActiveShadow(*ingredient, true);
    SetIngredientsInteractable(false);
    view->SetSorting(_visualConfig->DragSortingLayer);
    view->SetScale(_visualConfig->DragScale);
    // SetIngredientsInteractable(false) has just locked the held ingredient along with the others,
    // so it must be released again after that call or it would stop following the finger.
    view->CanBeDragged = true;
}

// Decides between landing and going home by the shadow under the pointer. The locks set at the
// start of the drag stay on in both cases and are lifted when the movement that follows has ended.
void StageSauce::HandleIngredientEndDrag(PointerData eventData, Utils::DraggableItemView* view) {
    // InDrag stays set until the frame is over, so a focus change and the real
    // release in the next frame both arrive with it; only the first ends the drag.
    if (!view->InDrag || _objectsInDragCount == 0) return;
    auto* ingredient = dynamic_cast<Ingredient*>(view);
    if (!ingredient) return;
    --_objectsInDragCount;
    _hintServiceProxy->ItemDragComplete();

    Shadow* candidate = Utils::LastHitWith<Shadow>(*_mainCamera->Value(), *eventData);

    // Comparing the Ids makes the shadow of another ingredient count as a miss.
    if (candidate && candidate->Id == ingredient->Id) {
        HandleObjectDraggedOnShadowAsync(engine::Ref<Ingredient>(ingredient), engine::Ref<Shadow>(candidate),
                                         _cts.Token())
            .Forget();
        _hintServiceProxy->RemoveHintAction(candidate->Id);
        _hintServiceProxy->OnRightAction();
    } else {
        SetActiveShadow(*ingredient, false);
        _hintServiceProxy->OnWrongAction();
        engine::Ref<StageSauce> self(this);
        engine::Ref<Ingredient> target(ingredient);
        // The unlocking waits for the tween, so a new drag cannot begin while this ingredient is
        // still travelling. Either object may be gone by then, hence the test of both.
        ingredient->MoveToInitPosition().OnComplete([self, target] {
            if (!self || !target) return;
            target->SetActiveCollider(true);
            target->ResetSorting();
            self->SetIngredientsInteractable(true);
            self->SetButtonInteractableState(true);
        });
    }
    // The scale is reset at once on a hit and on a miss, while after a miss the sorting layer is
    // kept until the ingredient is home, so that it stays on the drag layer during the way back.
    view->ResetScale();
}

// Moves the ingredient onto its shadow's place and plays its landing in the bowl. The result is
// false when the ingredient or the bowl has disappeared during a wait, and the caller must then
// stop.
engine::Task<bool> StageSauce::LandIngredientAsync(engine::Ref<Ingredient> ingredient, engine::Ref<Shadow> shadow,
                                                  engine::CancellationToken token) {
    shadow->SetActive(false);
    SetIngredientsInteractable(false);
    const engine::Vector3 onShadow = shadow->transform()->position();
    engine::Tweener move = ingredient->MoveTo(onShadow.x, onShadow.y);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
    // Read after the move and kept in a local, so the test at the end asks about the same bowl
    // that received the ingredient.
    engine::Ref<Views::SauceStage::SauceStageBowl> bowl = _bowlView;
    if (!ingredient || !bowl) co_return false;

    if (ingredient->NeedToPlayAnimationSound)
        _soundService->PlayById(ingredient->Id, _soundConfig->SauceStageObjectAnimationSounds, false);
    bowl->SetActiveIngredient(ingredient->Id);
    engine::Task<> landing = ingredient->SetIngredientAsync(token);
    co_await landing;
    co_return static_cast<bool>(bowl);
}

// Carries a correct drop through landing, optional heating and unlocking. The order matters: the
// next ingredient can be picked up when this one is finished, and the check for an empty table
// comes last.
engine::Task<> StageSauce::HandleObjectDraggedOnShadowAsync(engine::Ref<Ingredient> ingredient,
                                                            engine::Ref<Shadow> shadow,
                                                            engine::CancellationToken token) {
    // These values are read before the first wait, because the ingredient may no longer exist when
    // they are needed after landing.
    const std::string hissing = ingredient->PanHissingId;
    const bool cooking = ingredient->NeedToPlayCookingSound();
    const bool liquid = ingredient->IsLiquidIngredient();
    const bool landed = co_await LandIngredientAsync(ingredient, shadow, token);
    if (!landed) co_return;
    engine::Ref<Views::SauceStage::SauceStageBowl> bowl = _bowlView;

    if (cooking) {
        engine::Ref<StageSauce> self(this);
        engine::Ref<Configs::PizzaVisualBundleSauceStage> bundle = _visualBundle;
        // Named, not a temporary of the co_await expression: the action must outlive the wait.
        std::function<void()> switchOn = [self, bundle] {
            if (self && bundle)
                self->_soundService->PlayById(bundle->SoundOfStoveSoundID, self->_soundConfig->StovesSwitch, false);
        };
        // The switch sound is handed over as a callback, so the bowl decides at which point of the
        // heating it is heard.
        engine::Task<> heating = bowl->EnableWarmerAsync(token, std::move(switchOn), liquid);
        co_await heating;
        if (!bowl) co_return;
        _soundService->PlayById(hissing, _soundConfig->SauceStagePanHissingSounds, true);
        // A second cooking ingredient arrives while the pan may already be hissing, and this call
        // avoids starting that sound over.
        _soundService->PlayIfNotPlaying(_soundConfig->PanHissingLiquid, true);
    }
    SetIngredientsInteractable(true);
    SetButtonInteractableState(true);
    PlaySoundOfAction();
    CheckIfAllTheIngredientsInABowl();
}

// An ingredient counts as used once its object is inactive. With three ingredients the first two
// landings find an active one and return, and the third brings in the stirrer. This relies on the
// landing leaving the object switched off.
void StageSauce::CheckIfAllTheIngredientsInABowl() {
    for (const auto& ingredient : _ingredientsViews)
        if (ingredient && ingredient->gameObject()->activeSelf()) return;
    if (!_stirrerView) return;
    _stirrerView->PlayAppearAnimationAsync(_cts.Token(), 1.0f);
    // The ingredient hints have served their purpose, so a hint along the stirring circle takes
    // their place.
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->AddDragHintByPointsWithBezier(_stirrerView->gameObject()->name,
                                                     _stirrerView->StripperDragPoint(),
                                                     _stirrerView->GetCirclePosition(), 0.0f);
}

void StageSauce::HandleMixAction(float mixValue) {
    _bowlView->ShowMixStageByIndex(ProgressIndex(mixValue, _bowlView->MixStagesCount()));
}

void StageSauce::HandleStirrerDragStateChanged(bool inDrag) {
    if (inDrag) _soundService->Play(_soundConfig->SauceMixing);
    else _soundService->Stop(_soundConfig->SauceMixing);
    // Once phase 2 has begun the skip button waits for the spoon.
    if (_secondPhaseStarted) _homeButtonView->Button->interactable = !inDrag;
    else SetButtonInteractableState(!inDrag);
}

// A drag that ends below 1 changes nothing, and the child can go on stirring. The two flags stop a
// full stir from starting the spoon phase again after a skip or after the end.
void StageSauce::HandleStirrerEndDrag(float mixValue) {
    if (mixValue >= 1.0f && !_secondPhaseStarted && !_stageCompleted)
        ChangeToSecondSauceStageAsync(_cts.Token()).Forget();
}

// The part of the change that stirring and skipping share: the bowl moves, the warmer goes out,
// the pizza gets its place and the spoon appears, one after another. It does not tell whether the
// view survived, so both callers check that themselves afterwards.
engine::Task<> StageSauce::MoveToSpoonPhaseAsync(engine::CancellationToken token) {
    engine::Ref<SauceStageView> view = _stageView;
    const float d = _visualBundle->DefaultAnimationDuration;
    engine::Task<> step = view->MoveBowlToSecondStatePosition(token, d);
    co_await step;
    engine::Ref<StageSauce> self(this);
    engine::Ref<Configs::PizzaVisualBundleSauceStage> bundle = _visualBundle;
    // The bundle and the stage are captured and tested because this runs later, from inside
    // HideWarmerAsync.
    std::function<void()> switchOff = [self, bundle] {
        if (!self || !bundle) return;
        self->_soundService->PlayById(bundle->SoundOfStoveSoundID, self->_soundConfig->StovesSwitch, false);
        self->_soundService->StopWithFade(self->_soundConfig->PanHissingLiquid);
    };
    step = view->HideWarmerAsync(token, std::move(switchOff));
    co_await step;
    step = view->ChangeToFillSaucePizzaAsync(token, d);
    co_await step;
    step = view->ShowSpoonAsync(token, d);
    co_await step;
}

// Entered after a full stir. Skipping is blocked until the spoon is wired, while the home button
// is freed at once.
engine::Task<> StageSauce::ChangeToSecondSauceStageAsync(engine::CancellationToken token) {
    // Set before the first wait, so that a stirrer event or a skip during the animation cannot
    // enter the phase a second time.
    _secondPhaseStarted = true;
    _homeButtonView->Button->interactable = true;
    _skipButtonView->Value->interactable = false;
    // From now on a skip ends the whole stage instead of jumping to the spoon.
    SetFinishingSkip();
    _hintServiceProxy->DisableHint();
    _soundService->Stop(_soundConfig->SauceMixing);
    PlaySoundOfAction();

    engine::Ref<SauceStageView> view = _stageView;
    engine::Task<> step = _stirrerView->HideAsync(token, _visualBundle->DefaultAnimationDuration);
    co_await step;
    step = MoveToSpoonPhaseAsync(token);
    co_await step;
    // The spoon must not be wired if the view was destroyed or replaced while the animations ran.
    if (!view || view != _stageView) co_return;

    _hintServiceProxy->EnableHint();
    _hintServiceProxy->RemoveAllHintAction();
    AddSpoonDragAction();
    _bowlView->EnableSauceFillOutStage();
    WireSpoon();
    _skipButtonView->Value->interactable = true;
}

// The first skip: it jumps over the ingredients and the stirring but leaves the spoon and cheese
// to be played. It does nothing when the spoon phase has already begun.
engine::Task<> StageSauce::SkipToSecondSauceStageAsync(engine::CancellationToken token) {
    if (_secondPhaseStarted) co_return;
    _secondPhaseStarted = true;
    SetButtonInteractableState(false);
    SetFinishingSkip();
    for (const auto& ingredient : _ingredientsViews) {
        if (!ingredient) continue;
        // Unsubscribed before it is switched off, since an ingredient that goes out under a finger
        // can still end its drag, and that must not reach the drop handler.
        UnsubscribeIngredient(*ingredient);
        ingredient->gameObject()->SetActive(false);
    }
    _hintServiceProxy->DisableHint();
    _soundService->Stop(_soundConfig->SauceMixing);
    // The child may have placed nothing yet, so the bowl is given its filled look before it moves.
    // After real stirring this happens when the move is over.
    _bowlView->EnableSauceFillOutStage();

    engine::Ref<SauceStageView> view = _stageView;
    engine::Task<> step = _stirrerView->HideAsync(token, 0.0f);
    co_await step;
    step = MoveToSpoonPhaseAsync(token);
    co_await step;
    if (!view || view != _stageView) co_return;

    // Both buttons were locked at the start of this skip, so both are released here; the stirring
    // path has kept the home button on and frees the skip button alone.
    SetButtonInteractableState(true);
    _hintServiceProxy->EnableHint();
    _hintServiceProxy->RemoveAllHintAction();
    AddSpoonDragAction();
    WireSpoon();
}

// Called by both paths once the spoon has appeared. The bowl and the pizza are handed to the spoon
// before it is injected.
void StageSauce::WireSpoon() {
    auto& spoon = *_stageView->SauceStageSpoonView();
    _bowlView->EnableCollider();
    spoon.SetBowl(_bowlView.get());
    spoon.SetPizza(_stageView->PizzaView().get());
    spoon.SpoonActionComplete.Add(this, &StageSauce::OnSpoonDragComplete);
    spoon.SpoonDraggedStateChanged.Add(this, &StageSauce::SetButtonInteractableState);
    _resolver->Inject(&spoon);
}

void StageSauce::SetFinishingSkip() {
    engine::Ref<StageSauce> self(this);
    SetSkipAction(*_skipButtonView->Value, [self] {
        if (self) self->FinishBySkip();
    });
}

// Ends the stage from the spoon or the cheese phase. The flag is set before the report, so the
// exit sees it even if it starts inside that call.
void StageSauce::FinishBySkip() {
    if (_stageCompleted) return;
    _isFinalSkipped = true;
    ReportCompletion();
    _soundService->Play(_soundConfig->ButtonClick);
}

// The single way to report the end. The flag is raised before the call, so a report that comes
// back in from a listener, or a skip together with a full grating, is dropped.
void StageSauce::ReportCompletion() {
    if (_stageCompleted) return;
    _stageCompleted = true;
    _gameModel->InvokeStageCompleted(_visualBundle->PizzaType);
}

// The hint follows the state of the spoon: an empty one points to the bowl, a filled one to the
// pizza. The other hints must be removed first, or the previous target would stay.
void StageSauce::AddSpoonDragAction() {
    auto& spoon = *_stageView->SauceStageSpoonView();
    engine::Transform* target =
        spoon.IsSpoonFilled() ? _stageView->PizzaView()->transform() : _bowlView->transform();
    _hintServiceProxy->AddDragHintAction(spoon.gameObject()->name, spoon.transform(), target);
}

// False means that the work with the spoon goes on, so only the hint is renewed for its new state;
// true moves on to the cheese.
void StageSauce::OnSpoonDragComplete(bool isComplete) {
    if (_stageCompleted) return;
    if (isComplete) {
        ChangeToSauceThirdStateAsync(_cts.Token()).Forget();
        return;
    }
    _hintServiceProxy->RemoveAllHintAction();
    AddSpoonDragAction();
}

// Sends the spoon and bowl away together, then brings in the grater while the pizza moves to its
// new place. The skip button stays off until both the move and the hint are ready.
engine::Task<> StageSauce::ChangeToSauceThirdStateAsync(engine::CancellationToken token) {
    _skipButtonView->Value->interactable = false;
    _soundService->Stop(_soundConfig->SauceMixing);
    PlaySoundOfAction();

    engine::Ref<SauceStageView> view = _stageView;
    const float d = _visualBundle->DefaultAnimationDuration;
    engine::Task<> leaving = engine::WhenAll(view->SauceStageSpoonView()->HideAsync(token, d), view->HideBowlAsync(token, d));
    co_await leaving;
    if (!view || view != _stageView) co_return;

    // Not awaited, so the grater comes in during the pizza's move instead of before it.
    view->ShowGraterAsync(token, d).Forget();
    auto& grater = *view->GraterView();
    grater.DragStateDeterminator().DragStateChanged.Add(this, &StageSauce::HandleCheeseDragStateChanged);
    grater.CheeseDragComplete.Add(this, &StageSauce::CheckCheeseStateComplete);
    grater.CheeseValueChanged.Add(this, &StageSauce::ChangeCheeseState);
    grater.SetPizzaCollider(view->PizzaView()->PizzaCollider());
    _resolver->Inject(&grater);

    engine::Task<> moving = view->MovePizzaToCheeseStagePositionAsync(token, d);
    co_await moving;
    if (!view || view != _stageView) co_return;

    _hintServiceProxy->RemoveAllHintAction();
    engine::Ref<Views::SauceStage::SauceCheeseGrater> graterView = view->GraterView();
    _hintServiceProxy->AddDragHintByPointsWithBezier(graterView->gameObject()->name, graterView->transform(),
                                                     graterView->GetHintDragPoints(), 0.0f);
    _skipButtonView->Value->interactable = true;
}

// Shows the picture for the current progress and plays the action sound just when the picture
// changes. With 4 states, 0.4 gives 1.2 and 0.45 gives 1.35, both index 1 and silent the second
// time; 0.6 gives 1.8, index 2, and is heard.
void StageSauce::ChangeCheeseState(float mixValue) {
    auto& pizza = *_stageView->PizzaView();
    const int index = ProgressIndex(mixValue, pizza.CheeseStatesCount());
    if (index != _previousCheeseStateIndex) PlaySoundOfAction();
    _previousCheeseStateIndex = index;
    pizza.ShowCheeseState(index);
}

void StageSauce::HandleCheeseDragStateChanged(bool inDrag) {
    if (inDrag) _soundService->PlayById(_visualBundle->PizzaSprinklesSoundID, _soundConfig->PizzaSprinkles, false);
    else _soundService->Stop(*_pizzaSprinkles);
}

// A drag that ends below 1 leaves the grater in play. At 1 the two handlers are taken off before
// the report, so further grating can neither change the picture nor finish the stage again.
void StageSauce::CheckCheeseStateComplete(float mixValue) {
    if (mixValue < 1.0f) return;
    auto& grater = *_stageView->GraterView();
    grater.CheeseValueChanged.Remove(this, &StageSauce::ChangeCheeseState);
    grater.CheeseDragComplete.Remove(this, &StageSauce::CheckCheeseStateComplete);
    _soundService->Stop(*_pizzaSprinkles);
    ReportCompletion();
}

// Brings the stage to one common end state from whichever phase it was left in, then lets the
// pizza and the grater leave. The zero durations below replace animations that the child may never
// have reached.
engine::Task<> StageSauce::OnCompleteAsync(engine::CancellationToken token) {
    // From here on the tools going out under a finger end their drags: nothing
    // they report may change the stage any more.
    _stageCompleted = true;
    _skipButtonView->Value->interactable = false;
    // The null test has to stand first, because MissingViewData reads through _stageView.
    if (!_stageView || !MissingViewData().empty()) co_return;  // the initialisation built nothing playable
    _pizzaSprinkles = &PizzaSprinklesHolder();
    _soundService->Stop(*_pizzaSprinkles);
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->DisableHint();

    engine::Ref<SauceStageView> view = _stageView;
    // A skip can leave the sauce or cheese half done, so the finished picture is set directly.
    view->PizzaView()->SetFinalStateImmediately();
    _bowlView->gameObject()->SetActive(false);
    _stirrerView->gameObject()->SetActive(false);
    view->SauceStageSpoonView()->gameObject()->SetActive(false);
    for (const auto& ingredient : _ingredientsViews)
        if (ingredient) ingredient->gameObject()->SetActive(false);
    _soundService->Play(_soundConfig->ObjectDisappearance);
    _soundService->Stop(_soundConfig->SauceMixing);
    _soundService->Stop(_soundConfig->PanHissingLiquid);

    // After the final skip the grater may never have appeared. It is shown at once here, so that
    // it can leave like after a full game.
    if (_isFinalSkipped) {
        engine::Task<> showing = view->ShowGraterAsync(token, 0.0f);
        co_await showing;
        if (!view) co_return;
    }
    // Puts the pizza where the cheese phase would have left it, so that its last move has the same
    // starting point in both cases.
    view->MovePizzaToCheeseStagePositionAsync(token, 0.0f).Forget();
    view->HideBowlAsync(token, 0.0f).Forget();
    _stirrerView->HideAsync(token, 0.0f).Forget();
    view->SauceStageSpoonView()->HideAsync(token, 0.0f).Forget();
    view->GraterView()->DisableGrater();

    const float d = _visualBundle->DefaultAnimationDuration;
    // The pizza's last move and the grater's exit run side by side, and the view is hidden when
    // both are over.
    engine::Task<> leaving =
        engine::WhenAll(view->MovePizzaToFinalStagePositionAsync(token, d), view->GraterView()->HideAsync(token, d));
    co_await leaving;
    if (!view) co_return;
    view->SetActive(false);
    // The skip button is shared, so it is handed on without this stage's action and switched on
    // again.
    _skipButtonView->Value->onClick.RemoveAllListeners();
    _skipButtonView->Value->interactable = true;
}

// Releases a run once: it does nothing before the first run or when called again for the same one,
// and BeginRun makes it ready for the next.
void StageSauce::CustomDispose() {
    if (!_isInitialized || _runReleased) return;
    _runReleased = true;
    if (_resolver) _resolver->Dispose();
    Unsubscribe();
    RemoveHomeListener();
    if (_soundService && _soundConfig) {
        if (_pizzaSprinkles) _soundService->Stop(*_pizzaSprinkles);
        _soundService->Stop(_soundConfig->ObjectDisappearance);
        _soundService->Stop(_soundConfig->SauceMixing);
    }
    // Cancelled after the handlers are off, so whatever the views do on cancellation cannot call
    // back into the stage.
    Utils::CancelAndDispose(_cts);
}

void StageSauce::UnsubscribeIngredient(Ingredient& ingredient) {
    ingredient.OnEndDragEvent.Remove(this, &StageSauce::HandleIngredientEndDrag);
    ingredient.OnBeginDragEvent.Remove(this, &StageSauce::HandleIngredientBeginDrag);
}

// Takes off the handlers of all phases, whether or not they were reached, so Remove is also called
// for handlers that were never added or are already gone.
void StageSauce::Unsubscribe() {
    for (const auto& ingredient : _ingredientsViews)
        if (ingredient) UnsubscribeIngredient(*ingredient);
    if (auto* stirrer = _stirrerView.get()) {
        stirrer->MixValueChanged.Remove(this, &StageSauce::HandleMixAction);
        stirrer->DragMixComplete.Remove(this, &StageSauce::HandleStirrerEndDrag);
        stirrer->DragStateDeterminator().DragStateChanged.Remove(this, &StageSauce::HandleStirrerDragStateChanged);
    }
    // The grater and the spoon are reached through the view, so without it there is nothing more
    // to detach.
    if (!_stageView) return;
    if (auto* grater = _stageView->GraterView().get()) {
        grater->DragStateDeterminator().DragStateChanged.Remove(this, &StageSauce::HandleCheeseDragStateChanged);
        grater->CheeseDragComplete.Remove(this, &StageSauce::CheckCheeseStateComplete);
        grater->CheeseValueChanged.Remove(this, &StageSauce::ChangeCheeseState);
    }
    if (auto* spoon = _stageView->SauceStageSpoonView().get()) {
        spoon->SpoonActionComplete.Remove(this, &StageSauce::OnSpoonDragComplete);
        spoon->SpoonDraggedStateChanged.Remove(this, &StageSauce::SetButtonInteractableState);
    }
}

void StageSauce::RemoveHomeListener() {
    if (_homeListenerButton && _homeListenerButton->Button)
        _homeListenerButton->Button->onClick.RemoveListener(_homeListener);
    _homeListenerButton = nullptr;
}

void StageSauce::InitializeHintIngredientActions() {
    for (const auto& ingredient : _ingredientsViews) {
        Shadow* shadow = FindShadow(ingredient->Id);
        // A hint needs both ends of the drag, so an ingredient without a shadow stops the wiring
        // with an exception.
        if (!shadow) throw engine::NoMatchingElement();
        _hintServiceProxy->AddDragHintAction(ingredient->Id, ingredient->transform(), shadow->transform());
    }
}

void StageSauce::SetButtonInteractableState(bool interactable) {
    // After completion the buttons can be switched off but not on, so a late drag end or tween
    // cannot revive them during the exit.
    if (interactable && _stageCompleted) return;
    _homeButtonView->Button->interactable = interactable;
    _skipButtonView->Value->interactable = interactable;
}

void StageSauce::SetIngredientsInteractable(bool state) {
    Utils::ViewLists::SetDraggable(_ingredientsViews, state);
}

void StageSauce::SetActiveShadow(const Ingredient& ingredient, bool state) {
    if (Shadow* shadow = FindShadow(ingredient.Id)) shadow->SetActive(state);
}

StageSauce::Shadow* StageSauce::FindShadow(const std::string& id) const {
    return Utils::ViewLists::FirstWithId(_shadowViews, id);
}

void StageSauce::PlaySoundOfAction() {
    const bool robot = _visualBundle->PizzaType == Configs::PizzaKind::Robot;
    _soundService->Play(robot ? _soundConfig->SauceAnyActionRobot : _soundConfig->SauceAnyAction);
}

// Finds the sprinkle sound of the current bundle; the first entry with the Id wins, and a missing
// one throws. The reference leads into the config's own list, so the pointer kept from it holds as
// long as that list is not changed.
Sound::AudioHolder& StageSauce::PizzaSprinklesHolder() const {
    for (Sound::AudioHolderById& entry : _soundConfig->PizzaSprinkles)
        if (entry.Id == _visualBundle->PizzaSprinklesSoundID) return entry.AudioContainer;
    throw engine::NoMatchingElement();
}

}  // namespace PizzaGame::Controllers
