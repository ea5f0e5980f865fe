#pragma once

namespace Core::Utils::IndexGenerators {

// A source of indexes into a collection of a fixed size.
class IIndexGenerator {
public:
    virtual ~IIndexGenerator() = default;
    virtual int Get() = 0;
    virtual void Reset() = 0;
};

}  // namespace Core::Utils::IndexGenerators
