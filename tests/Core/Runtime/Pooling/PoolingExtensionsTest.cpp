/*
 * Covers the registration helpers that put pools and pool factories into a dependency container,
 * together with the factories that feed or wrap pools. The container tests register through a
 * helper, adjust the settings in a callback, build, and then resolve the same object under several
 * types. The remaining tests build the factories by hand to look at shared settings, template
 * choice and error wrapping. Scene objects need a running frame driver, so those tests create one
 * first.
 */
#include "Core/Runtime/Pooling/PoolingExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Runtime/Pooling/MemoryPool.h"
#include "Core/Runtime/Pooling/PoolWrapperFactory.h"
#include "Core/Runtime/Utils/IndexGenerators/SequenceIndexGenerator.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Pooling {
namespace {

struct Step {
    int number = 0;
};

class StepPool : public MemoryPool<Step> {
public:
    int spawned = 0;

protected:
    void OnSpawned(const Item&) override { ++spawned; }
};

class Plate : public engine::MonoBehaviour {};

// The name shows up again on each copy as "name(Clone)", which lets a test tell which template an
// item came from.
engine::Prefab PlateTemplate(const std::string& name) {
    return engine::Prefab(name, [](engine::GameObject& root) { root.AddComponent<Plate>(); });
}

TEST(PoolingExtensions, UsePoolWithFactoryExposesOnePoolUnderItsTypesWithItsInitialItemsAfterTheBuild) {
    engine::testing::FrameDriver driver;
    engine::ContainerBuilder builder;
    PoolingExtensions::UsePoolWithFactory<Step, StepPool>(builder,
                                                          [](MemoryPoolSettings& settings) { settings.InitialSize = 10; });
    auto container = builder.Build();

    auto pool = container->Resolve<StepPool>();
    auto asInterface = container->Resolve<IMemoryPool<Step>>();
    // The interface may sit at another address inside the pool object, so the pointer is converted
    // to the interface type before the two are compared.
    EXPECT_EQ(static_cast<IMemoryPool<Step>*>(pool.get()), asInterface.get());
    EXPECT_EQ(pool->NumInactive(), 10);
    EXPECT_NE(container->Resolve<Factories::IFactory<Step>>(), nullptr);

    auto step = asInterface->Spawn();  // through the interface, the pool's own hooks run
    // The counter belongs to the derived pool, so a spawn through the interface must have reached
    // its override.
    EXPECT_EQ(pool->spawned, 1);
    container->Dispose();  // disposing the pool destroys nothing
    // Nine resting items and the one still out make 10, the same total as before the container was
    // disposed.
    EXPECT_EQ(pool->NumTotal(), 10);
}

TEST(PoolingExtensions, UseComponentPoolWithFactoryMakesTheItemsUnderTheParentTheCallbackGave) {
    engine::testing::FrameDriver driver;
    engine::Transform* rack = engine::GameObject::Create("Rack")->transform();
    engine::ContainerBuilder builder;
    PoolingExtensions::UseComponentPoolWithFactory<Plate, ComponentMemoryPool<Plate>>(
        builder, PlateTemplate("Plate"), [rack](ComponentMemoryPoolSettings& settings) {
            settings.InitialSize = 2;
            settings.Parent = rack;
        });
    auto container = builder.Build();
    // Nothing has been resolved yet, so the build itself must have created and filled the pool.
    EXPECT_EQ(rack->childCount(), 2);
    EXPECT_EQ(container->Resolve<IMemoryPool<Plate>>()->NumInactive(), 2);
}

TEST(PoolingExtensions, UseComponentPoolFactoryGivesOneFactoryUnderBothPoolInterfaces) {
    engine::testing::FrameDriver driver;
    engine::ContainerBuilder builder;
    PoolingExtensions::UseComponentPoolFactory<Plate>(builder,
                                                      [](MemoryPoolSettings& settings) { settings.InitialSize = 1; });
    auto container = builder.Build();
    auto asComponentPools = container->Resolve<Factories::IFactory<engine::Prefab, ComponentMemoryPool<Plate>>>();
    auto asPools = container->Resolve<Factories::IFactory<engine::Prefab, IMemoryPool<Plate>>>();
    // Casting to void* yields the address of the complete object, so two interfaces of one factory
    // compare equal even if their own addresses differ.
    EXPECT_EQ(dynamic_cast<void*>(asComponentPools.get()), dynamic_cast<void*>(asPools.get()));
    EXPECT_EQ(asPools->Create(PlateTemplate("Plate"))->NumInactive(), 1);
}

TEST(ComponentMemoryPoolFactory, BuildsIndependentPoolsThatShareOneLiveSettingsObject) {
    engine::testing::FrameDriver driver;
    auto settings = std::make_shared<MemoryPoolSettings>(1, 100, PoolExpandMethods::OneAtATime);
    Factories::ComponentMemoryPoolFactory<Plate> factory(engine::ContainerBuilder().Build(), settings, nullptr);
    auto big = factory.CreatePool(PlateTemplate("Big"));
    auto small = factory.CreatePool(PlateTemplate("Small"));
    EXPECT_EQ(big->Spawn()->gameObject()->name, "Big(Clone)");
    // Each pool began with one item; taking the one from the first pool leaves the second
    // untouched.
    EXPECT_EQ(small->NumInactive(), 1);

    // Both pools read this object when they have to grow. The first has no resting item left, so a
    // spawn is enough to trigger the refusal; the second still has one, so it is asked to expand
    // directly.
    settings->ExpandMethod = PoolExpandMethods::Disabled;
    EXPECT_THROW((void)big->Spawn(), PoolExceededFixedSizeException);
    EXPECT_THROW(small->ExpandBy(1), PoolExceededFixedSizeException);
}

TEST(RandomStaticTemplateFactory, TakesEachTemplateByTheNextIndexOfItsGenerator) {
    engine::testing::FrameDriver driver;
    engine::Transform* rack = engine::GameObject::Create("Rack")->transform();
    auto generator = std::make_shared<Utils::IndexGenerators::SequenceIndexGenerator>(2);
    Factories::RandomStaticTemplateFactory<Plate> factory({PlateTemplate("Left"), PlateTemplate("Right")},
                                                          engine::ContainerBuilder().Build(), rack, generator);
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(factory.Create()->gameObject()->name);
    // With a count of 2 the generator yields 0, 1, 0, 1, so the templates alternate, starting with
    // the first.
    EXPECT_EQ(names, (std::vector<std::string>{"Left(Clone)", "Right(Clone)", "Left(Clone)", "Right(Clone)"}));
    EXPECT_EQ(rack->childCount(), 4);
}

TEST(RandomStaticTemplateFactory, AnIndexOutsideTheTemplatesFailsTheSpawnAsAConstructionError) {
    engine::testing::FrameDriver driver;
    // With three indices the sequence is 0, 1, 2, while the two templates only cover 0 and 1.
    auto generator = std::make_shared<Utils::IndexGenerators::SequenceIndexGenerator>(3);  // one too many
    ComponentMemoryPool<Plate> pool;
    pool.Construct(std::make_shared<Factories::RandomStaticTemplateFactory<Plate>>(
                       std::vector<engine::Prefab>{PlateTemplate("Left"), PlateTemplate("Right")},
                       engine::ContainerBuilder().Build(), nullptr, generator),
                   std::make_shared<MemoryPoolSettings>(2, 100, PoolExpandMethods::OneAtATime));
    // Creating the two initial items uses up indices 0 and 1. The first two spawns then take
    // resting items, and the third has to create one and draws index 2.
    pool.Initialize();
    try {
        (void)pool.Spawn();
        (void)pool.Spawn();
        (void)pool.Spawn();
        FAIL() << "the third template index is outside the templates";
    } catch (const engine::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Error during construction of type 'Plate'"), std::string::npos);
        // The index error from the factory travels as the nested cause of the pool's construction
        // error.
        EXPECT_THROW(std::rethrow_if_nested(error), engine::IndexOutOfRangeException);
    }
}

class Ticket : public engine::IDisposable {
public:
    void Dispose() override {}
};

TEST(PoolWrapperFactory, CreateSpawnsFromTheWrappedPool) {
    engine::testing::FrameDriver driver;
    auto pool = std::make_shared<MemoryPool<Ticket>>();
    pool->Construct(std::make_shared<Factories::ObjectFactory<Ticket>>(), std::make_shared<MemoryPoolSettings>());
    pool->Initialize();
    PoolWrapperFactory<Ticket> factory(pool);
    // The returned item is dropped at once, yet the pool still counts it as active: releasing a
    // reference is not a despawn.
    EXPECT_NE(factory.Create(), nullptr);
    EXPECT_EQ(pool->NumActive(), 1);
    EXPECT_EQ(pool->NumInactive(), 0);
}

}  // namespace
}  // namespace Core::Pooling
