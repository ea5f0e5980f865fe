/*
 * Builds tweens that change the colour of a sprite renderer or a material, or fade it towards a
 * single float. Each shortcut first checks its subject, then hands MakeTweener a getter, a setter
 * and a plugin that carries the end value. The renderer versions also pass the renderer's Life(),
 * while the material versions hold their own MaterialRef instead.
 */
#include "engine/tween/RenderTweens.h"

#include <string>

#include "TweenPlugins.h"
#include "TweenerCore.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Needs only a subject that converts to bool, so raw pointers and MaterialRef share it. On false
// the error is already logged and the caller returns an empty Tweener.
template <class T>
bool Present(const T& subject, const char* shortcut, const char* what) {
    if (subject) return true;
    Debug::LogError(std::string(shortcut) + ": the " + what + " is null.");
    return false;
}

}  // namespace

Tweener DOColor(SpriteRenderer* renderer, const Color& endValue, float duration) {
    if (!Present(renderer, "DOColor", "sprite renderer")) return {};
    // The lambdas capture a bare pointer, which does not keep the renderer alive, so its Life()
    // goes along with them.
    return detail::MakeTweener(std::function<Color()>([renderer] { return renderer->color(); }),
                               std::function<void(Color)>([renderer](Color c) { renderer->SetColor(c); }),
                               detail::LinearPlugin<Color>{endValue}, duration, renderer->Life());
}

Tweener DOFade(SpriteRenderer* renderer, float endValue, float duration) {
    if (!Present(renderer, "DOFade", "sprite renderer")) return {};
    return detail::MakeTweener(std::function<Color()>([renderer] { return renderer->color(); }),
                               std::function<void(Color)>([renderer](Color c) { renderer->SetColor(c); }),
                               detail::AlphaPlugin{endValue}, duration, renderer->Life());
}

Tweener DOColor(const MaterialRef& material, const Color& endValue, float duration) {
    if (!Present(material, "DOColor", "material")) return {};
    // Captured by value: the lambdas outlive this call, and a reference to the parameter could
    // dangle by the time they run.
    return detail::MakeTweener(std::function<Color()>([material] { return material->color(); }),
                               std::function<void(Color)>([material](Color c) { material->SetColor(c); }),
                               detail::LinearPlugin<Color>{endValue}, duration);
}

Tweener DOFade(const MaterialRef& material, float endValue, float duration) {
    if (!Present(material, "DOFade", "material")) return {};
    return detail::MakeTweener(std::function<Color()>([material] { return material->color(); }),
                               std::function<void(Color)>([material](Color c) { material->SetColor(c); }),
                               detail::AlphaPlugin{endValue}, duration);
}

}  // namespace engine
