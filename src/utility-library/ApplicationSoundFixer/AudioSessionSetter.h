#pragma once
// AudioSessionSetter: a component kept once for the whole run. The first one to
// wake is kept and survives scene loads; a later one loses its component (its
// scene object stays). Its audio work is empty on this platform.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace OstrelCore::Utils::ApplicationSoundFixer {

class AudioSessionSetter : public engine::MonoBehaviour {
public:
    // Does nothing.
    void SetAudioSession() {}

protected:
    void Awake() override;
    void OnApplicationPause(bool /*paused*/) override {}

private:
    // Reads as absent once the kept one is destroyed.
    static inline engine::Ref<AudioSessionSetter> _instance;
};

}  // namespace OstrelCore::Utils::ApplicationSoundFixer
