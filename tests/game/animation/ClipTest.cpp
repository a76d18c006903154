/*
 * Plays animation clips on a freshly spawned skeleton in steps of 1/120 s and fails when a
 * measured distance or angle passes its limit. A test picks paths with Clips and hands Play a
 * callback, which reads joints by name after each tick and keeps the worst or the nearest value.
 * Play replaces the shared figure when it starts and leaves it in its last pose when it returns,
 * so a joint fetched during one call must not be kept for the next. The bone flip test plays
 * nothing and compares neighbouring keyframes of the clip itself.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr float STEP = 1.0f / 120.0f;

/// Plays the game's own clips on a bare skeleton, and measures what the eye would catch.
class ClipTest : public EngineTest {
protected:
    /// The clips whose path holds one of the texts.
    static std::vector<std::string> Clips(std::initializer_list<std::string_view> texts) {
        std::vector<std::string> paths = Assets::List("clips");
        // The texts are plain substrings of the whole path: "/hit_" finds names that begin with
        // hit_ in any set, and "/" keeps everything.
        std::erase_if(paths, [&](const std::string& path) {
            return std::ranges::none_of(texts, [&](std::string_view text) { return path.find(text) != path.npos; });
        });
        // With no paths the callers' loops would run zero times and their tests would pass without
        // measuring anything.
        EXPECT_FALSE(paths.empty());
        return paths;
    }

    /// Calls back after every step of the clip, with the seconds played.
    void Play(const std::string& path, const std::function<void(float)>& inspect) {
        // "clips/" is six characters long, so "clips/horse/walk", with its last slash at 11, gives
        // the five characters "horse".
        const std::string set = path.substr(6, path.rfind('/') - 6);
        // Each text closes the quote and bracket that the script below opens, giving
        // require('lib/skeletons/quadruped').horse:objects() or
        // require('lib/skeletons/humanoid'):objects().
        const std::string skeleton = set == "horse" || set == "wolf" ? "quadruped')." + set : "humanoid')";
        // A new figure for each clip keeps the pose and animator state of the clip before out of
        // the measurements.
        DestroyNow(m_figure);
        m_figure = Spawn(fmt::format(R"(local A = require "lib/animator"
          return object "Figure" {{ require('lib/skeletons/{}:objects(), Animator {{ controller = AnimatorController {{
            layers = {{ A.layer "Base" {{ A.state "Only" {{ "{}" }} }} }} }} }} }})",
                                     skeleton, path));
        const float length = Assets::Load<AnimationClip>(path)->Length();
        // Runs about one step past the end, so that the final pose is inspected too and is the one
        // left on the figure: a clip of 1 s is played to about 1.008 s.
        for (float time = STEP; time < length + 2 * STEP; time += STEP) {
            Tick(1, STEP);
            inspect(time);
        }
    }

    GameObject& Figure() { return *m_figure; }
    GameObject& Joint(std::string_view name) { return *Ref(m_figure->FindDescendant(name)); }

    // Gives INFINITE when the clip has no such event, which callers rely on to fail instead of
    // measuring at a made-up moment.
    static float TimeOf(const std::string& path, Name event) {
        const auto events = Assets::Load<AnimationClip>(path)->Events();
        const auto found = std::ranges::find(events, event, &AnimationClip::Event::name);
        return found == events.end() ? INFINITE : found->time;
    }

    /// The furthest that the joint moves over the ground while it is no higher than `height`.
    float Slide(const std::string& path, std::string_view joint, float height) {
        // Where the joint came down in the current contact, or empty while it is in the air.
        std::optional<Vec3> planted;
        float slide = 0.0f;
        Play(path, [&](float) {
            const Vec3 position = Joint(joint).Position();
            // The extra 2 mm keeps small jitter at the limit from ending a contact. Lifting higher
            // forgets the spot, so the travel of a swinging foot is not counted.
            if (position.y > height + 0.002f) return planted.reset();
            if (!planted) planted = position;
            // Measured from the touchdown and not from the step before, so a slow drift adds up:
            // down at z 1.00 and later at 1.03 is a slide of 0.03. The result is the worst of the
            // clip's contacts, and 0 if the joint never comes down.
            slide = std::max(slide, Length(Flat(position - *planted)));
        });
        return slide;
    }

private:
    // Empty until the first Play, then the figure of the latest one.
    Ref<GameObject> m_figure;
};

}

TEST_F(ClipTest, FeetOnTheGroundDoNotSlide) {
    for (const std::string& path :
         Clips({"explore/walk", "explore/run", "sword/walk_", "sword/run_", "bow/run_", "attack", "/hit_"}))
        for (const char* ball : {"LeftToes", "RightToes"})
            EXPECT_LT(Slide(path, ball, 0.02f), 0.04f) << path << ' ' << ball;
    // A horse's foot joint counts as down within 0.14 of the ground and a wolf's within 0.05. One
    // front and one hind foot, from opposite sides, stand for the four.
    for (const std::string& path :
         Clips({"horse/walk", "horse/trot", "horse/gallop", "horse/turn", "wolf/trot", "wolf/run"}))
        for (const char* foot : {"LeftFrontFoot", "RightHindFoot"})
            EXPECT_LT(Slide(path, foot, path.find("horse") != path.npos ? 0.14f : 0.05f), 0.06f) << path << ' ' << foot;
}

TEST_F(ClipTest, NoBoneFlipsBetweenTwoFrames) {
    for (const std::string& path : Clips({"/"})) {
        const AnimationClip& clip = *Assets::Load<AnimationClip>(path);
        float worst = 0.0f, worstTime = 0.0f;
        std::string worstBone;
        // Time here is a fraction of the clip, not seconds, which is why the failure message
        // multiplies it by the length.
        for (float time = 0.0f; time < 1.0f; time += 0.01f) {
            const AnimationClip::Frames frames = clip.FramesAt(time);
            for (int i = 0; i < clip.RotationCount(); ++i) {
                // The angle between two unit quaternions is twice the arc cosine of their dot
                // product: 0.966 is about 30 degrees, 0.5 is 120. The clamp keeps rounding above 1
                // out of acos, and turns a negative product into 0, so neighbouring keys of
                // opposite sign count as a flip of 180 degrees.
                const float angle = 2.0f * RAD_TO_DEG * std::acos(Clamp01(glm::dot(frames.before[i], frames.after[i])));
                if (angle > worst) worst = angle, worstTime = time, worstBone = clip.Channels()[i].path;
            }
        }
        EXPECT_LT(worst, 100.0f) << path << " at " << worstTime * clip.Length()
                                 << " s: " << worstBone.substr(worstBone.rfind('/') + 1);
    }
}

TEST_F(ClipTest, EverySwingPassesThroughAManAndAWolfInReach) {
    // Upright capsules: a man reaches 0.55 + 0.35 either way from 0.9, so from the ground to 1.8,
    // and stands once far and once near. The wolf has no half height and so is a ball.
    const struct {
        Vec3 centre;
        float radius, halfHeight;
    } targets[] = {
        {{0.0f, 0.9f, 2.0f}, 0.35f, 0.55f}, {{0.0f, 0.9f, 1.1f}, 0.35f, 0.55f}, {{0.0f, 0.5f, 1.8f}, 0.35f, 0.0f}};
    for (const std::string& path :
         Clips({"sword/attack", "dual/attack", "great/attack", "bandit/attack", "sword/execute"})) {
        const float armed = TimeOf(path, "OnEnableSwordCollision"), disarmed = TimeOf(path, "OnDisableSwordCollision");
        const char* hand = path == "clips/dual/attack_2" ? "LeftHandSocket" : "RightHandSocket";
        const float blade = path.starts_with("clips/great") ? 1.25f : 0.92f;
        for (const auto& target : targets) {
            // Stays INFINITE if the clip never arms the sword, which fails the check below.
            float nearest = INFINITE;
            Play(path, [&](float time) {
                // Samples the blade every 0.1 from the socket to its tip, and only between the two
                // events, since a blade that passes through the target outside them would not
                // count as a strike.
                for (float along = 0.1f; along <= blade && time > armed && time < disarmed; along += 0.1f) {
                    Vec3 offset = Joint(hand).TransformPoint(FORWARD * along) - target.centre;
                    // Takes away the part of the height that lies along the capsule's axis,
                    // leaving the offset to its nearest point: 0.7 above the centre of a man
                    // leaves 0.15, and 0.4 leaves 0.
                    offset.y -= Clamp(offset.y, -target.halfHeight, target.halfHeight);
                    nearest = std::min(nearest, Length(offset));
                }
            });
            EXPECT_LT(nearest, target.radius) << path << " at " << target.centre.z << " m";
        }
    }
}

TEST_F(ClipTest, TheSecondHandStaysOnItsGrip) {
    // The grip is a point in the space of the weapon's socket, so it turns with the weapon. The
    // widest gap of the whole clip counts, and one bad frame is enough to fail.
    const auto check = [&](const std::string& path, const char* socket, Vec3 grip) {
        float gap = 0.0f;
        Play(path, [&](float) {
            gap = std::max(gap, Distance(Joint("LeftHandSocket").Position(), Joint(socket).TransformPoint(grip)));
        });
        EXPECT_LT(gap, 0.06f) << path;
    };
    for (const std::string& path :
         Clips({"great/idle", "great/run_", "great/attack", "great/slasher", "great/heavy", "great/spinner"}))
        check(path, "RightHandSocket", {0.0f, 0.0f, -0.115f});
    for (const std::string& path : Clips({"rifle/idle", "rifle/run_", "rifle/raise", "rifle/fire", "rifle/rifle_"}))
        check(path, "RifleSocket", {0.0f, -0.02f, 0.28f});
}

TEST_F(ClipTest, AWeaponChangesPlaceWhereTheHandMeetsItsHolster) {
    // The folder of the clips, the socket that carries the weapon in the hand, and the holster it
    // rests in.
    const std::array<std::string, 3> weapons[] = {
        {"sword", "RightHandSocket", "LeftHipHolster"}, {"dual", "LeftHandSocket", "RightHipHolster"},
        {"great", "RightHandSocket", "BackHolster"},    {"bow", "BowSocket", "BowHolster"},
        {"rifle", "RifleSocket", "RifleHolster"},       {"staff", "RightHandSocket", "StaffHolster"}};
    for (const auto& weapon : weapons) {
        for (const auto& [clip, event] :
             {std::pair("/draw", "OnTakeWeaponFromMountSlot"), std::pair("/sheathe", "OnPutWeaponInMountSlot")}) {
            const std::string path = "clips/" + weapon[0] + clip;
            const float moment = TimeOf(path, event);
            // Without the event no step would come near the moment, and the checks in the callback
            // would never run.
            ASSERT_LT(moment, INFINITE) << path;
            Play(path, [&](float time) {
                // Steps seldom fall exactly on the event, so those within one step on either side
                // are checked.
                if (std::abs(time - moment) > STEP) return;
                EXPECT_LT(Distance(Joint(weapon[1]).Position(), Joint(weapon[2]).Position()), 0.05f) << path;
                EXPECT_LT(Angle(Joint(weapon[1]).Forward(), Joint(weapon[2]).Forward()), 15.0f) << path;
            });
        }
    }
}

TEST_F(ClipTest, MountingEndsInTheSaddleAndDismountingOnTheGround) {
    GameObject& horse = Spawn(R"(return object "Horse" { require("lib/skeletons/quadruped").horse:objects() })");
    // The clip, the spot on the horse where it starts, and the spot where it must end.
    const std::array<const char*, 3> journeys[] = {{"clips/ride/mount_left", "LeftMountSpot", "RiderLink"},
                                                   {"clips/ride/mount_right", "RightMountSpot", "RiderLink"},
                                                   {"clips/ride/dismount", "RiderLink", "LeftMountSpot"}};
    for (const auto& [path, from, to] : journeys) {
        Play(path, [](float) {});
        // The figure plays at the origin, so its final pose is the clip's whole movement. Applied
        // to the starting spot, it tells where a rider who began there would end.
        const Pose end = horse.FindDescendant(from)->WorldPose() * Figure().WorldPose();
        EXPECT_LT(Distance(end.position, horse.FindDescendant(to)->Position()), 0.005f) << path;
        // The horse is not turned, so no rotation means that the rider faces the same way as the
        // horse.
        EXPECT_LT(Angle(end.rotation, Quat()), 0.5f) << path;
    }
}
