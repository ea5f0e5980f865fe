/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and move a single
 * playhead over it. The tests build a timeline, step frames of 1/60 s so that boundaries fall on
 * whole frames, and compare positions and a log whose entries carry the frame number. They cover
 * how elements are placed, in which order they start, and what completing, killing, jumping and
 * looping do to the contents. They also pin the rules of ownership: a nested tween obeys its
 * sequence and no longer its own controls, and a sequence that has played or is nested takes no
 * new elements.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace engine::testing {
namespace {

using Sequences = TweenFixture;

TEST_F(Sequences, AppendJoinIntervalAndCallbacksLandOnFrameBoundaries) {
    // The move and the scale share 0 to 0.5 s, the interval lasts until 0.75, the callback sits
    // there, and the second move fills the rest up to 1 s. The callback inserted at 0 is added
    // last but still fires in the first frame.
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
                     .Join(DOScale(transform, 2.0f, 0.5f).SetEase(Ease::Linear))
                     .AppendInterval(0.25f)
                     .AppendCallback(log.Note("afterInterval"))
                     .Append(DOMoveY(transform, 1.0f, 0.25f).SetEase(Ease::Linear))
                     .InsertCallback(0.0f, log.Note("atZero"))
                     .OnComplete(log.Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    driver.Step();
    EXPECT_EQ(log.entries, std::vector<std::string>{"atZero@1"});
    driver.Step(14);
    EXPECT_NEAR(transform->position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(transform->localScale().x, 1.5f, 1e-5f);
    driver.Step(15);
    EXPECT_EQ(transform->position().x, 1.0f);
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    // Stops at frame 44, one short of the 0.75 s boundary where the second move begins.
    driver.Step(14);
    EXPECT_EQ(transform->position().y, 0.0f) << "the interval holds everything";
    driver.Step();
    EXPECT_EQ(log.entries.back(), "afterInterval@45");
    driver.Step(15);
    EXPECT_EQ(transform->position(), Vector3(1, 1, 0));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"atZero@1", "afterInterval@45", "complete@60"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(SequenceTiming, TimeLeftAtABoundaryCarriesIntoTheNextElementWhichStartsFromThere) {
    // Steps of 0.2 s do not divide 0.5 s, so a frame has to cross the boundary; the fixture's
    // shorter frames would land exactly on it.
    FrameDriver driver(0.2f);
    Transform* t = GameObject::Create("Box")->transform();
    DOTween::Sequence()
        .Append(DOMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(DOMoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear));
    driver.Step(3);  // 0.6 s: the first is done, the second 0.1 s in, from x = 1
    // 0.1 of 0.5 s is a fifth of the way from 1 to 3. Had the second move taken its start value
    // when it was made, at x = 0, the result would be 0.6.
    EXPECT_NEAR(t->position().x, 1.4f, 1e-5f);
    driver.Step(2);
    EXPECT_EQ(t->position().x, 3.0f);
}

TEST_F(Sequences, TheSequenceEaseShapesItsWholeTimelineWhileNestedTweensKeepTheirOwn) {
    struct Case {
        Ease sequenceEase;
        float xAtFrame30;
    };
    // Two linear halves, x 0 -> 1 -> 2, over 1 s. InQuad at half time puts the playhead at 0.25 s.
    for (Case c : {Case{Ease::Unset, 1.0f}, Case{Ease::InQuad, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.sequenceEase));
        transform->SetPosition(Vector3::zero);
        Sequence s = DOTween::Sequence()
                         .Append(DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
                         .Append(DOMoveX(transform, 2.0f, 0.5f).SetEase(Ease::Linear));
        // The Unset case leaves the sequence's own ease alone and shows that it is linear, with
        // the first half just finished at frame 30.
        if (c.sequenceEase != Ease::Unset) s.SetEase(c.sequenceEase);
        driver.Step(30);
        EXPECT_NEAR(transform->position().x, c.xAtFrame30, 1e-4f);
        // Only half of the sequence has played; left alive, it would go on moving the same
        // transform in the next round.
        s.Kill();
    }
    // A nested tween with the default ease inside a (linear) sequence.
    transform->SetPosition(Vector3::zero);
    DOTween::Sequence().Append(DOMoveX(transform, 1.0f, 0.5f));
    driver.Step(15);
    // The nested tween uses OutQuad, which is at 0.75 by half time; the sequence adds no ease of
    // its own.
    EXPECT_NEAR(transform->position().x, 0.75f, 1e-5f);
}

TEST_F(Sequences, PrependAndInsertPlaceElementsOnTheTimeline) {
    // Each prepend pushes back everything placed so far. A starts at 0 and B at 0.25; C moves them
    // to 0.25 and 0.5; the interval then moves C to 0.25, A to 0.5 and B to 0.75. Join lines up
    // with the element placed last, which is the interval at 0 and not C.
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(transform, 1.0f, 0.5f).OnStart(log.Note("A")))
                     .Insert(0.25f, DOMoveY(transform, 1.0f, 0.25f).OnStart(log.Note("B")))
                     .Prepend(DOMoveZ(transform, 1.0f, 0.25f).OnStart(log.Note("C")))
                     .PrependInterval(0.25f)
                     .Join(DOScale(transform, 2.0f, 0.25f).OnStart(log.Note("D")));
    // C [0.25, 0.5), D joins the interval's start [0, 0.25), A [0.5, 1.0), B [0.75, 1.0).
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    driver.Step(60);
    // A start at 0.25 s shows in frame 15, the frame in which the playhead arrives there.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"D@1", "C@15", "A@30", "B@45"}));
    EXPECT_EQ(transform->position(), Vector3(1, 1, 1));

    // A join after an interval starts with the interval.
    log.entries.clear();
    // The frame count carries on from the first part, so the expected frame is counted from here.
    const int before = Time::frameCount;
    DOTween::Sequence()
        .Append(DOScale(transform, 1.0f, 0.5f))
        .AppendInterval(0.25f)
        .Join(DOScale(transform, 1.0f, 0.25f).OnStart(log.Note("joined")));
    driver.Step(45);
    EXPECT_EQ(log.entries, std::vector<std::string>{"joined@" + std::to_string(before + 30)});

    // Elements play in timeline order even when one move passes them all.
    transform->SetPosition(Vector3::zero);
    // The prepended move to 3 comes first on the timeline although it was made second. Complete
    // passes both at once, and running them in the order they were made would leave x at 3.
    DOTween::Sequence().Append(DOMoveX(transform, 1.0f, 0.5f)).Prepend(DOMoveX(transform, 3.0f, 0.5f)).Complete();
    EXPECT_EQ(transform->position().x, 1.0f);
}

TEST_F(Sequences, KillingTheSequenceStopsWhatItHoldsWhereItStands) {
    Tweener inner = DOMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear).OnKill(log.Note("innerKill"));
    Sequence s = DOTween::Sequence().Append(inner).OnKill(log.Note("kill")).OnComplete(log.Note("complete"));
    driver.Step(30);
    s.Kill();
    EXPECT_NEAR(transform->position().x, 0.5f, 1e-5f);
    // Goes on to frame 70, past the natural end at frame 60, so a tween that had survived would
    // show.
    driver.Step(40);
    EXPECT_NEAR(transform->position().x, 0.5f, 1e-5f);
    // The contents are killed before the sequence reports its own end, and a plain Kill does not
    // count as completing.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"innerKill@30", "kill@30"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, CompleteRunsInnerCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {false, true}) {
        SCOPED_TRACE(withCallbacks);
        log.entries.clear();
        Sequence s = DOTween::Sequence()
                         .Append(DOMoveX(transform, 1.0f, 0.5f).OnComplete(log.Note("innerComplete")))
                         .AppendCallback(log.Note("callback"))
                         .Append(DOMoveY(transform, 1.0f, 0.5f))
                         .OnComplete(log.Note("complete"));
        // Stops well before the first inner tween ends, so none of the logged callbacks has run by
        // itself yet.
        driver.Step(3);
        s.Complete(withCallbacks);
        EXPECT_TRUE(transform->position().Equals(Vector3(1, 1, 0)));
        // The sequence's own OnComplete runs in both cases; the flag decides only about the
        // callbacks inside.
        EXPECT_EQ(log.Count("complete"), 1);
        EXPECT_EQ(log.Count("callback"), withCallbacks ? 1 : 0);
        EXPECT_EQ(log.Count("innerComplete"), withCallbacks ? 1 : 0);
        EXPECT_FALSE(s.IsActive());
        // Both rounds must start from the same place, or the second would find its end position
        // already reached.
        transform->SetPosition(Vector3::zero);
    }
}

TEST_F(Sequences, AnOvershootingSequenceEaseHoldsThePlayheadAtTheEnds) {
    float highest = 0;
    DOTween::Sequence()
        .Append(DOMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetEase(Ease::OutBack)
        .OnUpdate([&] { highest = std::max(highest, transform->position().x); });
    driver.Step(60);
    // OutBack rises above 1 on its way, but the playhead stops at the end of the timeline, so x is
    // never more than 1.
    EXPECT_EQ(highest, 1.0f);
}

TEST_F(Sequences, GotoJumpsWithoutRunningTheCallbacksInside) {
    Sequence s = DOTween::Sequence()
                     .AppendCallback(log.Note("start"))
                     .Append(DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback(log.Note("middle"))
                     .Append(DOMoveX(transform, 2.0f, 0.5f).SetEase(Ease::Linear))
                     .OnUpdate(log.Note("update"));
    s.Goto(0.75f);
    // 0.75 s is half way through the second move. Getting 1.5 also shows that the jump finished
    // the first move, because the second starts from x = 1.
    EXPECT_NEAR(transform->position().x, 1.5f, 1e-5f);
    // Goto works at once, before any frame has run, and calls OnUpdate once. The two callbacks it
    // passed are skipped.
    EXPECT_EQ(log.entries, std::vector<std::string>{"update@0"});
    // Without a further argument Goto leaves the sequence paused at the new place.
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(Sequences, ANestedTweenIgnoresItsOwnControls) {
    Tweener inner = DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear);
    Sequence s = DOTween::Sequence().Append(inner);
    driver.Step(5);
    // Neither call has an effect beyond a warning; the sequence alone decides when its contents
    // stop.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "nested in a sequence"));
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(inner.IsPlaying());
    EXPECT_EQ(DOTween::Kill(transform), 0) << "operations by target reach only tweens that are not nested";
    // Awaiting it with a token: the cancellation ends the wait but leaves the tween to its sequence.
    CancellationTokenSource source;
    Task<> waiting = inner.AwaitForComplete(source.Token());
    source.Cancel();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(inner.IsActive());
    s.Pause();
    EXPECT_FALSE(inner.IsPlaying()) << "a nested tween plays while its sequence does";
    s.Play();
    // 5 + 25 frames make up the full 0.5 s, as no frame passed while the sequence was paused.
    driver.Step(25);
    EXPECT_EQ(transform->position().x, 1.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, ItRefusesTweensThatCannotJoinItAndChangesOnceItHasPlayedOrIsNested) {
    Tweener playing = DOMoveX(transform, 1.0f, 1.0f);
    driver.Step();
    Tweener fresh = DOMoveY(transform, 1.0f, 0.5f);
    // Takes the fresh tween first, so that the attempt to add it to a second sequence further down
    // is refused.
    Sequence other = DOTween::Sequence().Append(fresh);
    Sequence s = DOTween::Sequence();
    // A refused element leaves the sequence unchanged and the chain goes on, so all four attempts
    // run.
    s.Append(playing)  // has played already
        .Append(s)     // itself
        .Append(Tween{})
        .Append(fresh);  // already in a sequence
    EXPECT_EQ(s.Duration(), 0.0f);
    Sequence inner = DOTween::Sequence();
    DOTween::Sequence().Append(inner);
    inner.AppendInterval(1.0f);  // nested: its place in the outer one is fixed
    EXPECT_EQ(inner.Duration(), 0.0f);
    driver.Step();
    other.AppendInterval(1.0f);  // has played
    // Still only the length of the tween it took before it played.
    EXPECT_FLOAT_EQ(other.Duration(), 0.5f);
    // One warning for each refusal: four from the chain and one for each of the two intervals.
    EXPECT_EQ(driver.logs().Count(LogType::Warning), 6);
}

// A callback runs when the playhead arrives at it, whichever way it goes.
TEST_F(Sequences, YoyoLoopsPlayTheTimelineBackwardsAndRestartLoopsRewindIt) {
    // Expected results for two loops of 0.5 s: x in the middle and at the end of the second loop,
    // then how often each callback ran.
    struct Case {
        LoopType type;
        float atFrame45, atEnd;
        int zeroCallbacks, endCallbacks, innerCompletions;
    };
    // Yoyo reaches the end once, at the turn, and the start twice; playing backwards does not
    // complete the inner tween again. Restart meets both ends in each loop. Incremental gives the
    // same figures as Restart, since the contents do not add up from loop to loop; otherwise x
    // would end at 2.
    for (Case c : {Case{LoopType::Yoyo, 0.5f, 0.0f, 2, 1, 1}, Case{LoopType::Restart, 0.5f, 1.0f, 2, 2, 2},
                   Case{LoopType::Incremental, 0.5f, 1.0f, 2, 2, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        log.entries.clear();
        transform->SetPosition(Vector3::zero);
        Sequence s = DOTween::Sequence()
                         .InsertCallback(0.0f, log.Note("zero"))
                         .Append(DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(log.Note("inner")))
                         .AppendCallback(log.Note("end"))
                         .SetLoops(2, c.type);
        driver.Step(45);
        EXPECT_NEAR(transform->position().x, c.atFrame45, 1e-5f);
        driver.Step(15);
        EXPECT_EQ(transform->position().x, c.atEnd);
        EXPECT_EQ(log.Count("zero"), c.zeroCallbacks);
        EXPECT_EQ(log.Count("end"), c.endCallbacks);
        EXPECT_EQ(log.Count("inner"), c.innerCompletions);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(Sequences, ANestedTweenOfADestroyedObjectIsKilledAndTheRestPlaysOn) {
    Transform* doomed = GameObject::Create("Doomed")->transform();
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(doomed, 5.0f, 0.5f).OnKill(log.Note("doomedKilled")))
                     .Join(DOMoveX(transform, 1.0f, 0.5f))
                     .OnComplete(log.Note("complete"));
    driver.Step(5);
    // Only the object of the first move goes; the joined move has a target of its own.
    Object::Destroy(doomed->gameObject());
    driver.Step(30);
    EXPECT_EQ(transform->position().x, 1.0f);
    // The kill shows in the second update after the Destroy call, and the end stays at frame 30 as
    // if nothing had happened.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"doomedKilled@7", "complete@30"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, AnEmptySequenceAndOneOfCallbacksAtZeroCompleteInTheFirstUpdate) {
    Sequence empty = DOTween::Sequence().OnComplete(log.Note("empty"));
    DOTween::Sequence()
        .AppendCallback(log.Note("first"))
        .AppendCallback(log.Note("second"))
        .OnComplete(log.Note("complete"));
    driver.Step();
    // The empty sequence was made first and so ends first. In the other one, callbacks at the same
    // time run in the order they were added, before OnComplete.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"empty@1", "first@1", "second@1", "complete@1"}));
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(Sequences, AnEndlessTweenPlaysOnceInASequenceWhereverItIsPut) {
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(transform, 1.0f, 0.5f).SetLoops(-1))
                     .Prepend(DOMoveY(transform, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo))
                     .OnComplete(log.Note("complete"));
    // Each endless tween is cut to one loop of 0.5 s with a warning, whether appended or
    // prepended. Left endless, it would give the timeline no end and nothing could follow it.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_EQ(driver.logs().Count(LogType::Warning), 2);
    driver.Step(60);
    EXPECT_EQ(log.entries, std::vector<std::string>{"complete@60"});
}

TEST_F(Sequences, NestedSequencesAndLoopsOfNestedTweensKeepTheirTiming) {
    Sequence inner = DOTween::Sequence()
                         .Append(DOMoveX(transform, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo))
                         .AppendCallback(log.Note("innerEnd"));
    Sequence outer = DOTween::Sequence().AppendInterval(0.25f).Append(inner).Append(DOMoveY(transform, 1.0f, 0.25f));
    // 0.25 s of interval, then the inner sequence with two loops of 0.25 s, then the last move of
    // 0.25 s.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    driver.Step(30);
    // Frame 30 is 0.25 s into the inner sequence, the point where the yoyo turns.
    EXPECT_NEAR(transform->position().x, 1.0f, 1e-5f);
    driver.Step(15);
    EXPECT_EQ(log.entries, std::vector<std::string>{"innerEnd@45"});
    // The second loop has brought x back, and the inner callback fires in the same frame because
    // it sits at the very end of the inner timeline.
    EXPECT_EQ(transform->position().x, 0.0f);
    driver.Step(15);
    EXPECT_EQ(transform->position().y, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
}  // namespace engine::testing
