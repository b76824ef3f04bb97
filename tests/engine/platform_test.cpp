/*
 * Checks preferences, web addresses and audio mixing through a live Engine, whose lifetime plays
 * one run of the program. A restart is a second Engine on the same TemporaryFolder, built once the
 * first has left its block. Failed writes come from a fault injector that picks the file step to
 * break, and sound from a tiny clip held in memory, so the mixed samples can be worked out by
 * hand.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/platform/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace lf {
namespace {

TEST(PreferencesTest, SurviveARestartAndAFailedWriteAndADamagedFileIsKept) {
    const TemporaryFolder folder;
    const EngineOptions options{.DataFolder = folder.Path()};
    {
        const Engine engine(options);
        // No Save follows: the value has to be on disk by the time the engine is gone.
        Preferences::SetString("language", "ko");
    }
    {
        const Engine engine(options);
        // The failed write must leave the earlier file whole, so the next run reads ko. The
        // injector does not carry over to the next engine, where Replace succeeds.
        Files::SetFaultInjector([](EFileStep step, auto) { return step == EFileStep::Write; });
        Preferences::SetString("language", "es");
    }
    {
        const Engine engine(options);
        EXPECT_EQ(Preferences::GetString("language"), "ko");
        // A string asked for as a number gives the caller's default.
        EXPECT_EQ(Preferences::GetInt("language", 3), 3);
        ASSERT_TRUE(Files::Replace("preferences.json", "{ cut"));
    }
    const Engine engine(options);
    EXPECT_FALSE(Preferences::HasKey("language"));
    EXPECT_EQ(Files::Read("preferences.json.damaged"), "{ cut");
}

TEST(PreferencesTest, AChangeThatCouldNotBeWrittenWaitsForTheNextTry) {
    const TemporaryFolder folder;
    const EngineOptions options{.DataFolder = folder.Path()};
    {
        const Engine engine(options);
        Files::SetFaultInjector([](EFileStep step, auto) { return step == EFileStep::Rename; });
        Preferences::SetInt("language", 22);
        // Repeated tries at a failing save log one error in total, not one for each try.
        for (int frame = 0; frame < 3; ++frame) Preferences::Save();
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_FALSE(Files::Exists("preferences.json"));
        // Lifted while this engine still lives, so the pending 22 can be written before the next
        // one reads the file.
        Files::SetFaultInjector({});
    }
    const Engine engine(options);
    EXPECT_EQ(Preferences::GetInt("language"), 22);
}

TEST(DeviceTest, OpensOnlyWebAddresses) {
    const Engine engine;
    EXPECT_TRUE(Device::Get().OpenUrl("https://lanternfall.example/a?b=c"));
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "http:", "--help", ""}) {
        EXPECT_FALSE(Device::Get().OpenUrl(url)) << url;
    }
}

// A mono 16-bit clip of four samples of 1024 each.
void SubstituteClip(const char* name) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end. The dots only fill
    // the size fields and give no true length.
    const std::string header = "RIFF....WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0....\2\0\x10\0data...."s;
    Assets::Substitute(name, header + "\0\4\0\4\0\4\0\4"s);
}

TEST(AudioTest, AClipPlaysOnceAtItsTracksVolume) {
    const Engine engine;
    SubstituteClip("beep.wav");
    Audio::StartMixing();
    Audio::SetVolume(EAudioTrack::Effects, 0.5f);
    Audio::Play("beep.wav");

    std::array<std::int16_t, 6> samples{};
    Audio::Mix(samples);
    // 1024 at track volume 0.5 gives 512. The last sample lies past the end of the clip and must
    // be silent.
    EXPECT_NEAR(samples[1], 512, 2);
    EXPECT_EQ(samples[5], 0);
}

TEST(AudioTest, AVolumeChangeReachesOnlyThePlayItNames) {
    const Engine engine;
    SubstituteClip("hum.wav");
    Audio::StartMixing();
    const Audio::VoiceId hum = Audio::Play("hum.wav", {.Loop = true});
    // Both voices loop, so they sound through all three mixes. The first sums 1024 and 1024 * 0.5
    // to 1536; with hum at 0.25 it becomes 256 + 512 = 768.
    Audio::Play("hum.wav", {.Track = EAudioTrack::Music, .Volume = 0.5f, .Loop = true});
    std::array<std::int16_t, 2> samples{};
    Audio::Mix(samples);
    EXPECT_NEAR(samples[1], 1536, 3);

    Audio::SetVoiceVolume(hum, 0.25f);
    Audio::Mix(samples);
    EXPECT_NEAR(samples[1], 768, 3);
    // Id 0 names neither voice, so the mix stays at 768.
    Audio::SetVoiceVolume(0, 0);
    Audio::Mix(samples);
    EXPECT_NEAR(samples[1], 768, 3);
}

}  // namespace
}  // namespace lf
