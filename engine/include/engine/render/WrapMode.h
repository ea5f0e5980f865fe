#pragma once
// How a curve or a clip continues outside its time range.
namespace engine {

enum class WrapMode {
    Default = 0,  // as Clamp
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

}  // namespace engine
