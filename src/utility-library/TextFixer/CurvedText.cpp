/*
 * Waits until the label has characters, then moves the vertices of each visible character in place
 * and hands the changed mesh back to the label. The work runs as one cancellable routine, and Bend
 * relies on CurveText for a freshly laid-out mesh, because bending an already bent one would add
 * the two bends together.
 */
#include "utility-library/TextFixer/CurvedText.h"

#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace OstrelCore::Utils::TextFixer {

void CurvedText::StartCurveRoutine() {
    _curveRoutine.Start([this](engine::CancellationToken token) { return CurveText(token); });
}

void CurvedText::StopCurveRoutine() { _curveRoutine.Stop(); }

engine::Task<> CurvedText::CurveText(engine::CancellationToken token) {
    _vertexCurve.preWrapMode = engine::WrapMode::Once;
    _vertexCurve.postWrapMode = engine::WrapMode::Once;
    // A copy of the reference keeps the whole run on one label, even if the field is reassigned
    // during a wait.
    const engine::Ref<engine::RichTextLabel> label = _textComponent;
    label->SetHavePropertiesChanged(true);
    // Wait for a laid-out text with characters. The canvas update may already have
    // rebuilt a changed label this frame, so a fresh mesh with characters counts too.
    while (true) {
        if (label->havePropertiesChanged()) label->ForceMeshUpdate();
        if (label->textInfo().characterCount > 0) break;
        co_await engine::NextFrame(token);
    }
    Bend(*label);
    label->UpdateVertexData();
}

void CurvedText::Bend(engine::RichTextLabel& label) {
    const engine::Bounds& bounds = label.textBounds();
    const float minX = bounds.center.x - bounds.extents.x;
    const float maxX = bounds.center.x + bounds.extents.x;
    const float width = maxX - minX;
    // Written as a negation so that a NaN width also returns; a zero width would divide by zero
    // below.
    if (!(width > 0.0f)) return;
    engine::TextInfo& info = label.textInfo();
    // Longer texts rise higher: at scale 1, a curve value of 0.5 lifts a 10-character text by 5
    // units.
    const float height = _curveScale * static_cast<float>(info.characterCount);
    for (const engine::TextCharacterInfo& character : info.characterInfo) {
        if (!character.isVisible) continue;
        auto& vertices = info.meshInfo[character.materialReferenceIndex].vertices;
        engine::Vector3* quad = &vertices[character.vertexIndex];
        const float mid = (quad[0].x + quad[2].x) / 2.0f;
        const float base = character.baseLine;
        const engine::Vector3 offset(mid, base, 0.0f);
        // The slope is measured between two points of the curve that lie 0.0001 of the text's
        // width apart.
        const float x0 = (mid - minX) / width;
        const float x1 = x0 + 0.0001f;
        const float y0 = base + _vertexCurve.Evaluate(x0) * height;
        const float y1 = base + _vertexCurve.Evaluate(x1) * height;
        engine::Vector3 tangent(x1 * width + minX - mid, y1 - y0, 0.0f);
        tangent = tangent.magnitude() > 0.00001f ? tangent.normalized() : engine::Vector3::zero;
        // acos gives 0 to 180 degrees and loses the direction, so the sign of tangent.y restores
        // it: a 45 degree fall gives a = 45 and an angle of 315.
        const float a = std::acos(tangent.x) * 57.29578f;
        const float angle = tangent.y > 0.0f ? a : 360.0f - a;
        const engine::Matrix4x4 turn = engine::Matrix4x4::TRS(
            {0.0f, y0, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, angle), engine::Vector3::one);
        // The offset brings the middle of the character's baseline to the origin, so the turn
        // happens about that point. The vertex keeps its own z.
        for (int v = 0; v < 4; ++v) {
            engine::Vector3 point = turn.MultiplyPoint3x4(quad[v] - offset);
            quad[v] = {point.x + mid, point.y + base, quad[v].z};
        }
    }
}

}  // namespace OstrelCore::Utils::TextFixer
