/*
 * Plays clips on a mixer that finds no audio device, and checks that voices still start, end,
 * pause and give way as if they could be heard. Each test gets its mixer from the fixture, which
 * also keeps the log and the real assets. The tests of broken clips put another mixer in its
 * place, built over a folder with one spoiled sound. Repeated calls of Poll stand for frames, in
 * which the clips are decoded ahead of their use.
 */
#include "platform/desktop/mixer_sound.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "platform/assets/files.h"
#include "platform/headless/headless_parts.h"
#include "sandbox/process.h"
#include "sandbox/scoped_variable.h"

namespace sous {
namespace {

using testing::HasSubstr;

class MixerWithoutDevice : public testing::Test {
 protected:
  void AwaitEnd(Voice voice) {
    EXPECT_TRUE(Eventually([&] { return !sound->IsActive(voice); }));
  }

  // Members are built in order, so the variable names a driver that does not exist before the
  // mixer below tries to open one.
  ScopedVariable driver{"SDL_AUDIODRIVER", "none-such"};
  CapturedLog log;
  AssetLibrary assets{FindAssetFolder()};
  // Optional, so that a test can replace the mixer with one over other assets.
  std::optional<MixerSound> sound{std::in_place, assets, log};
};

TEST_F(MixerWithoutDevice, ClipsRunTheirCourseUnlessLoopedOrPaused) {
  EXPECT_THAT(log.Take(), testing::ElementsAre(HasSubstr("silent")));
  // The frames of the splash decode every clip, so that none is decoded as it begins to play.
  for (std::size_t frame = 0; frame <= assets.ClipNames().size(); ++frame) sound->Poll(0);
  const Voice looped = sound->Play("click", 1, true);
  sound->SetSuspended(true);
  const Voice paused = sound->Play("click", 1, false);
  // Paused while everything is suspended, so the end of the suspension must not set this voice
  // going again.
  sound->SetPaused(paused, true);
  sound->SetSuspended(false);
  // The same clip, started last: once it has ended, the two older voices would have ended too if
  // nothing held them.
  AwaitEnd(sound->Play("click", 1, false));
  EXPECT_TRUE(sound->IsActive(looped));
  EXPECT_TRUE(sound->IsActive(paused));
  sound->SetPaused(paused, false);
  AwaitEnd(paused);
}

TEST_F(MixerWithoutDevice, AnEndedVoiceHasNoHoldOnItsSuccessor) {
  for (const char* clip : {"click", "music_menu"}) {
    const Voice first = sound->Play(clip, 1, true);
    sound->Stop(first);
    const Voice second = sound->Play(clip, 1, true);
    // The first voice was stopped before the second began, so the second may have taken over its
    // place in the mixer. Stopping the old voice once more must not reach the new one.
    sound->Stop(first);
    EXPECT_FALSE(sound->IsActive(first)) << clip;
    EXPECT_TRUE(sound->IsActive(second)) << clip;
  }
}

TEST_F(MixerWithoutDevice, AFloodOfEffectsLeavesTheMusicAndTheNewestPlaying) {
  const Voice music = sound->Play("music_game", 1, true);
  Voice newest = Voice::None;
  // All are looped, so none ends by itself and the newest can only play if older effects give way.
  for (int count = 0; count < 100; ++count) newest = sound->Play("click", 1, true);
  EXPECT_TRUE(sound->IsActive(music));
  EXPECT_TRUE(sound->IsActive(newest));
}

TEST_F(MixerWithoutDevice, ABrokenClipIsNamed) {
  const TempFolder folder;
  folder.Write("art/pictures.txt", "");
  const AssetLibrary broken(folder.Path());
  sound.emplace(broken, log);
  for (const std::size_t size : {100, 1'000'000}) {
    folder.Write("sound/crackle.ogg", std::string(size, '?'));
    EXPECT_THAT([&] { sound->Play("crackle", 1, false); },
                testing::ThrowsMessage<FatalError>(HasSubstr("crackle.ogg")));
  }
  // Lets the mixer go while `broken`, which it was built on, is still alive.
  sound.reset();
}

TEST_F(MixerWithoutDevice, AClipWhoseStreamIsWholeButCannotBeDecodedStopsTheStartAfterOneFrame) {
  const TempFolder folder;
  folder.Write("art/pictures.txt", "");
  std::string clip = ReadFile(FindAssetFolder() / "sound/click.ogg").value();
  // Within the page of the decoder's set-up, which is neither the first nor the last.
  constexpr std::size_t kSetUp = 200;
  // Overwrites bytes 200 to 299 and keeps the length as it was.
  clip.replace(kSetUp, 100, 100, '?');
  folder.Write("sound/crackle.ogg", clip);
  const AssetLibrary broken(folder.Path());
  sound.emplace(broken, log);
  // The first frame is shown before any clip is looked at.
  sound->Poll(0);
  EXPECT_THAT([&] { sound->Poll(0); },
              testing::ThrowsMessage<FatalError>(HasSubstr("crackle.ogg is unusable")));
}

}  // namespace
}  // namespace sous
