#pragma once
// UniqueIndexGenerator: the indexes 0 to maxValue - 1 in a shuffled order (the
// engine's shared generator, ArrayExtensions::Shuffle), each once per pass.
// After a pass the same order repeats, or, with shuffleOnEnd, the order is
// shuffled again (so a new pass may begin with the index that ended the last).
// Reset makes a new shuffled order and keeps the position in it.
#include <vector>

#include "Core/Runtime/Utils/IndexGenerators/IIndexGenerator.h"

namespace Core::Utils::IndexGenerators {

class UniqueIndexGenerator : public IIndexGenerator {
public:
    // engine::ArgumentOutOfRangeException when maxValue < 1.
    UniqueIndexGenerator(int maxValue, bool shuffleOnEnd);

    int Get() override;
    void Reset() override;

private:
    int maxValue_;
    bool shuffleOnEnd_;
    int currentObjectIndex_ = -1;  // position in indexes_ of the last index returned
    std::vector<int> indexes_;
};

}  // namespace Core::Utils::IndexGenerators
