/*
 * Checks how components and objects are found by type and name, and when a remembered answer stops
 * being valid. Lookups go through base classes and interfaces, follow the hierarchy depth first
 * and leave out inactive branches by default. A global structure version ties this together:
 * callers may reuse an answer until that number changes. The last test therefore covers both
 * directions, changes that must move the version and ordinary work that must not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

// An interface that is not the first base, so a cast to it moves the pointer.
struct Tagged {
    virtual ~Tagged() = default;
    virtual const char* Label() const = 0;
};
// Has no Tagged base, so an interface lookup has something to reject.
struct Plain : MonoBehaviour {};
struct Labelled : MonoBehaviour, Tagged {
    const char* Label() const override { return "labelled"; }
};
// Inherits the interface through Labelled, so a lookup for Labelled matches this type as well.
struct MoreLabelled : Labelled {
    const char* Label() const override { return "more"; }
};

class Lookups : public ::testing::Test {
protected:
    FrameDriver driver;
};

TEST_F(Lookups, CastsToBasesAndInterfacesGiveTheSameObjectsEveryTime) {
    GameObject* go = GameObject::Create("go");
    auto* plain = go->AddComponent<Plain>();
    auto* labelled = go->AddComponent<Labelled>();
    auto* more = go->AddComponent<MoreLabelled>();
    // Twice: the second pass answers from what the first one learnt.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(go->GetComponent<Plain>(), plain);
        // Two components match this type, and the one added first is returned.
        EXPECT_EQ(go->GetComponent<Labelled>(), labelled);
        EXPECT_EQ(go->GetComponent<MoreLabelled>(), more);
        auto tagged = go->GetComponents<Tagged>();
        ASSERT_EQ(tagged.size(), 2u);
        EXPECT_STREQ(tagged[0]->Label(), "labelled");
        EXPECT_STREQ(tagged[1]->Label(), "more");
        // The cast shifts the address to the Tagged part of the object. A lookup that handed back
        // the unshifted component pointer would fail here and call Label() through the wrong
        // table.
        EXPECT_EQ(tagged[0], static_cast<Tagged*>(labelled));
        EXPECT_EQ(go->GetComponents<Behaviour>().size(), 3u);
        EXPECT_EQ(go->GetComponents<Component>().size(), 4u);  // with the Transform
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    }
}

TEST_F(Lookups, WalksSkipInactiveBranchesUnlessAskedAndKeepDepthFirstOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* off = GameObject::Create("off", root->transform());
    GameObject* under = GameObject::Create("under", off->transform());
    GameObject* on = GameObject::Create("on", root->transform());
    // Components get their object's name so that results can be compared as plain lists. They are
    // added while everything is active; "off" is switched off afterwards.
    for (GameObject* go : {root, off, under, on}) go->AddComponent<Labelled>()->name = go->name;
    // "under" keeps its own active flag but counts as inactive through its parent, which is why
    // the searches below skip it too.
    off->SetActive(false);

    auto names = [](const std::vector<Labelled*>& found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->name);
        return out;
    };
    EXPECT_EQ(names(root->GetComponentsInChildren<Labelled>()), (std::vector<std::string>{"root", "on"}));
    EXPECT_EQ(names(root->GetComponentsInChildren<Labelled>(true)),
              (std::vector<std::string>{"root", "off", "under", "on"}));
    EXPECT_EQ(names(Object::FindObjectsOfType<Labelled>()), (std::vector<std::string>{"root", "on"}));
    EXPECT_EQ(names(Object::FindObjectsOfType<Labelled>(true)),
              (std::vector<std::string>{"root", "off", "under", "on"}));
    // Started below an inactive parent: nothing unless inactive ones are asked for.
    EXPECT_TRUE(under->GetComponentsInChildren<Labelled>().empty());
    EXPECT_EQ(under->GetComponentInChildren<Labelled>(true)->name, "under");
    EXPECT_EQ(GameObject::Find("under"), nullptr);
    EXPECT_EQ(GameObject::Find("on"), on);
}

// Callers keep lookup answers while the structure version stands still, so every
// change that can alter an answer must move it.
TEST_F(Lookups, EveryChangeThatCanAlterALookupMovesTheStructureVersion) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* child = GameObject::Create("child", a->transform());
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The entries run in this order and rely on each other: the component removed later is the one
    // added here, activation needs the deactivation before it, and the child is destroyed only
    // after its last use. Destroy merely schedules the removal, so that entry steps a frame before
    // the version is read.
    const std::vector<Change> changes = {
        {"create", [] { GameObject::Create("new"); }},
        {"add a component", [&] { b->AddComponent<Plain>(); }},
        {"deactivate", [&] { child->SetActive(false); }},
        {"activate", [&] { child->SetActive(true); }},
        {"re-parent", [&] { child->transform()->SetParent(b->transform()); }},
        {"reorder", [&] { b->transform()->SetAsFirstSibling(); }},
        {"remove a component", [&] { Object::DestroyImmediate(b->GetComponent<Plain>()); }},
        {"destroy at the frame's end", [&] {
             Object::Destroy(child);
             driver.Step();
         }},
        {"keep across loads", [&] { Object::DontDestroyOnLoad(a); }},
    };
    for (const Change& change : changes) {
        const auto before = SceneManager::structureVersion();
        change.make();
        // Only a difference is required, so a single change may move the version by more than one.
        EXPECT_NE(SceneManager::structureVersion(), before) << change.what;
    }
    // Setting a state that already holds, moving an object and running a frame must leave the
    // version alone; otherwise remembered answers would be thrown away every frame.
    const auto still = SceneManager::structureVersion();
    a->SetActive(true);  // already active
    b->transform()->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    driver.Step();
    EXPECT_EQ(SceneManager::structureVersion(), still) << "nothing a lookup sees changed";
}

}  // namespace
}  // namespace engine::testing
