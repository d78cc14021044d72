/*
 * Turns tagged UTF-8 into a flat list of characters, each carrying the style in force where it
 * stood. One pass runs over the text: a `<...>` that `ApplyTag` accepts changes the parser's state
 * or adds a picture, and anything else is decoded as one code point and appended with the current
 * state. Pictures are looked up in the app-wide `InlineSprites` during the parse, so a name must
 * be registered before the text that uses it is read.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include <boost/locale/utf.hpp>

#include "engine/core/app_state.h"
#include "engine/core/find.h"

namespace sous {
namespace {

constexpr char32_t kReplacementCharacter = U'?';

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr std::array<NamedColor, 7> kNamedColors{{{"white", kWhite},
                                                  {"black", kBlack},
                                                  {"red", Color::Hex(0xff0000)},
                                                  {"green", Color::Hex(0x00ff00)},
                                                  {"blue", Color::Hex(0x0000ff)},
                                                  {"yellow", Color::Hex(0xffff00)},
                                                  {"orange", Color::Hex(0xff8000)}}};

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
  Number number{};
  // `from_chars` stops at the first character it can't use, so the end is checked too: "12px"
  // gives nothing rather than 12.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (const auto* named = FindFirst(kNamedColors, &NamedColor::name, text)) return named->color;
  // Only the long form passes, so "#fff" is refused and the value can't exceed 0xffffff.
  if (!text.starts_with('#') || text.size() != std::string_view("#rrggbb").size()) return {};
  const auto rgb = ParseNumber<std::uint32_t>(text.substr(1), 16);
  return rgb ? std::optional(Color::Hex(*rgb)) : std::nullopt;
}

std::optional<float> ParseSize(std::string_view text) {
  const auto size = ParseNumber<float>(text);
  // `from_chars` also reads "inf" and "nan", which would ruin the layout's sums.
  return size && std::isfinite(*size) && *size > 0 ? size : std::nullopt;
}

class Parser {
 public:
  std::vector<RichCharacter> Parse(std::string_view text) && {
    namespace utf = boost::locale::utf;
    while (!text.empty()) {
      const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
      // A refused tag gives up just its `<`, and reading goes on right behind it: in "<<b>x" the
      // first `<` is shown and "<b>" still works.
      if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
      const auto* next = text.begin();
      // Moves `next` on by at least one byte even when the input is malformed, so the loop ends.
      const utf::code_point decoded = utf::utf_traits<char>::decode(next, text.end());
      Append(utf::is_valid_codepoint(decoded) ? decoded : kReplacementCharacter, {});
      text = {next, text.end()};
    }
    return std::move(characters);
  }

 private:
  void Append(char32_t character, Sprite sprite) {
    characters.push_back({character, sprite, colors.back(), sizes.back(), bold, italic});
  }

  bool ApplyTag(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
      value = value.substr(1, value.size() - 2);
    }

    if (name == "color") return Push(colors, ParseColor(value));
    if (name == "size") return Push(sizes, ParseSize(value));
    if (name == "/color") return Pop(colors);
    if (name == "/size") return Pop(sizes);
    // The name is all that stands before the `=`, hence the space in it.
    if (name == "sprite name") return AppendSprite(value);
    if (name == "b" || name == "/b") {
      // Flags, not stacks: in "<b><b>x</b>y" the y is already plain.
      bold = name == "b";
    } else if (name == "i" || name == "/i") {
      italic = name == "i";
    } else {
      return false;
    }
    return true;
  }

  bool AppendSprite(std::string_view name) {
    const auto& sprites = AppState<InlineSprites>().byName;
    const auto found = sprites.find(name);
    if (found != sprites.end()) Append(0, found->second);
    return found != sprites.end();
  }

  template <class T>
  static bool Push(std::vector<std::optional<T>>& stack, std::optional<T> value) {
    // A bad value changes nothing and returns false, so "<size=0>" shows up as text.
    if (value) stack.push_back(value);
    return value.has_value();
  }

  template <class T>
  static bool Pop(std::vector<std::optional<T>>& stack) {
    // The bottom entry stays, so `back()` in `Append` has a value to read; a stray closing tag is
    // swallowed.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<RichCharacter> characters;
  // The empty bottom entry means that no tag holds and the text's own style applies.
  std::vector<std::optional<Color>> colors{std::nullopt};
  std::vector<std::optional<float>> sizes{std::nullopt};
  bool bold = false;
  bool italic = false;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) { return Parser().Parse(text); }

}  // namespace sous
