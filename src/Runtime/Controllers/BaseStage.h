#pragma once
// The contract of one cooking stage. A stage is an editor-authored asset, not a
// scene object: the same asset serves every gameplay run of the application's
// life and builds its scene views afresh each time it is initialised. So:
//  - every field keeps its value from the previous run until the stage assigns it
//    again; a stage assigns all of its working state in OnInitializationAsync;
//  - views of earlier runs are reached only through Ref handles, which read as
//    null once the gameplay scene that held them is gone;
//  - _isInitialized tells CustomDispose whether the views it would touch belong
//    to the current run (the stage manager clears it at the start of every run).
//
// Obligations of a stage: OnInitializationAsync sets _isInitialized, creates its
// own cancellation source, finds its bundle, builds and wires its views,
// configures the home and skip buttons and registers its hints; it reports the
// end of its task (and a skip) once per initialisation through
// GameModel::InvokeStageCompleted with its bundle's PizzaType; OnCompleteAsync is
// its exit; CustomDispose does nothing unless _isInitialized, and otherwise
// releases subscriptions, the injected resolver and its cancellation source.
//
// The skip button lives in the menu scene and outlives every run, and a finger
// can hold it down across the end of the gameplay: a stage wires it only through
// SetSkipAction, whose listener ReleaseRun takes off before CustomDispose, so a
// click after the run reaches no stage whose source is gone.
#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "Runtime/Models/GameModel.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace PizzaGame::Controllers {

class BaseStage : public engine::Object, public engine::IInjectable {
public:
    ~BaseStage() override = default;

    // Awaits OnInitializationAsync; a fault of the slot reaches the awaiter.
    engine::Task<> InitializeAsync(engine::CancellationToken token);
    // Awaits OnCompleteAsync likewise.
    engine::Task<> CompleteAsync(engine::CancellationToken token);
    void SetInitializedBollFalse() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

    // The end of the run: takes the stage's skip listener off the button, then
    // CustomDispose.
    void ReleaseRun();
    // Releases what the stage acquired in this run (nothing unless initialised).
    virtual void CustomDispose() = 0;
    // The stage's exit; the default has none.
    virtual engine::Task<> OnCompleteAsync(engine::CancellationToken token);
    // The stage's visual bundle for the current pizza (VisualPizzaConfig::GetVisualBundle).
    virtual engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() = 0;
    // Builds and starts the stage; the default does nothing.
    virtual engine::Task<> OnInitializationAsync(engine::CancellationToken token);

    // Field injection by the stage manager at the start of every run. A stage
    // that takes more services overrides this and calls the base first.
    void Inject(engine::IObjectResolver& resolver) override;

protected:
    BaseStage() = default;

    // The component T of a new instance of each template, in template order
    // (element i from template i; null where the template lacks a T). The
    // instances are made under `parent` (null: top level of the active scene) and
    // are not injected: a stage injects those that need services itself.
    template <class T>
    static std::vector<engine::Ref<T>> CreateViews(const std::vector<engine::Prefab>& templates,
                                                   engine::Transform* parent) {
        std::vector<engine::Ref<T>> views;
        views.reserve(templates.size());
        for (const engine::Prefab& item : templates) views.emplace_back(engine::Instantiate<T>(item, parent));
        return views;
    }

    // Makes `action` the only listener of the skip button (whatever listened
    // before goes) until ReleaseRun or the next call.
    void SetSkipAction(engine::Button& skip, std::function<void()> action);

    std::shared_ptr<Models::GameModel> _gameModel;
    bool _isInitialized = false;

private:
    engine::Ref<engine::Button> _skipButton;
    engine::EventHandle _skipListener;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::BaseStage, "PizzaGame.Controllers", "BaseStage");
