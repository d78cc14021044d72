/*
 * Drives a looping source and a one-shot on a fake sound device, then pauses, resumes and reloads
 * the scene to see the voices end.
 */
#include "engine/scene/audio_source.h"

#include "engine/engine_test.h"

namespace sous {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, ItsVoicesFollowItsVolumeItsGroupAndItsLife) {
  auto& source = Scene().AddChild("Radio").Add<AudioSource>();
  source.clip = AudioClip("music_menu");
  source.loop = true;
  source.mixerGroup = "Music";
  source.Play();
  source.Play();
  source.PlayOneShot(AudioClip("click"));
  source.SetVolume(0.5f);
  AudioMixer::Current().SetDecibels("Music", -20);
  // The source's 0.5 times -20 dB, a factor of 0.1, gives 0.05. Two voices, not three: the second
  // Play adds none.
  const auto quiet = testing::Field(&RecordedSound::Playing::volume, testing::FloatEq(0.05f));
  EXPECT_THAT(device.sound.Active(), testing::ElementsAre(quiet, quiet));

  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  Wait(2);
  EXPECT_TRUE(source.IsPlaying());
  ReloadScene();
  EXPECT_THAT(device.sound.Active(), testing::IsEmpty());
}

}  // namespace
}  // namespace sous
