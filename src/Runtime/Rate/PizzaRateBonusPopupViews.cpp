/*
 * Keeps the backdrop of two rate popups blocking touches while they are up, and releases it when
 * hiding ends. Each override runs its base hook first and then sets the canvas group, so its value
 * wins over whatever the base did in that call. At hide start the block is set again by a delayed
 * task. The review popup also records that it was shown and that its gift was seen.
 */
#include "Runtime/Rate/PizzaRateBonusPopupViews.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/RuntimeReset.h"
#include "engine/ui/CanvasGroup.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"

namespace PizzaGame::Rate {
namespace {

constexpr int BlockAgainAfterFrames = 2;

// Blocks touches on the backdrop again two frame updates from now (not cancellable).
engine::Task<> BlockTouchesSoonAsync(engine::Ref<engine::CanvasGroup> backdrop) {
    // The reference is a by-value parameter kept in the coroutine, so it does not depend on the
    // popup; the check below covers a backdrop destroyed during the wait.
    co_await engine::DelayFrame(BlockAgainAfterFrames);
    if (backdrop) backdrop->blocksRaycasts = true;
}

// The comma expression yields true, which lets a constant's initializer register the reset during
// static initialization.
[[maybe_unused]] const bool resetRegistered = (engine::RuntimeReset::Register([] {
                                                   PizzaReviewRateUsBonusPopupView::IsShowCongratulationsPopup = false;
                                               }),
                                               true);

}  // namespace

bool PizzaReviewRateUsBonusPopupView::IsShowCongratulationsPopup = false;

void PizzaRateBonusPopupView::OnShowStart() {
    RateBonusPopup::OnShowStart();
    _fadeScreen->blocksRaycasts = true;
}

void PizzaRateBonusPopupView::OnHideStart() {
    RateBonusPopup::OnHideStart();
    BlockTouchesSoonAsync(_fadeScreen).Forget();
}

void PizzaRateBonusPopupView::OnHideEnd() {
    RateBonusPopup::OnHideEnd();
    _fadeScreen->blocksRaycasts = false;
}

void PizzaReviewRateUsBonusPopupView::OnShowStart() {
    ReviewRateUsBonusPopup::OnShowStart();
    // Neither hide hook clears this flag; the reset registered above does.
    IsShowCongratulationsPopup = true;
    _fadeScreen->blocksRaycasts = true;
}

void PizzaReviewRateUsBonusPopupView::OnHideStart() {
    ReviewRateUsBonusPopup::OnHideStart();
    // Written when hiding starts, so it is recorded even if the hide never reaches its end.
    MoreAppsRateBonus::RatePrefs::PrefsUserHaveSeenGiftKey(true);
    BlockTouchesSoonAsync(_fadeScreen).Forget();
}

void PizzaReviewRateUsBonusPopupView::OnHideEnd() {
    ReviewRateUsBonusPopup::OnHideEnd();
    _fadeScreen->blocksRaycasts = false;
}

}  // namespace PizzaGame::Rate
