#include "platform/assets/ogg_stream.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <ogg/ogg.h>

namespace sous {
namespace {

constexpr std::string_view kNoBeginning = "it does not begin as an Ogg stream";
constexpr std::string_view kHole = "it has a hole in its middle";
constexpr std::string_view kSecondStream = "a second stream follows its first";
constexpr std::string_view kFollowed = "something follows its end";
constexpr std::string_view kCutShort = "it is cut short";

/// What a walk has met so far.
enum class Stage { Before, Within, Ended };

}  // namespace

/// The framing of libogg, which the decoder reads through, and the one logical stream of the file.
struct OggStreamWalk::Pages {
  Pages() { ogg_sync_init(&sync); }
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  ~Pages() {
    ogg_sync_clear(&sync);
    ogg_stream_clear(&stream);
  }

  /// Why the page that was just found ends the walk, or none.
  std::optional<std::string_view> Take(ogg_page& page) {
    if (stage == Stage::Ended) return ogg_page_bos(&page) != 0 ? kSecondStream : kFollowed;
    if (stage == Stage::Before) {
      if (ogg_page_bos(&page) == 0) return kNoBeginning;
      ogg_stream_init(&stream, ogg_page_serialno(&page));
      stage = Stage::Within;
    }
    // Another serial number is another stream woven into this one, which the player would skip.
    if (ogg_stream_pagein(&stream, &page) != 0) return kSecondStream;
    // A page missing between two others is told as a gap among the packets, as the decoder is.
    ogg_packet packet;
    for (int found = 0; (found = ogg_stream_packetout(&stream, &packet)) != 0;) {
      if (found < 0) return kHole;
    }
    if (ogg_page_eos(&page) != 0) stage = Stage::Ended;
    return std::nullopt;
  }

  /// Why bytes that are no page end the walk: they were skipped to reach the next one.
  std::string_view Skipped() const {
    switch (stage) {
      case Stage::Before: return kNoBeginning;
      case Stage::Within: return kHole;
      case Stage::Ended: return kFollowed;
    }
    return kHole;
  }

  ogg_sync_state sync{};
  ogg_stream_state stream{};
  Stage stage = Stage::Before;
};

OggStreamWalk::OggStreamWalk(const std::filesystem::path& file)
    : file(OpenRegularFile(file, FileUse::Read)), pages(std::make_unique<Pages>()) {
  if (!this->file) {
    fault = this->file.fault;
    over = true;
  }
}

OggStreamWalk::~OggStreamWalk() = default;

bool OggStreamWalk::Continue(std::size_t bytes) {
  if (over) return true;
  const auto wanted =
      static_cast<long>(std::min<std::size_t>(bytes, std::numeric_limits<int>::max()));
  char* buffer = ogg_sync_buffer(&pages->sync, wanted);
  const std::size_t read = std::fread(buffer, 1, wanted, file.stream.get());
  if (std::ferror(file.stream.get())) {
    fault = "it cannot be read";
    over = true;
  } else {
    Take(read);
    if (!over && read < static_cast<std::size_t>(wanted)) End();
  }
  if (over) file.stream.reset();
  return over;
}

void OggStreamWalk::Take(std::size_t read) {
  ogg_sync_wrote(&pages->sync, static_cast<long>(read));
  ogg_page page;
  for (long found = 0; (found = ogg_sync_pageseek(&pages->sync, &page)) != 0;) {
    const auto ending = found < 0 ? pages->Skipped() : pages->Take(page);
    if (ending) {
      fault = std::string(*ending);
      over = true;
      return;
    }
  }
}

void OggStreamWalk::End() {
  over = true;
  const bool partPage = pages->sync.fill > pages->sync.returned;
  if (pages->stage == Stage::Ended && !partPage) return;
  fault = std::string(pages->stage == Stage::Before  ? kNoBeginning
                      : pages->stage == Stage::Ended ? kFollowed
                                                     : kCutShort);
}

std::optional<std::string> OggStreamFault(const std::filesystem::path& file) {
  constexpr std::size_t kPiece = 1 << 20;
  OggStreamWalk walk(file);
  while (!walk.Continue(kPiece)) {
  }
  return walk.Fault();
}

}  // namespace sous
