/*
 * Registers what the hint system needs in one container scope. Lifetimes carry the design: the
 * hand, models, controller, timer factory and services are scoped and so shared, while actions are
 * transient because each holds its own settings. The actions meet through the shared hand and
 * HintsModel, and the services draw their steps from the pool.
 */
#include "hints/Runtime/HintsExtensions.h"

#include "Core/Runtime/Pooling/PoolingExtensions.h"
#include "hints/Runtime/Controllers/HintsController.h"
#include "hints/Runtime/Factories/HintsTimerFactory.h"
#include "hints/Runtime/HintActions/Custom/MoveByPointsBezierHintAction.h"
#include "hints/Runtime/HintActions/Custom/MoveByPointsCustom.h"
#include "hints/Runtime/HintActions/DoubleTapHintAction.h"
#include "hints/Runtime/HintActions/DragHintAction.h"
#include "hints/Runtime/HintActions/DragWithShadowHintAction.h"
#include "hints/Runtime/HintActions/FollowHintAction.h"
#include "hints/Runtime/HintActions/HideHintAction.h"
#include "hints/Runtime/HintActions/MoveByPointsHintAction.h"
#include "hints/Runtime/HintActions/MoveToHintAction.h"
#include "hints/Runtime/HintActions/RemoveShadowHintAction.h"
#include "hints/Runtime/HintActions/SetSortingHintAction.h"
#include "hints/Runtime/HintActions/ShowHintAction.h"
#include "hints/Runtime/HintActions/TapHintAction.h"
#include "hints/Runtime/HintActions/VoidHintAction.h"
#include "hints/Runtime/HintsService.h"
#include "hints/Runtime/Models/ClickCounterModel.h"
#include "hints/Runtime/Models/HintsModel.h"
#include "hints/Runtime/Models/HintsStepModel.h"
#include "hints/Runtime/SingleActionHintsService.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints {

void HintsExtensions::UseHints(engine::ContainerBuilder& builder, std::shared_ptr<Config::HintsConfig> config,
                               engine::Transform* root) {
    using engine::Lifetime;
    using namespace HintActions;

    // Must be read before the next statement, which moves config away and leaves the pointer null.
    const engine::Prefab hintTemplate = config->HintTemplate();
    builder.RegisterInstance(std::move(config));

    // Scoped, so that the actions of a hint work on the same hand: one can show it, the next move
    // it and a third hide it.
    builder.RegisterComponentInNewPrefab<Views::HintView>(hintTemplate, Lifetime::Scoped)
        .UnderTransform(root)
        .AsImplementedInterfaces()
        .AsSelf();

    // Transient because the setters change the action itself; with a shared instance, a second tap
    // in the same hint would overwrite the first one's position and cycles.
    builder.Register<TapHintAction>(Lifetime::Transient);
    builder.Register<DragHintAction>(Lifetime::Transient);
    // Also registered under the interfaces it lists, which is IHintAction; its Interfaces list
    // does not name IDisposable.
    builder.Register<FollowHintAction>(Lifetime::Transient).AsImplementedInterfaces().AsSelf();
    builder.Register<MoveByPointsHintAction>(Lifetime::Transient);
    builder.Register<MoveByPointsCustom>(Lifetime::Transient);
    builder.Register<Custom::MoveByPointsBezierHintAction>(Lifetime::Transient);
    builder.Register<MoveToHintAction>(Lifetime::Transient);
    builder.Register<SetSortingHintAction>(Lifetime::Transient);
    builder.Register<ShowHintAction>(Lifetime::Transient);
    builder.Register<DoubleTapHintAction>(Lifetime::Transient);
    builder.Register<RemoveShadowHintAction>(Lifetime::Transient);
    builder.Register<VoidHintAction>(Lifetime::Transient);
    builder.Register<HideHintAction>(Lifetime::Transient);
    builder.Register<DragWithShadowHintAction>(Lifetime::Transient);

    // Must be shared within the scope: FollowHintAction raises IsMoving on this model to end other
    // follows, which works only if they hold the same instance.
    builder.Register<Models::HintsModel>(Lifetime::Scoped).AsImplementedInterfaces().AsSelf();
    builder.Register<Models::ClickCounterModel>(Lifetime::Scoped).AsImplementedInterfaces().AsSelf();

    builder.RegisterEntryPoint<Controllers::HintsController>(Lifetime::Scoped);

    builder.Register<Factories::HintsTimerFactory>(Lifetime::Scoped).AsImplementedInterfaces().AsSelf();

    // HintsService spawns its steps from this pool and hands the pool on to the queues it builds.
    // InitialSize sets the pool's starting size to 10.
    Core::Pooling::PoolingExtensions::UsePoolWithFactory<Models::HintsStepModel, Models::HintsStepModel::Pool>(
        builder, [](Core::Pooling::MemoryPoolSettings& settings) { settings.InitialSize = 10; });

    builder.Register<HintsService>(Lifetime::Scoped).AsImplementedInterfaces();
    // Keep this after HintsService: the order of the two lines decides which one is resolved for
    // IHintsService.
    builder.Register<SingleActionHintsService>(Lifetime::Scoped).AsImplementedInterfaces();
}

}  // namespace Hints
