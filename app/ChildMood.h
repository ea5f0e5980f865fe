#pragma once
// How the simulated child plays a game, drawn per game from the run's seed:
// busy (it does each step as soon as it can), dreamy (it waits for the hint hand
// and does what the hand shows) or restless (it presses home once in the middle
// of the game and plays a new one from the menu, and presses skip once in a
// stage it knows).
namespace runner {

enum class ChildMood { Busy, Dreamy, Restless };

// The mood of the plan's game `game` (from 0). The default seed keeps the child
// busy in every game; any other seed draws each game's mood on its own.
ChildMood MoodOfGame(unsigned long long seed, int game);
const char* Describe(ChildMood mood);

}  // namespace runner
