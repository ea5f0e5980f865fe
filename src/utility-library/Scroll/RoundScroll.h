/*
 * Plugs the wheel behaviour into the carousel component; OnAwake has to set the behaviour before
 * OnInitScrollBehaviour, which hands it the root and the item holder.
 */
#pragma once
// The wheel carousel component.
#include <memory>

#include "utility-library/Scroll/BaseScroll.h"
#include "utility-library/Scroll/RoundScrollBehaviour.h"

namespace OstrelCore::Utils::Scroll {

class RoundScroll : public BaseScroll {
protected:
    void OnAwake() override { SetScrollBehaviour(std::make_shared<RoundScrollBehaviour>()); }
    void OnInitScrollBehaviour() override { GetScrollBehaviour()->SetContentRoot(RootTransform(), GetContentHolder()); }
};

}  // namespace OstrelCore::Utils::Scroll
