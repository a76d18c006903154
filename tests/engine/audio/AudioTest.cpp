/*
 * Checks sound playback through what reaches the listener's ears and through the state of the
 * voices. Tests that listen first give the mixer a loopback device, then play something, and
 * render a short stretch to compare the peaks of both ears. The others run without that device and
 * follow voices by their Finished event, their handles or the groups that can be found. All sounds
 * come from a small bundle that the fixture adds under known names.
 */
#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AudioTest : public EngineTest {
protected:
    // The beeps have no decay, so their loudness does not depend on when a test listens. The voice
    // limit of 30 leaves room for the twenty that one test starts at once.
    AudioTest() {
        Assets::AddSource("sounds/test", R"(
            local function beep(length) return AudioClip { { length = length, decay = 0 } } end
            return bundle {
              beep = SoundGroup { { clip = beep(0.5) }, pitchSpread = 0, maxVoices = 30 },
              hum = SoundGroup { { clip = beep(0.1) }, loop = true },
              click = SoundGroup { { clip = beep(0.5) }, bus = "UI_SFX" },
              tunes = Playlist { beep(0.3), beep(0.3), crossFade = 0.1 },
            })");
    }

    void OpenLoopback() {
        auto device = SoundDevice::OpenLoopback();
        ASSERT_TRUE(device);
        // The pointer is taken before ownership moves to the mixer, and holds only as long as the
        // mixer keeps this device. Listen needs it, so this method has to run first.
        m_device = device.get();
        Mixer::Get().SetDevice(std::move(device));
    }

    /// The peak of the left and the right ear over a tenth of a second, once the last change has settled.
    Vec2 Listen() {
        Tick();
        m_device->Render(0.05f);
        Vec2 peak;
        // In each frame x is the left ear and y the right.
        for (const Vec2& frame : m_device->Render(0.1f)) peak = glm::max(peak, glm::abs(frame));
        return peak;
    }

private:
    SoundDevice* m_device = nullptr;
};

TEST_F(AudioTest, ASoundComesFromItsSideOfTheListener) {
    OpenLoopback();
    GameObject& ears = Spawn(R"(return object "Ears" { AudioListener {} })");
    Audio::PlayAt("hum", {3, 0, 0});
    const Vec2 facingNorth = Listen();
    EXPECT_GT(facingNorth.y, 0.2f);
    EXPECT_GT(facingNorth.y, facingNorth.x * 2.0f);

    // After half a turn the sound at +x, which was on the right, is on the left.
    ears.SetRotation(Euler(0, 180, 0));
    const Vec2 facingSouth = Listen();
    EXPECT_GT(facingSouth.x, facingSouth.y * 2.0f);

    // The camera that takes over brings its own ears, and gives them back when it goes.
    GameObject& other = Spawn(R"(return object "Other Ears" { AudioListener {} })");
    const Vec2 heardByOther = Listen();
    EXPECT_GT(heardByOther.y, heardByOther.x * 2.0f);
    other.SetActive(false);
    const Vec2 heardAgain = Listen();
    EXPECT_GT(heardAgain.x, heardAgain.y * 2.0f);
}

TEST_F(AudioTest, ASoundThatFollowsAnObjectChangesSideWithItAndFadesWithDistance) {
    OpenLoopback();
    Spawn(R"(return object "Ears" { AudioListener {} })");
    GameObject& bee = Spawn(R"(return object "Bee" { position = { 3, 0, 0 } })");
    Audio::PlayFollowing("hum", bee);
    const Vec2 right = Listen();
    EXPECT_GT(right.y, right.x * 2.0f);

    bee.SetPosition({-3, 0, 0});
    const Vec2 left = Listen();
    EXPECT_GT(left.x, left.y * 2.0f);

    bee.SetPosition({-20, 0, 0});
    EXPECT_LT(Listen().x, 0.5f * left.x);
    bee.SetPosition({-40, 0, 0});
    EXPECT_LT(Listen().x, 1e-3f);
}

TEST_F(AudioTest, ASoundStartedOnAPausedBusIsHeardOnceItResumesAndManyDoNotClip) {
    OpenLoopback();
    Audio::PauseBus("SFX");
    for (int i = 0; i < 20; ++i) Audio::Play("beep");
    // Twice as long as a beep lasts. Had the voices run on while paused, nothing would be left to
    // hear after the resume.
    RunFor(1.0f);
    EXPECT_LT(Listen().x, 1e-3f);
    Audio::Play("click");
    EXPECT_GT(Listen().x, 0.3f) << "the menus are heard while the game is paused";
    // Lets the click end, so that only the beeps are measured below.
    RunFor(1.0f);

    Audio::ResumeBus("SFX");
    // Twenty beeps that start together would add up far beyond full scale, so the upper bound
    // shows that the mix is limited.
    EXPECT_THAT(Listen().x, testing::AllOf(testing::Gt(0.3f), testing::Lt(1.001f)));
}

TEST_F(AudioTest, VoicesFinishOnceAndOnTimeWithoutADevice) {
    EXPECT_FALSE(Audio::Play(""));
    EXPECT_FALSE(Audio::Play("no such group"));

    int finished = 0;
    // Due after 0.25 s of delay and 0.5 s of sound, at 0.75 s, which lies between the checks at
    // 0.7 and 0.9. A volume of 0 must not end it early.
    const auto beep = Audio::Play("beep", {.volume = 0.0f, .delay = 0.25f});
    const auto hum = Audio::Play("hum");
    for (const auto& voice : {beep, hum}) voice->Finished.Add(nullptr, [&] { ++finished; });
    RunFor(0.7f);
    EXPECT_EQ(finished, 0);
    RunFor(0.2f);
    EXPECT_EQ(finished, 1);

    Audio::StopGroup("hum");
    // The beep has already finished, so stopping it must not raise the event again. The count of 2
    // comes from the looping hum, which ends only when stopped.
    beep->Stop();
    EXPECT_EQ(finished, 2);
}

TEST_F(AudioTest, AnObjectBringsItsGroupsForAsLongAsAnyCopyOfItLives) {
    GameObject& stall = Spawn(R"(return object "Stall" { SoundBank { groups = {
        creak = SoundGroup { { clip = AudioClip { { length = 0.2 } } } } } } })");
    GameObject& copy = Instantiate(stall);
    EXPECT_TRUE(Audio::Play("creak"));

    // The copy still needs the group, so it must outlive the object that was spawned with it.
    DestroyNow(&stall);
    EXPECT_TRUE(Audio::HasGroup("creak"));
    DestroyNow(&copy);
    EXPECT_FALSE(Audio::Play("creak"));
}

TEST_F(AudioTest, AVoiceThatNobodyHoldsIsReusedWithNothingOfItsPast) {
    int heardBefore = 0;
    // A weak pointer, because a shared one would count as holding the voice and keep it from being
    // reused. Volume, pitch and looping all differ from what the later beep needs, so leftovers
    // would show.
    std::weak_ptr<Voice> first = Audio::Play("hum", {.volume = 0.5f, .pitch = 2.0f});
    first.lock()->Finished.Add(nullptr, [&] { ++heardBefore; });
    Audio::StopGroup("hum");
    const std::shared_ptr<Voice> held = Audio::Play("beep");
    Tick();
    EXPECT_EQ(heardBefore, 1);

    // The hum's voice comes back for the next sound; the held beep's does not.
    const std::shared_ptr<Voice> next = Audio::Play("beep");
    EXPECT_EQ(next, first.lock());
    EXPECT_NE(next, held);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_FALSE(next->IsLooping());
    EXPECT_EQ(next->Volume(), 1.0f);
    EXPECT_EQ(next->Pitch(), 1.0f);
    // The handler added for the hum must be gone, or this stop would raise its count to 2.
    next->Stop();
    EXPECT_EQ(heardBefore, 1);
}

TEST_F(AudioTest, APlaylistGoesRoundAndFollowsItsVolume) {
    OpenLoopback();
    Audio::ChangePlaylist("tunes");
    Audio::ChangePlaylist("no such playlist");
    // Two beeps of 0.3 s last 0.6 s at most, so sound after a second means that the list has
    // started over. The unknown name must leave the current playlist running.
    RunFor(1.0f);
    EXPECT_EQ(Audio::CurrentPlaylist(), "tunes");
    EXPECT_GT(Listen().x, 0.1f);

    Audio::FadePlaylistTo(0.0f, 0.2f);
    RunFor(0.3f);
    EXPECT_LT(Listen().x, 1e-3f);
}

TEST_F(AudioTest, EveryRecipeGivesAnAudibleSoundWithinRange) {
    // Loads the recipes first, so that the search below has their clips to find.
    for (const std::string& path : Assets::List("sounds")) Assets::LoadObject(path);
    for (const AudioClip* clip : Assets::FindAll<AudioClip>()) {
        const std::vector<float> samples = clip->Synthesize();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1.0f; }));
        // Counts samples above 0.05, so that a clip of silence or a few stray peaks does not pass.
        EXPECT_GT(std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.05f; }), 100);
    }
}

}
