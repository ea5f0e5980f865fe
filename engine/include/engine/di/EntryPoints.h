#pragma once
// The container's entry points: services (or components) that a container calls
// on its own once it is built, every frame, and when it is disposed. A
// registration takes part when it is exposed as the interface (RegisterEntryPoint
// and AsImplementedInterfaces do that for every one of these the type derives
// from). Calls go in registration order, phase by phase:
//   Initialize, then PostInitialize       inside the build;
//   Start, then StartAsync                when the container starts: at once for a
//                                         container made by ContainerBuilder::Build,
//                                         in the scope's Start for a LifetimeScope;
//   Tick, LateTick                        every frame once started, after the
//                                         behaviours' Update and LateUpdate;
//   Dispose                               when the container is disposed, for every
//                                         disposable it created, newest first.
// An exception thrown by one of these calls is logged and the next one still runs.
#include "engine/async/Task.h"

namespace engine {

class CancellationToken;

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IPostInitializable {
public:
    virtual ~IPostInitializable() = default;
    virtual void PostInitialize() = 0;
};

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;
    // Started without waiting; the token is cancelled when the container is
    // disposed. A fault goes to the unobserved-fault sink.
    virtual Task<> StartAsync(CancellationToken cancellation) = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

// Releases what an object holds. The container calls it once for each disposable
// it created; objects registered from outside are their owner's to dispose.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
