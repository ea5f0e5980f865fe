#pragma once
// Bends the characters of a rich-text label along a curve, once, after the label
// is laid out: each visible character is raised by its baseline plus the curve's
// value at its place across the text (0 at the left edge, 1 at the right) × the
// scale × the number of characters, and turned about its bottom centre to follow
// the curve's slope. Later changes of the text are not bent unless the routine
// is started again. A label whose text has no width is left as it is.
#include "engine/async/Task.h"
#include "engine/render/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "utility-library/Threading/FrameRoutine.h"

namespace OstrelCore::Utils::TextFixer {

class CurvedText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RichTextLabel> _textComponent;
    engine::AnimationCurve _vertexCurve{engine::Keyframe(0, 0, 0, 0), engine::Keyframe(0.5f, 1, 0, 0),
                                        engine::Keyframe(1, 0, 0, 0)};
    float _curveScale = 1.0f;

    // Stops a running bend, then starts a new one (its first step runs now).
    void StartCurveRoutine();
    void StopCurveRoutine();
    bool IsCurving() const { return _curveRoutine.IsRunning(); }

    void OnDisable() override { StopCurveRoutine(); }

private:
    engine::Task<> CurveText(engine::CancellationToken token);
    void Bend(engine::RichTextLabel& label);

    Threading::FrameRoutine _curveRoutine;
};

}  // namespace OstrelCore::Utils::TextFixer
