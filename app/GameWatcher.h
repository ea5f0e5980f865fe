#pragma once
// Notes, for the transcript, what the screen shows change by change: which
// stage is on (by the views it shows) and what the hint hand shows. A stage's
// end is the moment it reports to the game model, not the later disappearance of
// its views. Presses of the home, skip and back buttons are heard by whoever
// makes them. It only looks and listens; the runner calls Observe once a frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

#include "Transcript.h"

namespace PizzaGame::Models {
class GameModel;
}

namespace runner {

class GameWatcher {
public:
    explicit GameWatcher(Transcript& transcript) : transcript_(transcript) {}
    ~GameWatcher();
    GameWatcher(const GameWatcher&) = delete;
    GameWatcher& operator=(const GameWatcher&) = delete;
    void Observe();

private:
    void ListenToGameModel();
    void ListenToButtons();
    void StopListening();
    void WatchHintHand();

    // The hint hand from its appearance on, in screen points.
    struct HintShowing {
        engine::Vector2 start, end;
        float reach = 0.0f;       // the farthest it went from the start
        float stillSince = 0.0f;  // when it last moved
        std::string startPicture;
        bool said = false;        // its line has been said
    };
    void SayHint(HintShowing& shown);

    Transcript& transcript_;
    std::string stage_;
    bool stageReported_ = false;  // the stage shown has reported its completion
    engine::Ref<engine::Object> scope_;  // the gameplay scope whose model is heard
    std::weak_ptr<PizzaGame::Models::GameModel> model_;
    engine::EventHandle completed_;
    std::vector<engine::Ref<engine::Object>> heardButtons_;
    std::optional<HintShowing> hint_;
};

}  // namespace runner
