/*
 * Builds small figures from a one-slot recipe and checks when a build finishes, what it reads and
 * who shares the result. MakeAvatar gives each test a figure whose recipe names the fixture's race
 * and trunk, and whose two events write letters into one shared string. Build only marks the
 * figure as due: the tests call Tick twice before they look at the mesh, and change recipes in
 * between to see which state counts.
 */
#include "engine/avatar/Avatar.h"

#include "engine/object/Scenes.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AvatarTest : public EngineTest {
protected:
    // Each figure gets its own shape and overlay list, so a test can alter one without touching
    // its twins, while race and trunk are common to all.
    Avatar& MakeAvatar() {
        Avatar& avatar = GameObject::Create("Figure").AddComponent<Avatar>();
        avatar.Recipe() = {race, std::make_shared<BodyShape>(), {{trunk, std::make_shared<OverlayList>()}}};
        avatar.Created.Add(nullptr, [this] { events += 'C'; });
        avatar.Updated.Add(nullptr, [this] { events += 'U'; });
        return avatar;
    }

    // Follows renderer and mesh without a check, so call it only once the figure's build has
    // finished.
    static const Mesh& MeshOf(const Avatar& avatar) { return *avatar.GetRenderer()->GetMesh(); }

    // The Waist morph grows x by 1, which at a trait value of 1 doubles the width. That is where
    // the factor 2 in the tests comes from.
    AvatarRace& race = Load<AvatarRace>(R"(return AvatarRace {
        skeleton = object "Root" { object "Hips" { position = { 0, 1, 0 } } }, bones = { "Root", "Hips" },
        blends = { { from = 0, to = 1, share = 0.25 } },
        morphs = { { trait = "Waist", reach = { 99, 99, 99 }, grow = { 1, 0, 0 } } } })");
    SlotAsset& trunk = Load<SlotAsset>(R"(return SlotAsset { painted = { { kind = "Box", vary = 0, bone = 2 } } })");
    std::string events;
};

TEST_F(AvatarTest, BuildsFinishLaterEvenWhileInactiveOrPausedAndKeepWhatHangsOnTheBones) {
    Avatar& avatar = MakeAvatar();
    avatar.Build();
    avatar.Build();
    // The sword is hung on a bone before the first tick, so the skeleton must exist as soon as
    // Build returns, and the later builds must keep that same bone object.
    const Ref<GameObject> sword = GameObject::Create("Sword", avatar.Owner().FindDescendant("Hips"));
    avatar.Owner().SetActive(false);
    Time::SetScale(0.0f);
    Tick();
    EXPECT_TRUE(avatar.IsDirty());
    Tick();
    EXPECT_FALSE(avatar.IsDirty());

    avatar.Build();
    MakeAvatar().Build();
    // Both objects are called "Figure", but the first is inactive and still used below. The one to
    // go here is the second, before its build is done, so it adds no letter.
    DestroyNow(Scenes::FindObject("Figure"));
    Tick(3);
    // Two Build calls in a row gave one C, and the later rebuild of the same figure gave U.
    EXPECT_EQ(events, "CU");
    EXPECT_EQ(sword->Parent(), avatar.GetRenderer()->Bones()[1]);
}

TEST_F(AvatarTest, AFigureIsBuiltAsItsRecipeIsWhenDueThoughItsTrianglesWereBegunBefore) {
    Avatar &plain = MakeAvatar(), &stout = MakeAvatar();
    plain.Build();
    stout.Build();
    // After one tick the builds are under way but not finished, so the change of shape that
    // follows falls in the middle.
    Tick();
    (*stout.Recipe().shape)[BodyShape::Trait::Waist] = 1.0f;
    Tick();
    ASSERT_FALSE(plain.IsDirty() || stout.IsDirty());
    EXPECT_NEAR(MeshOf(stout).LocalBounds().Size().x, 2.0f * MeshOf(plain).LocalBounds().Size().x, 0.01f);
}

TEST_F(AvatarTest, OverlaysAndShapeAreReadAtTheBuildAndEqualFiguresShareAMesh) {
    Avatar &plain = MakeAvatar(), &twin = MakeAvatar(), &stout = MakeAvatar();
    for (Avatar* avatar : {&plain, &twin, &stout}) avatar->Build();
    const Color red{1.0f, 0.0f, 0.0f};
    stout.Recipe().slots[0].overlays->push_back({Load<OverlayAsset>("return OverlayAsset { paint = '#ffffff' }"), red});
    (*stout.Recipe().shape)[BodyShape::Trait::Waist] = 1.0f;
    Tick(2);

    EXPECT_EQ(&MeshOf(plain), &MeshOf(twin));
    EXPECT_NEAR(MeshOf(stout).LocalBounds().Size().x, 2.0f * MeshOf(plain).LocalBounds().Size().x, 0.01f);
    // The overlay's paint is white, so the red given beside it comes out unchanged.
    EXPECT_EQ(MeshOf(stout).Geometry().vertices[0].color, red);
    EXPECT_EQ(MeshOf(stout).Geometry().vertices[0].skin.weights[1], 0.25f);

    // A figure that was taken away and comes back wears the mesh that it had; a new scene lets it go.
    const Ref<const Mesh> mesh = MeshOf(stout);
    // Copied before the figure is destroyed, since the reference that Recipe returns would go with
    // it.
    const FigureRecipe recipe = stout.Recipe();
    Destroy(stout.Owner());
    Tick(2);
    Avatar& back = MakeAvatar();
    back.Recipe() = recipe;
    back.Build();
    Tick(2);
    EXPECT_EQ(&MeshOf(back), mesh.Get());
    Destroy(back.Owner());
    Assets::AddSource("scenes/next", R"(return scene "Next" {})");
    Scenes::Load("Next");
    Tick(2);
    // The reference does not keep the mesh alive: it turns false once the mesh is gone.
    EXPECT_FALSE(mesh);
}

}
