#pragma once

#include <variant>
#include <vector>

#include "engine/device/screen.h"

namespace sous {

/// A picture or glyph of a frame, with what decides which pixels it can touch.
struct Stroke {
  std::variant<DrawQuad, DrawGlyph> item;
  /// The clip it is drawn under, in whole screen pixels.
  Rect clip;
  /// Every pixel it can touch lies within, in whole screen pixels and within the clip.
  Rect reach;

  bool operator==(const Stroke& other) const { return item == other.item && clip == other.clip; }
};

/// Finds where a frame can differ from the one before it. A pixel that only strokes drawn alike in
/// both frames reach, in the same order, is the same in both; all other pixels are in the areas.
class FrameChanges {
 public:
  /// A few areas of whole pixels, none of them overlapping, and remembers the frame for the next.
  std::vector<Rect> Next(std::vector<Stroke> frame, Vec2i screenSize);
  /// The next frame differs everywhere, as after a new size or lost pixels.
  void Forget() { isKnown = false; }
  /// How many strokes the frame given last begins with that the one before began with too.
  std::size_t SameStart() const { return sameStart; }

 private:
  std::vector<Stroke> last;
  bool isKnown = false;
  std::size_t sameStart = 0;
};

}  // namespace sous
