#pragma once
// SequenceIndexGenerator: 0, 1, ..., maxValue - 1, then 0 again. Reset moves to
// index 0 (not before it), so the next Get after a Reset gives 1 when maxValue > 1.
#include "Core/Runtime/Utils/IndexGenerators/IIndexGenerator.h"

namespace Core::Utils::IndexGenerators {

class SequenceIndexGenerator : public IIndexGenerator {
public:
    explicit SequenceIndexGenerator(int maxValue) : maxValue_(maxValue) {}

    int Get() override {
        const int next = currentIndex_ + 1;
        currentIndex_ = next < maxValue_ ? next : 0;
        return currentIndex_;
    }
    void Reset() override { currentIndex_ = 0; }

private:
    int maxValue_;
    int currentIndex_ = -1;  // the last index returned
};

}  // namespace Core::Utils::IndexGenerators
