/*
 * Checks the helpers that change single axes of a transform and those that read or copy its
 * children. The first test moves a child under a parent that is itself offset, so world and local
 * coordinates differ and a mix-up shows; its steps build on each other. The second fills a tray
 * with inactive copies, copies them to another parent, then copies the tray's children into the
 * tray itself.
 */
#include "utility-library/Extensions/ExtensionTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"

namespace OstrelCore::Utils::Extensions {
namespace {

TEST(ExtensionTransform, ReplacesOneAxisOfTheWorldOrLocalPlacement) {
    engine::testing::FrameDriver driver;
    auto* parent = engine::GameObject::Create("Board")->transform();
    parent->SetPosition({10, 0, 0});
    auto* piece = engine::GameObject::Create("Piece", parent)->transform();
    piece->SetLocalPosition({1, 2, 3});

    ExtensionTransform::SetPositionX(piece, 0);
    // The parent stands at x = 10, so world x = 0 is local x = -10, while y and z stay as they
    // were.
    EXPECT_EQ(piece->localPosition(), engine::Vector3(-10, 2, 3));
    ExtensionTransform::SetPositionXY(piece, engine::Vector3(5, 6, 99));
    // The 99 is ignored: z keeps its 3.
    EXPECT_EQ(piece->position(), engine::Vector3(5, 6, 3));
    ExtensionTransform::SetLocalPositionZ(piece, -1);
    // World x = 5 under the parent at 10 reads as local -5; only z is replaced.
    EXPECT_EQ(piece->localPosition(), engine::Vector3(-5, 6, -1));

    piece->SetEulerAngles({10, 20, 30});
    ExtensionTransform::SetAngleZ(piece, 90);
    EXPECT_NEAR(piece->eulerAngles().x, 10, 1e-3);
    EXPECT_NEAR(piece->eulerAngles().y, 20, 1e-3);
    EXPECT_NEAR(piece->eulerAngles().z, 90, 1e-3);
}

TEST(ExtensionTransform, LastChildNeedsAChildAndChildrenAreCopiedOnceEvenUnderThemselves) {
    engine::testing::FrameDriver driver;
    engine::Prefab crumb("Crumb", [](engine::GameObject&) {});
    auto* tray = engine::GameObject::Create("Tray")->transform();
    EXPECT_THROW(ExtensionTransform::GetLastChildObject(tray), engine::ArgumentOutOfRangeException);
    for (int i = 0; i < 2; ++i) {
        auto* copy = engine::Instantiate(crumb, tray);
        copy->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
        // The copies are made inactive so that the active state found under the plate below must
        // come from the call's last argument.
        copy->SetActive(false);
    }
    EXPECT_EQ(ExtensionTransform::GetLastChildObject(tray), tray->GetChild(1)->gameObject());

    auto* plate = engine::GameObject::Create("Plate")->transform();
    ExtensionTransform::AddChildrenOf(plate, tray, true);
    ASSERT_EQ(plate->childCount(), 2);
    EXPECT_EQ(plate->GetChild(1)->localPosition(), engine::Vector3(1, 0, 0));
    EXPECT_TRUE(plate->GetChild(0)->gameObject()->activeSelf());

    // Source and target are the same, so each copy lengthens the list being copied. Only the two
    // children present at the start may be copied, giving 2 + 2 = 4; a loop that followed the
    // growing count would not end.
    ExtensionTransform::AddChildrenOf(tray, tray, false);
    EXPECT_EQ(tray->childCount(), 4);
}

}  // namespace
}  // namespace OstrelCore::Utils::Extensions
