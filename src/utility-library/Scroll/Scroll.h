/*
 * Wires the linear carousel together: waking installs a ScrollBehaviour, and once that behaviour
 * is being initialised it receives the root transform and the item holder.
 */
#pragma once
// The linear carousel component.
#include <memory>

#include "utility-library/Scroll/BaseScroll.h"
#include "utility-library/Scroll/ScrollBehaviour.h"

namespace OstrelCore::Utils::Scroll {

class Scroll : public BaseScroll {
protected:
    void OnAwake() override { SetScrollBehaviour(std::make_shared<ScrollBehaviour>()); }
    void OnInitScrollBehaviour() override { GetScrollBehaviour()->SetContentRoot(RootTransform(), GetContentHolder()); }
};

}  // namespace OstrelCore::Utils::Scroll
