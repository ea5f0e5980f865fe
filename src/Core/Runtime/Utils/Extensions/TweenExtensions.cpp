#include "Core/Runtime/Utils/Extensions/TweenExtensions.h"

#include <memory>
#include <utility>

namespace Core::Utils::Extensions::TweenExtensions {

engine::Task<> AwaitForCompleteWithKilling(engine::Tween tween, engine::CancellationToken cancellationToken) {
    // The wait registers on the token first, so that a cancellation ends it as
    // cancelled before the kill below (a killed tween would end it as finished).
    auto wait = tween.AwaitForComplete(cancellationToken);
    auto registration = std::make_shared<engine::CancellationTokenRegistration>(cancellationToken.Register([tween] {
        if (tween.IsActive()) tween.Kill();
    }));
    tween.OnComplete([registration] { registration->Dispose(); });
    return wait;
}

engine::Tweener DORotateX(engine::Transform* target, float xValue, float duration, engine::RotateMode mode) {
    engine::Vector3 angles = target->eulerAngles();
    angles.x = xValue;
    return engine::DORotate(target, angles, duration, mode);
}

engine::Tweener DORotateY(engine::Transform* target, float yValue, float duration, engine::RotateMode mode) {
    engine::Vector3 angles = target->eulerAngles();
    angles.y = yValue;
    return engine::DORotate(target, angles, duration, mode);
}

engine::Tweener DORotateZ(engine::Transform* target, float zValue, float duration, engine::RotateMode mode) {
    engine::Vector3 angles = target->eulerAngles();
    angles.z = zValue;
    return engine::DORotate(target, angles, duration, mode);
}

}  // namespace Core::Utils::Extensions::TweenExtensions
