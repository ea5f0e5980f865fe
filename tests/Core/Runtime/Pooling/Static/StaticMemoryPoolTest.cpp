/*
 * Tests the pool that needs no factory or settings: it makes items on demand and takes its spawn
 * and despawn behaviour as optional callbacks. A small journal fixture records those callbacks,
 * including the active count seen during a despawn, to show when bookkeeping happens relative to
 * them. Sizing works on resting items without invoking either callback, whereas the active count
 * is a plain number that can be reset.
 */
#include "Core/Runtime/Pooling/Static/StaticMemoryPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Core::Pooling::Static {
namespace {

struct Note {
    std::string text;
};

// A pool whose callbacks write into a journal, with one spawn parameter.
struct JournalPool {
    // Both callbacks capture this fixture's address, so it must stay where it was built and not be
    // copied or moved.
    std::vector<std::string> journal;
    StaticMemoryPool<std::string, Note> pool{
        [this](std::string text, const std::shared_ptr<Note>& note) {
            // Stored on the item because the despawn callback receives the note alone and reads
            // the text back from it.
            note->text = text;
            journal.push_back("spawned " + text);
        },
        [this](const std::shared_ptr<Note>& note) {
            journal.push_back("despawned " + note->text + " with " + std::to_string(pool.NumActive()) + " active");
        }};
};

TEST(StaticMemoryPool, CreatesOnDemandAndReusesTheMostRecentlyReturnedItem) {
    JournalPool f;
    auto a = f.pool.Spawn("a");
    auto b = f.pool.Spawn("b");
    EXPECT_NE(a, b);
    EXPECT_EQ(f.pool.NumActive(), 2);
    EXPECT_EQ(f.pool.NumInactive(), 0);

    f.pool.Despawn(a);
    f.pool.Despawn(b);
    // The despawn callback runs before the item is counted back.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"spawned a", "spawned b", "despawned a with 2 active",
                                                    "despawned b with 1 active"}));
    // The note returned last is handed out first, so "b" comes back and the total stays at 2.
    EXPECT_EQ(f.pool.Spawn("c"), b);
    EXPECT_EQ(f.pool.NumTotal(), 2);
}

TEST(StaticMemoryPool, ResizeDropsOrMakesInactiveItemsWithoutCallbacksAndClearActiveCountForgetsTheRest) {
    JournalPool f;
    auto a = f.pool.Spawn("a");
    f.pool.ExpandBy(3);
    f.journal.clear();
    // The target counts resting items alone: three are dropped, and the one in use stays counted
    // as active.
    f.pool.Resize(0);
    EXPECT_TRUE(f.journal.empty());
    EXPECT_EQ(f.pool.NumInactive(), 0);
    EXPECT_EQ(f.pool.NumActive(), 1);

    f.pool.Resize(2);
    // The first note was never returned; the pool just stops counting it, while the two resting
    // items stay.
    f.pool.ClearActiveCount();
    EXPECT_EQ(f.pool.NumActive(), 0);
    EXPECT_EQ(f.pool.NumInactive(), 2);

    // 2 - 3 would leave -1, which is refused before any item is dropped.
    EXPECT_THROW(f.pool.ShrinkBy(3), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(f.pool.NumInactive(), 2);
}

TEST(StaticMemoryPool, RefusesAnEmptyReferenceAndTheUntypedFormAnObjectOfAnotherType) {
    // Without callbacks the pool still works; spawning and returning then change nothing but the
    // counts.
    StaticMemoryPool<Note> pool;
    auto note = pool.Spawn();
    EXPECT_THROW(pool.Despawn(std::shared_ptr<Note>()), engine::ArgumentNullException);
    IMemoryPool<>& untyped = pool;
    EXPECT_THROW(untyped.Despawn(PoolObject(std::make_shared<int>(3))), engine::InvalidCastException);
    EXPECT_EQ(pool.NumActive(), 1);
    untyped.Despawn(PoolObject(note));
    EXPECT_EQ(pool.NumInactive(), 1);
    EXPECT_EQ(untyped.ItemType(), std::type_index(typeid(Note)));
}

}  // namespace
}  // namespace Core::Pooling::Static
