/*
 * Checks the sound layer by listening to what Audio reports as played and, for the volume, by
 * mixing samples and measuring them. The fixture keeps the file name of a clip without folder and
 * extension, so tests compare plain names in playing order. Channels free themselves and sequences
 * move on as the engine is stepped.
 */
#include <future>
#include <ranges>

#include <gmock/gmock.h>

#include "app/sound/button_sounds.h"
#include "app/sound/sfx_sound_player.h"
#include "app/sound/sound_controller.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "foundation/to_text.h"

namespace lf {
namespace {

using testing::ElementsAre;

class SoundTest : public testing::Test {
protected:
    static void Play(const char* props) {
        SceneObject::Create("Effect").AddComponent<SfxSoundPlayer>(Props::parse(props)).PlaySound();
    }

    Engine engine;
    std::vector<std::string> played;
    // Declared last and so destroyed first: the callback writes to played, which must outlive it.
    Subscription listener = Audio::OnPlayed().Subscribe(
        [this](const std::string& path) { played.push_back(std::filesystem::path(path).stem()); });
};

TEST_F(SoundTest, EveryKindHasAClip) {
    using boost::describe::describe_enumerators;
    // Walks the enumerators at compile time, so a newly described kind or sound is checked without
    // touching the test.
    boost::mp11::mp_for_each<describe_enumerators<ESoundType>>(
        [](auto kind) { EXPECT_EQ(SoundTypeUtils::TryPlay(kind.value), kind.value != ESoundType::None) << kind.name; });
    boost::mp11::mp_for_each<describe_enumerators<ESounds>>(
        [](auto sound) { EXPECT_TRUE(SoundLoadManager::Instance().ConstainClip(sound.name)) << sound.name; });
}

TEST_F(SoundTest, AClickIsDroppedWhileEveryChannelIsBusy) {
    // All nine clicks fall in one frame; those beyond the channels are dropped, not queued for
    // later.
    for (int i = 0; i < 9; ++i) Utils::OnNormalSound();
    EXPECT_EQ(std::ssize(played), SoundController::Channels);
    engine.StepFor(0.5);
    Utils::OnGrowthSound();
    EXPECT_EQ(played.back(), "UI_Growth_Click");
}

TEST_F(SoundTest, TheControllerHasItsOwnMusicAndChannelVolumes) {
    auto& controller = SoundController::Instance();
    EXPECT_TRUE(controller.IsMainThread());
    EXPECT_FALSE(std::async(std::launch::async, [&] { return controller.IsMainThread(); }).get());

    // GetReward is no music of its own: it plays nothing before any music was chosen, and
    // afterwards it starts the last music again.
    controller.PlayBackGround(ESounds::GetReward);
    EXPECT_THAT(played, testing::IsEmpty()) << "no music was chosen yet";
    controller.PlayBackGround(ESounds::DungeonBGM);
    controller.PlayBackGround(ESounds::GetReward);
    EXPECT_THAT(played, ElementsAre("DungeonBGM", "DungeonBGM"));

    controller.SetSfxSoundVolume(0.25f);
    for (int channel = 0; channel < SoundController::Channels; ++channel)
        EXPECT_EQ(controller.ChannelVolume(channel), 0.25f);
}

TEST_F(SoundTest, TheMusicVolumeReachesTheMusicThatIsPlaying) {
    Audio::StartMixing();
    auto& controller = SoundController::Instance();
    controller.PlayBackGround(ESounds::DungeonBGM);
    std::vector<std::int16_t> samples(Audio::SampleRate);
    // Mixes the next stretch of sound and gives its peak. std::abs works on int here, so even
    // -32768 has a positive counterpart.
    const auto loudest = [&] {
        Audio::Mix(samples);
        return std::ranges::max(samples | std::views::transform([](std::int16_t sample) { return std::abs(sample); }));
    };
    EXPECT_GT(loudest(), 0);
    controller.SetBGMSoundVolume(0);
    EXPECT_EQ(loudest(), 0);
    controller.PlayBackGround(ESounds::StageBGM);
    EXPECT_EQ(loudest(), 0) << "the next music keeps the volume";
}

TEST_F(SoundTest, AMissingClipEndsWhatFollowsIt) {
    Play(R"({"sounds": ["Coin", "Missing", "Fail"]})");
    // Success plays at once and Upgrade after 0.5 seconds, so the check at 0.4 does not see it
    // yet. The step without sounds ends the sequence, and Fail is never reached, just as in the
    // list above.
    Play(R"({"sequence": [{"sounds": ["Success"], "delay": 0.5}, {"sounds": ["Upgrade"]}, {}, {"sounds": ["Fail"]}]})");
    engine.StepFor(0.4);
    EXPECT_THAT(played, ElementsAre("Coin", "Success"));
    engine.StepFor(1);
    EXPECT_THAT(played, ElementsAre("Coin", "Success", "Upgrade"));
}

}  // namespace
}  // namespace lf
