#pragma once
// How a sound holder picks the next of its clips.
namespace PizzaGame::Sound {

enum class AudioPlaybackType { Sequential = 0, Shuffled = 1, EveryNTime = 2 };

}  // namespace PizzaGame::Sound
