#pragma once
// Plays a RuntimeAnimatorController on the frame clock: the current state, its
// time, the parameter values, the transitions and the clip events. Nothing is
// animated on screen; what the game relies on is the timing.
//
// Frame timing. Every frame, in the Tick phase (after every behaviour's Update),
// each animator that is active and enabled steps by Time::deltaTime (or
// Time::unscaledDeltaTime with UnscaledTime) × speed × the state's speed, in
// creation order. The frame in which a state is entered (Play, a transition, a new
// controller) does not count, as for Delay: a state entered before frame 1 or
// during frame 0 passes 0.5 s in frame 30 at 1/60 s steps.
//
// One step:
//  1. transitions without exit time, those from any state first, then those of the
//     current state, each in the order added: the first whose conditions hold
//     enters its state (at time 0) and ends the step;
//  2. otherwise the state's time advances, and the clip events and the exit-time
//     points that the step passes are handled in time order (an event before an
//     exit point at the same time): an event calls its receivers (see
//     AnimationEventReceiver.h); an exit point whose transition's conditions hold
//     at that moment enters the destination state and ends the step there.
// An event fires once in the step that passes its time, and again on every loop
// of a looping clip, but never twice in one step (a long step over several loops
// fires it once). An event at the state's start fires in the first step after the
// state was entered. A receiver that calls Play, or destroys the animator, ends
// the step. Times count as passed within a microsecond, so float frame steps that
// fall a hair short still reach them.
//
// A clip that does not loop holds its end: normalizedTime keeps growing past 1. A
// state without a clip, or with a clip of length 0, runs on a 1 s timeline.
//
// Parameters are set and read by name or by StringToHash id. An unknown parameter,
// or one of another type, logs a warning and the call does nothing (reads give 0
// or false); so does any parameter call or Play without a controller. GetBool
// also reads a trigger.
//
// Disabling the animator (or its object) loses its state unless
// keepAnimatorStateOnDisable: when enabled again it starts over in the default
// state with the default parameter values. Only layer 0 exists; Play takes -1 or
// 0, and the state queries log an error for any other layer.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;       // of "Base Layer.<name>"
    float normalizedTime = 0.0f;  // loops counted in the integer part
    float length = 0.0f;        // seconds of the state's timeline at speed 1
    float speed = 1.0f;         // the state's speed
    float speedMultiplier = 1.0f;  // the animator's speed
    bool loop = false;

    // True for the state's short name or its full path ("Base Layer.Idle").
    bool IsName(std::string_view name) const;
};

struct AnimatorClipInfo {
    AnimationClipRef clip;
    float weight = 1.0f;
};

class Animator : public Behaviour {
public:
    // FNV-1a over the name's bytes (32 bits, as int): stable across runs and builds,
    // so ids can be constants (`static const int Show = Animator::StringToHash("Show")`).
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    Animator();
    ~Animator() override;

    const RuntimeAnimatorControllerRef& runtimeAnimatorController() const { return controller_; }
    // Enters the controller's default state with its default parameter values.
    void SetRuntimeAnimatorController(RuntimeAnimatorControllerRef controller);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    // A controller is set and has a state.
    bool isInitialized() const { return controller_ && state_ >= 0; }

    // Enters the state now, at `normalizedTime` of its timeline (the same state
    // starts over). An unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, int stateHash) const;

    // A trigger stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The current state's clip, or nothing for a state without one.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    // Transitions are immediate, so an animator is never between two states.
    bool IsInTransition(int /*layerIndex*/) const { return false; }

    // Steps now by `deltaTime` × speed (as one frame would, without the entry-frame
    // rule), also when disabled.
    using Behaviour::Update;
    void Update(float deltaTime);
    // Back to the default state and the default parameter values.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

    // For the engine: steps every active and enabled animator by one frame.
    static void AdvanceAll();

private:
    struct ParameterValue {
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    void SetTrigger(int id, std::string_view name);
    void ResetTrigger(int id, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetFloat(int id, float value, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    // The value of a parameter of one of the accepted types, or null with a warning.
    ParameterValue* Find(int id, std::string_view name, AnimatorControllerParameterType type,
                         bool acceptTrigger = false) const;

    void Enter(int state, float normalizedTime);
    void Step(float deltaTime);
    bool TryImmediateTransition();
    bool AppliesToCurrent(const AnimatorStateTransition& transition) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void Take(const AnimatorStateTransition& transition);
    void Dispatch(const AnimationEvent& event, const AnimationClip& clip);
    double TimelineLength() const;

    RuntimeAnimatorControllerRef controller_;
    int state_ = -1;
    double time_ = 0.0;  // seconds into the state's timeline; past its end for a held clip
    bool fresh_ = false;  // no step since the state was entered
    int enteredFrame_ = -1;
    unsigned serial_ = 0;  // counts state entries, so a step sees a Play made by a receiver
    bool needsRebind_ = false;
    mutable std::vector<ParameterValue> values_;
};

}  // namespace engine
