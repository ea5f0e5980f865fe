#pragma once
// Stops a carousel's motion (pause) and settles it again (resume).

namespace OstrelCore::Utils::Scroll {

class IPauseScrollBehaviour {
public:
    virtual ~IPauseScrollBehaviour() = default;
    virtual void OnPauseScroll(bool isPause) = 0;
};

}  // namespace OstrelCore::Utils::Scroll
