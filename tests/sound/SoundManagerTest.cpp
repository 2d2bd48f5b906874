/*
 * Exercises the static sound manager and the playlist on a simulated clock with a mixer that
 * records starts and can refuse them. playSound() goes through a 100 ms delay, playSoundTimeline()
 * starts at once, and both share the count of playing effects and the enabled switch. Loops run
 * through loopChannel, with fades that move as the tests advance the clock. Since this state is
 * static, the fixture resets the manager before and after each test.
 */
#include <gtest/gtest.h>

#include "FakeMixer.h"
#include "sound/Playlist.h"
#include "sound/SoundMananger.h"
#include "support/ManualLoop.h"
#include "utils/ScreenServices.h"

namespace {

using zt::SoundMananger;
using zt::test::FakeMixer;

class SoundManagerTest : public zt::test::ManualLoopTest {
  protected:
    SoundManagerTest() {
        mixer = std::make_shared<FakeMixer>();
        pf::AudioMixer::install(mixer);
        SoundMananger::reset();
        // Counts how often the manager reports that a song has stopped. The function captures the
        // fixture, so the destructor replaces the hooks.
        zt::ScreenServices::hooks().stopedSong = [this] { ++songStops; };
    }
    ~SoundManagerTest() override {
        SoundMananger::reset();
        pf::AudioMixer::reset();
        zt::ScreenServices::set({});
    }
    // A silent sound with a name; the name is what the mixer records and the tests compare.
    static std::shared_ptr<pf::Sound> sound(const std::string& name) {
        return std::make_shared<pf::Sound>(std::vector<int16_t>(4410, 0), name);
    }
    std::shared_ptr<FakeMixer> mixer;
    int songStops = 0;
};

TEST_F(SoundManagerTest, EffectsStartATenthOfASecondLater) {
    // The arguments after the sound are the volume factor and the position to start from. The 250
    // therefore shows up as startMs and does not lengthen the delay, which the steps of 99 and 1
    // ms pin at exactly 100.
    SoundMananger::playSound(sound("a"), 1, 250);
    advance(99);
    EXPECT_TRUE(mixer->starts.empty());
    advance(1);
    ASSERT_EQ(mixer->starts.size(), 1u);
    EXPECT_EQ(mixer->starts[0].startMs, 250);
    EXPECT_EQ(SoundMananger::playing, 1);
}

TEST_F(SoundManagerTest, ASixthEffectIsDroppedUntilOneEnds) {
    for (int i = 0; i < 6; ++i) SoundMananger::playSoundTimeline(sound("e" + std::to_string(i)));
    // Five effects may play at once; the sixth is dropped, not queued, and no start is recorded
    // for it.
    EXPECT_EQ(mixer->starts.size(), 5u);
    EXPECT_EQ(SoundMananger::playing, 5);
    mixer->end(0);
    EXPECT_EQ(SoundMananger::playing, 4);
    mixer->end(0);  // reported twice, counted once
    EXPECT_EQ(SoundMananger::playing, 4);
    // The place freed by the first effect is used again, which makes this the sixth recorded
    // start.
    SoundMananger::playSoundTimeline(sound("late"));
    EXPECT_EQ(mixer->starts.size(), 6u);
    EXPECT_EQ(mixer->starts.back().sound, "late");
}

TEST_F(SoundManagerTest, ARefusedStartSilencesEffectsForOneSecond) {
    mixer->refuse = true;
    // Both effects are asked for while the switch is on and fall due together at 100 ms. The
    // refused start turns effects off, and neither is left in the count.
    SoundMananger::playSound(sound("a"));
    SoundMananger::playSound(sound("waiting"));
    advance(100);
    EXPECT_EQ(SoundMananger::playing, 0);
    EXPECT_FALSE(SoundMananger::isEnabled());
    // The mixer accepts starts again from here, so the silence that follows comes from the
    // manager's own one-second pause.
    mixer->refuse = false;
    SoundMananger::playSound(sound("dropped"));
    advance(500);
    EXPECT_TRUE(mixer->starts.empty());
    // 500 + 501 ms is just past the second, after which effects come back without any call.
    advance(501);
    EXPECT_TRUE(SoundMananger::isEnabled());
    SoundMananger::playSound(sound("b"));
    advance(100);
    ASSERT_EQ(mixer->starts.size(), 1u);
    EXPECT_EQ(mixer->starts[0].sound, "b");
}

TEST_F(SoundManagerTest, AMissingSoundCountsAsARefusedStart) {
    SoundMananger::playSoundTimeline(nullptr);
    EXPECT_EQ(SoundMananger::playing, 0);
    EXPECT_FALSE(SoundMananger::isEnabled());
}

TEST_F(SoundManagerTest, AnEffectSwitchedOffWithinTheDelayDoesNotPlay) {
    SoundMananger::playSound(sound("a"));
    // The request was accepted while effects were on, so the switch has to be read again when the
    // delay ends.
    SoundMananger::setChannelSound(0);
    advance(100);
    EXPECT_TRUE(mixer->starts.empty());
}

TEST_F(SoundManagerTest, TheCountOfPlayingEffectsNeverGoesBelowZero) {
    for (int i = 0; i < 5; ++i) SoundMananger::playSoundTimeline(sound("e"));
    // Five channels are still running when the count goes back to 0. Their later endings must not
    // pull it down to -5, or more than five new effects could start at once.
    SoundMananger::setChannelSound(1);  // the state in force: only the count is reset
    EXPECT_EQ(SoundMananger::playing, 0);
    EXPECT_TRUE(SoundMananger::enabled);
    for (size_t i = 0; i < 5; ++i) mixer->end(i);
    EXPECT_EQ(SoundMananger::playing, 0);
    for (int i = 0; i < 7; ++i) SoundMananger::playSoundTimeline(sound("next"));
    // Five starts from before the reset plus five of the seven asked for now.
    EXPECT_EQ(mixer->starts.size(), 10u);  // still at most five at once
}

TEST_F(SoundManagerTest, AVolumeFactorOtherThanOneSetsTheChannelVolume) {
    SoundMananger::playSoundTimeline(sound("a"), 0.5);
    EXPECT_DOUBLE_EQ(mixer->starts[0].channel->volume(), 0.5);
}

TEST_F(SoundManagerTest, ABufferingSoundPlaysOnceWhenLoadedAtItsDefaultVolume) {
    auto s = sound("stream");
    // Buffering is set before the play call, which then waits for loading to finish instead of
    // starting the sound.
    s->setBuffering(true);
    SoundMananger::playSoundTimeline(s, 0.3, 500);
    EXPECT_TRUE(mixer->starts.empty());
    s->finishLoading(std::vector<int16_t>(100, 0));
    ASSERT_EQ(mixer->starts.size(), 1u);
    // The volume 0.3 and the position 500 asked for are not carried over to the late start, and
    // this start is not counted among the playing effects.
    EXPECT_EQ(mixer->starts[0].startMs, 0);
    EXPECT_DOUBLE_EQ(mixer->starts[0].volume, 1);
    EXPECT_EQ(SoundMananger::playing, 0);
}

TEST_F(SoundManagerTest, EffectsSwitchSilencesAndRestoresTheLoopAtOnce) {
    SoundMananger::musicEnabled = true;
    SoundMananger::playLoop(sound("music"));
    auto loop = SoundMananger::loopChannel;
    ASSERT_TRUE(loop);
    EXPECT_EQ(mixer->starts[0].loops, SoundMananger::LOOP_FOREVER);
    SoundMananger::setChannelSound(0);
    // The loop is silenced through its volume, not stopped, so the same channel can be heard again
    // when effects are switched back on.
    EXPECT_DOUBLE_EQ(loop->volume(), 0);
    SoundMananger::setChannelSound(1);
    EXPECT_DOUBLE_EQ(loop->volume(), 1);
}

TEST_F(SoundManagerTest, ToggleMusicFadesInHalfASecondAndKeepsTheLoopRunning) {
    SoundMananger::musicEnabled = true;
    SoundMananger::playLoop(sound("music"), 0.5);
    auto loop = SoundMananger::loopChannel;
    EXPECT_DOUBLE_EQ(loop->volume(), 0.5);
    SoundMananger::toggleMusic(false);
    advance(250);
    // Half of the 500 ms fade takes the volume from 0.5 to about 0.25; the tolerance allows for
    // the size of the clock's steps.
    EXPECT_NEAR(loop->volume(), 0.25, 0.03);
    advance(250);
    EXPECT_DOUBLE_EQ(loop->volume(), 0);
    EXPECT_FALSE(loop->stopped());
    SoundMananger::toggleMusic(true);
    advance(500);
    EXPECT_DOUBLE_EQ(loop->volume(), 1);  // the loop's own factor is not applied
}

TEST_F(SoundManagerTest, AFadedLoopFadesInAndFadesOutOverItsOwnTimeWhileTheNextStarts) {
    SoundMananger::musicEnabled = true;
    // The numbers are the volume factor, the fade-in and the fade-out in seconds: 1, 2 and 5.
    SoundMananger::playFadeLoop(sound("lobby"), 1, 2, 5);
    auto first = SoundMananger::loopChannel;
    EXPECT_DOUBLE_EQ(first->volume(), 0);
    advance(1000);
    EXPECT_NEAR(first->volume(), 0.5, 0.02);
    advance(1000);
    EXPECT_DOUBLE_EQ(first->volume(), 1);
    // Starting another loop begins the first one's 5 s fade-out and reports the stopped song at
    // once, so both channels run together for a while.
    SoundMananger::playLoop(sound("table"));
    auto second = SoundMananger::loopChannel;
    EXPECT_NE(first, second);
    EXPECT_EQ(songStops, 1);
    EXPECT_FALSE(first->stopped());
    // 4980 ms lies just inside the 5 s fade-out, and the next 40 ms pass its end.
    advance(4980);
    EXPECT_FALSE(first->stopped());
    advance(40);
    EXPECT_TRUE(first->stopped());
    EXPECT_FALSE(second->stopped());
}

TEST_F(SoundManagerTest, AFadeLoopWhileMusicIsOffRunsSilentAndStillFadesOut) {
    SoundMananger::playFadeLoop(sound("lobby"), 1, 2, 3);
    auto loop = SoundMananger::loopChannel;
    advance(2000);
    EXPECT_DOUBLE_EQ(loop->volume(), 0);
    EXPECT_TRUE(SoundMananger::faded);
    SoundMananger::stopLoop();
    // loopChannel is emptied as soon as the stop is asked for, while the old channel goes on
    // through its 3 s fade-out. The test needs its own pointer to follow it.
    EXPECT_FALSE(SoundMananger::loopChannel);
    advance(2900);
    EXPECT_FALSE(loop->stopped());
    advance(200);
    EXPECT_TRUE(loop->stopped());
}

TEST_F(SoundManagerTest, AForcedStopEndsAFadedLoopAtOnce) {
    SoundMananger::musicEnabled = true;
    SoundMananger::playFadeLoop(sound("lobby"));
    auto loop = SoundMananger::loopChannel;
    // The force flag skips the fade-out that a faded loop would otherwise get.
    SoundMananger::stopLoop(true);
    EXPECT_TRUE(loop->stopped());
    SoundMananger::stopLoop();
    EXPECT_EQ(songStops, 1);  // without a loop nothing happens
}

TEST_F(SoundManagerTest, ALoopThatCannotStartLeavesNoLoop) {
    mixer->refuse = true;
    SoundMananger::playLoop(sound("music"));
    EXPECT_FALSE(SoundMananger::loopChannel);
}

TEST_F(SoundManagerTest, ThePlaylistPlaysOneAfterAnotherAndStopsAtOnce) {
    zt::Playlist list;
    list.addAndPlay(sound("one"));
    list.addAndPlay(sound("two"));
    ASSERT_EQ(mixer->starts.size(), 1u);
    // The second sound starts when the first one's channel completes, without any advance of the
    // clock.
    mixer->end(0);
    ASSERT_EQ(mixer->starts.size(), 2u);
    EXPECT_EQ(mixer->starts[1].sound, "two");
    list.stop();
    EXPECT_TRUE(mixer->starts[1].channel->stopped());
    // stop() leaves the list usable: with nothing playing, the next sound starts at once as the
    // third.
    list.addAndPlay(sound("three"));
    EXPECT_EQ(mixer->starts.size(), 3u);
}

TEST_F(SoundManagerTest, ThePlaylistSkipsASoundTheRuntimeRefuses) {
    zt::Playlist list;
    mixer->refuse = true;
    list.addAndPlay(sound("refused"));
    mixer->refuse = false;
    // The refused sound does not stay in front as if it were playing, so the next one starts
    // directly.
    list.addAndPlay(sound("next"));
    ASSERT_EQ(mixer->starts.size(), 1u);
    EXPECT_EQ(mixer->starts[0].sound, "next");
}

}  // namespace
