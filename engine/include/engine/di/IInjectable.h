#pragma once
// Field injection: an object that takes its dependencies after it exists. The
// container calls Inject
//   - right after it constructs a registered service (after the constructor),
//   - at build, for a component registered with RegisterComponent,
//   - for every component of a copy it instantiates (before the copy wakes, so
//     Awake sees the fields), and
//   - when asked through IObjectResolver::Inject.
// The resolver passed in is the container that makes or injects the object; keep
// it with resolver.Resolve<IObjectResolver>(). A class whose base is injectable
// calls the base's Inject first.
namespace engine {

class IObjectResolver;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(IObjectResolver& resolver) = 0;
};

}  // namespace engine
