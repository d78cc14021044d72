#include "platform/render/frame_changes.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include <boost/container_hash/hash.hpp>

namespace sous {
namespace {

/// More areas than this cost more in walks over the frame than they save in pixels.
constexpr std::size_t kMostAreas = 6;
/// Areas this near each other are drawn as one, which spares a walk for a few pixels.
constexpr float kJoiningGap = 24;
/// Past this share of the screen, one area over all of it is the cheapest.
constexpr float kWholeScreenShare = 0.6f;

void Combine(std::size_t& seed, float value) { boost::hash_combine(seed, value); }
void Combine(std::size_t& seed, Vec2 value) {
  Combine(seed, value.x);
  Combine(seed, value.y);
}
void Combine(std::size_t& seed, const Rect& value) {
  Combine(seed, value.min);
  Combine(seed, value.max);
}
void Combine(std::size_t& seed, Color value) {
  for (const float channel : {value.r, value.g, value.b, value.a}) Combine(seed, channel);
}

std::size_t HashOf(const DrawQuad& quad) {
  std::size_t seed = boost::hash_value(quad.picture);
  for (std::size_t i = 0; i < quad.corners.size(); ++i) {
    Combine(seed, quad.corners[i]);
    Combine(seed, quad.colors[i]);
  }
  Combine(seed, quad.source);
  Combine(seed, quad.density);
  boost::hash_combine(seed, quad.blend);
  return seed;
}

std::size_t HashOf(const DrawGlyph& glyph) {
  std::size_t seed = boost::hash_value(glyph.font);
  boost::hash_combine(seed, glyph.character);
  for (int column = 0; column < Transform::length(); ++column) {
    for (int row = 0; row < Transform::col_type::length(); ++row) {
      Combine(seed, glyph.transform[column][row]);
    }
  }
  Combine(seed, glyph.outline);
  Combine(seed, glyph.color);
  return seed;
}

std::size_t HashOf(const Stroke& stroke) {
  std::size_t seed = std::visit([](const auto& item) { return HashOf(item); }, stroke.item);
  Combine(seed, stroke.clip);
  return seed;
}

Rect Join(const Rect& one, const Rect& other) {
  return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

/// Overlapping areas would be drawn twice, and a blended stroke would show it.
class Areas {
 public:
  void Add(Rect area) {
    if (area.IsEmpty()) return;
    for (auto near = FindNear(area); near != areas.end(); near = FindNear(area)) {
      area = Join(area, *near);
      areas.erase(near);
    }
    areas.push_back(area);
  }

  std::vector<Rect> Take(Vec2i screenSize) {
    const Rect screen{{}, Vec2(screenSize)};
    float covered = 0;
    for (Rect& area : areas) covered += AreaOf(area = area.Intersect(screen));
    if (areas.size() > kMostAreas || covered > kWholeScreenShare * AreaOf(screen)) return {screen};
    std::erase_if(areas, [](const Rect& area) { return area.IsEmpty(); });
    return std::move(areas);
  }

 private:
  std::vector<Rect>::iterator FindNear(const Rect& area) {
    const Rect grown{area.min - kJoiningGap, area.max + kJoiningGap};
    return std::ranges::find_if(
        areas, [&](const Rect& other) { return !grown.Intersect(other).IsEmpty(); });
  }

  std::vector<Rect> areas;
};

/// The strokes of the last frame that are drawn again, by their hash, in the order drawn.
class Earlier {
 public:
  explicit Earlier(const std::vector<Stroke>& strokes) : strokes(strokes) {
    for (std::size_t i = 0; i < strokes.size(); ++i) byHash[HashOf(strokes[i])].places.push_back(i);
  }

  /// The first of them, after the one found last, that is drawn alike. Those passed over are gone.
  bool Find(const Stroke& stroke) {
    const auto found = byHash.find(HashOf(stroke));
    if (found == byHash.end()) return false;
    Places& same = found->second;
    while (same.next < same.places.size() && same.places[same.next] < passed) ++same.next;
    for (std::size_t at = same.next; at < same.places.size(); ++at) {
      const std::size_t place = same.places[at];
      if (strokes[place] == stroke) {
        for (std::size_t gone = passed; gone < place; ++gone) isGone[gone] = true;
        passed = place + 1;
        return true;
      }
    }
    return false;
  }

  /// Those after the last that was found are gone too.
  void AddGone(Areas& areas) const {
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      if (isGone[i] || i >= passed) areas.Add(strokes[i].reach);
    }
  }

 private:
  struct Places {
    std::vector<std::size_t> places;
    std::size_t next = 0;
  };

  const std::vector<Stroke>& strokes;
  std::unordered_map<std::size_t, Places> byHash;
  std::vector<bool> isGone = std::vector<bool>(strokes.size());
  std::size_t passed = 0;
};

}  // namespace

std::vector<Rect> FrameChanges::Next(std::vector<Stroke> frame, Vec2i screenSize) {
  Areas areas;
  sameStart = 0;
  if (isKnown) {
    const auto [changed, _] = std::ranges::mismatch(frame, last);
    sameStart = changed - frame.begin();
  }
  if (!isKnown) {
    areas.Add({{}, Vec2(screenSize)});
  } else {
    // Matched in order, so that what lies between two kept strokes keeps its place between them.
    Earlier earlier(last);
    for (const Stroke& stroke : frame) {
      if (!earlier.Find(stroke)) areas.Add(stroke.reach);
    }
    earlier.AddGone(areas);
  }
  last = std::move(frame);
  isKnown = true;
  return areas.Take(screenSize);
}

}  // namespace sous
