#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"

namespace sous {

/// The pictures that `<sprite name="...">` can put into a text.
struct InlineSprites {
  std::map<std::string, Sprite, std::less<>> byName;
};

/// One character of a text, or one inline picture, with the tags that hold for it.
struct RichCharacter {
  char32_t character = 0;
  Sprite sprite;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

/// Reads UTF-8 with the tags `<color=#rrggbb>` (or a colour's name), `<size=n>`, `<b>`, `<i>` and
/// `<sprite name="x">`. What is no such tag stays in the text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

}  // namespace sous
