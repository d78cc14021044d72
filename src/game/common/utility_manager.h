#pragma once

#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/random.h"
#include "engine/scene/singleton.h"
#include "game/common/list_extensions.h"

namespace sous {

class ScrollView;

/// A text that is already in memory, as opposed to the path of one.
struct TextAsset {
  std::string_view text;
};

class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Small operations that many screens share. None of them needs the instance.
class UtilityManager : public SceneSingleton<UtilityManager> {
 public:
  // Random draws.

  /// Any member but the first, which stands for none.
  template <NamedEnum E>
  static E GetRandomEnum() {
    return static_cast<E>(Random::Shared().Range(1, kEnumCount<E>));
  }
  /// A multiple of `step` from `min` up to but without `max`, both cut to multiples toward 0.
  static int GetRandomNumberStep(int min, int max, int step);
  static float GetRandomFloatStep(float min, float max, float step);
  /// `min` plus whole steps, a step or more short of `max`; drawn with a generator of its own.
  static int GetRandomNumber(int min, int max, int step);
  /// A shuffled copy, drawn with a generator of its own.
  template <std::ranges::input_range Sequence>
  static auto Shuffle(const Sequence& sequence) {
    auto list = ToVector(sequence);
    Random rng = Random::Fresh();
    ListExtensions::ShuffleList(list, rng);
    return list;
  }

  // Nodes and layout.

  /// Rebuilds one layout after the other, each at once and again at the end of its frame.
  static void UpdateCanvas(std::vector<Ref<Node>> layouts);
  static void UpdateCanvas(const NodeRef& layout);
  /// These set the insets of a stretched rectangle from its parent's edges.
  static void SetPadding(Node& rect, float left, float top, float right, float bottom);
  static void SetHorizontalSize(Node& rect, float left, float right);
  static void SetVerticleSize(Node& rect, float top, float bottom);
  static void SetContentRect(Node& rect);
  /// For the node's whole subtree.
  static void SetGameObjectLayer(int layer, Node& node);
  static void SetGameObjectLayer(std::string_view layerName, Node& node);
  /// The position of the content that scrolls to `child`.
  static Vec2 SnapToPosition(const ScrollView& view, const Node& child);
  static bool IsCurrentScene(std::string_view sceneName);

  // Text.

  static std::string GetUniqueID();
  /// Cuts a long name short with "...".
  static std::string ShortName(std::string_view name);
  /// "GodSlice" gives "God Slice".
  static std::string SplitNameByType(std::string_view name);
  /// The number that the text starts with, or 0.
  static int ParseIntFromString(std::string_view text);
  /// The number formed by all digits of the text, or -1.
  static int ParseIntFromEnum(std::string_view text);
  /// All digits of the text.
  static std::string GetIntFromString(std::string_view text);

  // Tables.

  /// The first key, in the map's own order, that is greater than `index`; 0 without one.
  template <class Map>
  static int GetNextKey(int index, const Map& map) {
    for (const auto& [key, text] : map) {
      if (key > index) return key;
    }
    return 0;
  }

  /// A JSON array with one object of texts for each line below the header. Every comma parts two
  /// cells, and blank lines are skipped. Throws `CsvError` for a line that is short of cells or a
  /// column that is named twice.
  static std::string ConvertCsvFileToJsonObject(TextAsset table);
  /// The same for a file of the content folder; a missing one is a `CsvError` too.
  static std::string ConvertCsvFileToJsonObject(std::string_view path);
};

}  // namespace sous
