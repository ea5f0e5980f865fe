#pragma once
// How long a registered service lives and who shares it.
namespace engine {

enum class Lifetime {
    // A new object for every request, owned by whoever asked for it.
    Transient,
    // One object for the container that holds the registration and every child of
    // it; made, owned and disposed by that container.
    Singleton,
    // One object per container that resolves it: a child scope that asks for a
    // scoped registration of its parent gets its own, owned and disposed by the child.
    Scoped,
};

}  // namespace engine
