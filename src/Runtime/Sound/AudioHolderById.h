#pragma once
// A sound holder picked by an identifier that the caller takes from its own data
// (a view's Id, a visual bundle's sound identifier, a pizza kind's name).
#include <string>

#include "Runtime/Sound/AudioHolder.h"

namespace PizzaGame::Sound {

struct AudioHolderById {
    AudioHolder AudioContainer;
    std::string Id;
};

}  // namespace PizzaGame::Sound
