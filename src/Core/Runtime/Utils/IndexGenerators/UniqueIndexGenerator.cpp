/*
 * Walks a shuffled permutation with a cursor that wraps at the end; the constructor and Reset
 * share the code that builds the permutation.
 */
#include "Core/Runtime/Utils/IndexGenerators/UniqueIndexGenerator.h"

#include <numeric>

#include "Core/Runtime/Utils/Extensions/ArrayExtensions.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

namespace Core::Utils::IndexGenerators {

UniqueIndexGenerator::UniqueIndexGenerator(int maxValue, bool shuffleOnEnd)
    : maxValue_(maxValue), shuffleOnEnd_(shuffleOnEnd) {
    // Sizes below 1 are refused so that indexes_ is never empty when Get wraps to position 0.
    if (maxValue < 1)
        throw engine::ArgumentOutOfRangeException(engine::Debug::Format(
            "There must be at least one index to give out, not {0}. (Parameter 'maxValue')", maxValue));
    Reset();
}

int UniqueIndexGenerator::Get() {
    // Starting from -1, the first call reads position 0; with maxValue 3, the fourth call reaches
    // 3 and wraps to 0.
    ++currentObjectIndex_;
    if (currentObjectIndex_ >= static_cast<int>(indexes_.size())) {
        currentObjectIndex_ = 0;
        if (shuffleOnEnd_) Extensions::ArrayExtensions::Shuffle(indexes_);
    }
    return indexes_[static_cast<std::size_t>(currentObjectIndex_)];
}

void UniqueIndexGenerator::Reset() {
    indexes_.assign(static_cast<std::size_t>(maxValue_), 0);
    std::iota(indexes_.begin(), indexes_.end(), 0);
    Extensions::ArrayExtensions::Shuffle(indexes_);
}

}  // namespace Core::Utils::IndexGenerators
