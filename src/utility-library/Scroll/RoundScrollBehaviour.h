#pragma once
// The wheel: items stand around the root at fixed z angles and a horizontal drag
// turns the root about z (a drag to the right turns it clockwise). Angles are
// normalised from the reported 0 to 360 into (−180, 180]; the centre is 0. Of
// two equally near items the higher index becomes current. The resizing flag
// has no effect here.
#include "utility-library/Scroll/BaseScrollBehaviour.h"
#include "utility-library/Scroll/IPauseScrollBehaviour.h"

namespace OstrelCore::Utils::Scroll {

class RoundScrollSnappingModifier;

class RoundScrollBehaviour : public BaseScrollBehaviour, public IPauseScrollBehaviour {
public:
    void OnBeginScroll(engine::Vector2 point) override;
    void OnContinueScroll(engine::Vector2 point) override;
    void ScrollContentToTargetById(int id, float duration, engine::Ease ease, std::function<void()> complete) override;
    // Turns the root to the Euler angles `target`.
    void ScrollContentToTarget(engine::Vector3 target, float duration, engine::Ease ease,
                               std::function<void()> complete) override;
    void OnPauseScroll(bool isPause) override;
    virtual void ScrollContentToTarget(float angle, float duration, engine::Ease ease, std::function<void()> complete) {
        ScrollContentToTarget(engine::Vector3(0.0f, 0.0f, angle), duration, ease, std::move(complete));
    }

    void MoveContent(float angle);
    void SetContentRotation(engine::Vector3 angles);
    // z normalised once and kept within [−maxBorder, −minBorder].
    engine::Vector3 ClampRotation(engine::Vector3 angles) const;
    void AddScrollSpeed(float speed);

protected:
    bool HasSnapModifier() override;
    bool HasInfiniteModifier() override;
    void CreateBorder() override;
    void SetObjectStartPosition(engine::Transform& item, int multiplier) override;
    void ConfigureInfiniteScroll() override;
    void ConfigureSnappingScroll() override;
    void OnInertialScroll() override;
    void OnCompleteMove() override;
    void TurnOffNeedlessObjects() override;
    void UpdateCurrentId() override;
    float DistanceFromCentre(const engine::Transform& item) const override;

private:
    static float AngleOf(const engine::Transform& item) { return ScrollDirection::ClampAngle(item.eulerAngles().z); }

    float _contentBeginDragRotateValue = 0.0f;
    float _startPressPositionValue = 0.0f;
    float _pressPositionValue = 0.0f;
    std::shared_ptr<RoundScrollSnappingModifier> _roundScrollSnappingModifier;
};

}  // namespace OstrelCore::Utils::Scroll
