/*
 * Plays clips through SDL_mixer, as decoded chunks on its channels or as its one music stream.
 * `Play` gives out a new voice and notes it in `channels`; later calls look the channel up by that
 * voice, and do nothing once the clip has ended or another has taken its place. `Poll` loads the
 * clips ahead of time by the same two paths. An empty `audio` means that no mixer is open.
 */
#include "platform/desktop/mixer_sound.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/outside_text.h"
#include "engine/core/scope_exit.h"
#include "platform/assets/files.h"

namespace sous {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound, and the silent buffer below about 186
// ms.
constexpr int kBufferSamples = 1024;
/// Silence may come late, and need not wake the processor so often.
constexpr int kSilentBufferSamples = 8192;
constexpr int kChannelCount = 32;
/// Stands for the stream among the channels.
constexpr int kStream = kChannelCount;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
/// About ten seconds, which are 2 MB once decoded.
constexpr std::uintmax_t kLargestDecodedFile = 200'000;

/// A machine without a sound card makes ALSA print a page of complaints.
auto SilenceStandardError() {
  // The copy keeps the real stream reachable while descriptor 2 points elsewhere. The caller must
  // hold the returned guard in a named variable, or the stream is put back at once. Meanwhile the
  // whole process is mute on it.
  const int original = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
  return ScopeExit([original] {
    dup2(original, STDERR_FILENO);
    close(original);
  });
}

void SetChannelVolume(int channel, float volume) {
  // The clamp matters below zero, where SDL_mixer would only report the volume and not set it.
  // Half volume becomes 0.5 * 128 = 64.
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  channel == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

int FreeOrOldestChannel() {
  // With all 32 channels busy, the clip that has played longest is cut off. Should none be playing
  // any more by the second call, its -1 becomes channel 0.
  const int channel = Mix_GroupAvailable(kAnyChannel);
  return channel >= 0 ? channel : std::max(Mix_GroupOldest(kAnyChannel), 0);
}

/// For the mixer to read, and to close when it is done.
SDL_RWops* Opened(const std::filesystem::path& file) {
  RegularFile opened = OpenRegularFile(file, FileUse::Read);
  ThrowIfUnusable(file, opened ? std::nullopt : std::optional(opened.fault));
  // The mixer closes it from here.
  std::FILE* stream = opened.stream.release();
  SDL_RWops* reading = SDL_RWFromFP(stream, SDL_TRUE);
  // The stream was released above, so without a reader nothing else would close it.
  if (!reading) std::fclose(stream);
  return Require(reading, UnusableSound(file));
}

}  // namespace

MixerSound::MixerSound(const AssetLibrary& assets, LogSink& log) : assets(assets) {
  if (!Open(kBufferSamples)) {
    log.Write(LogLevel::Warning, fmt::format("There is no sound device, so the game is silent: {}",
                                             OutsideText(SDL_GetError())));
    // On a device that leads nowhere, clips still last as long as they should.
    audio.reset();
    // The override rank beats a driver named in the environment. The hint is read when the
    // subsystem starts, so it has to be set before the second `Open`.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!Open(kSilentBufferSamples)) audio.reset();
  }
}

MixerSound::~MixerSound() {
  if (!audio) return;
  // Music and chunks must be freed while the mixer is still open. Left to the members' own
  // destructors, they would go after it had closed.
  stream.reset();
  chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

Voice MixerSound::Play(std::string_view clip, float volume, bool loop) {
  if (!audio) return Voice::None;
  Mix_Chunk* chunk = Decoded(clip);
  const int channel = chunk ? FreeOrOldestChannel() : kStream;
  const int repeats = loop ? kForever : 0;
  if (chunk) {
    // A channel keeps the volume of its last clip, so the new one is set before the first sample
    // sounds.
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, repeats);
  } else {
    // Replacing the old stream frees it, which also stops it. If the new file is broken this
    // throws first, and the old stream plays on.
    stream = Streamed(clip);
    SetChannelVolume(channel, volume);
    Mix_PlayMusic(stream.get(), repeats);
  }
  // Overwriting the entry is what retires the channel's former voice, and it clears that voice's
  // pause too.
  channels[channel] = {Voice{++voiceCount}};
  // A clip begun while the sound is suspended has to wait like the others.
  ApplyPause(channel);
  return channels[channel].voice;
}

void MixerSound::Stop(Voice voice) {
  const auto channel = ChannelOf(voice);
  if (channel) *channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
}

void MixerSound::SetPaused(Voice voice, bool paused) {
  const auto channel = ChannelOf(voice);
  if (!channel) return;
  channels[*channel].paused = paused;
  ApplyPause(*channel);
}

void MixerSound::SetVolume(Voice voice, float volume) {
  if (const auto channel = ChannelOf(voice)) SetChannelVolume(*channel, volume);
}

void MixerSound::SetSuspended(bool suspend) {
  suspended = suspend;
  // Each voice keeps its own pause, so one that was paused before the suspension stays paused
  // after it, while the others go on.
  for (const auto& [channel, playing] : channels) ApplyPause(channel);
}

// On failure `audio` may still hold a value, so the caller resets it: the other methods take a set
// `audio` to mean an open mixer.
bool MixerSound::Open(int bufferSamples) {
  const auto quiet = SilenceStandardError();
  if (!audio.emplace(SDL_INIT_AUDIO).IsRunning()) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, bufferSamples) != 0) {
    return false;
  }
  Mix_AllocateChannels(kChannelCount);
  return true;
}

void MixerSound::Poll(float /*seconds*/) {
  // The next clip is checked even without a mixer; only the loading is left out.
  const auto clip = unchecked.CheckNext();
  // Opening a stream decodes its headers, and the library has checked that it is whole.
  if (clip && audio && !Decoded(*clip)) Streamed(*clip);
}

Owned<Mix_Music, Mix_FreeMusic> MixerSound::Streamed(std::string_view clip) const {
  const auto file = assets.ClipFile(clip);
  return Owned<Mix_Music, Mix_FreeMusic>(
      Require(Mix_LoadMUS_RW(Opened(file), SDL_TRUE), UnusableSound(file)));
}

Mix_Chunk* MixerSound::Decoded(std::string_view clip) {
  if (const auto known = chunks.find(clip); known != chunks.end()) return known->second.get();
  const auto file = assets.ClipFile(clip);
  // A size that cannot be read comes back as the largest number, so such a file counts as long,
  // and opening it as a stream then reports the fault. A file of exactly 200,000 bytes is still
  // decoded.
  if (std::error_code error; file_size(file, error) > kLargestDecodedFile) return nullptr;
  return chunks.emplace(clip, Require(Mix_LoadWAV_RW(Opened(file), SDL_TRUE), UnusableSound(file)))
      .first->second.get();
}

std::optional<int> MixerSound::ChannelOf(Voice voice) const {
  for (const auto& [channel, playing] : channels) {
    if (playing.voice != voice) continue;
    // SDL_mixer counts a paused clip as playing, so a paused voice stays active. A finished one
    // keeps its entry until the channel is used again, which is why the mixer is asked.
    if (channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel)) return channel;
  }
  return std::nullopt;
}

void MixerSound::ApplyPause(int channel) {
  if (suspended || channels[channel].paused) {
    channel == kStream ? Mix_PauseMusic() : Mix_Pause(channel);
  } else {
    channel == kStream ? Mix_ResumeMusic() : Mix_Resume(channel);
  }
}

}  // namespace sous
