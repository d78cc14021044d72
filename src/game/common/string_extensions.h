/*
 * Puts a text, unchanged, between an opening and a closing tag. As nothing is escaped, the result
 * of one call can be passed to another to combine styles, and tags already in the text stay in
 * effect.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace sous {

/// Wraps a text in rich-text tags.
struct StringExtensions {
  static std::string Color(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
  }
  static std::string Size(std::string_view text, int size) {
    return fmt::format("<size={0}>{1}</size>", size, text);
  }
  static std::string Bold(std::string_view text) { return fmt::format("<b>{}</b>", text); }
  static std::string Italic(std::string_view text) { return fmt::format("<i>{}</i>", text); }
};

}  // namespace sous
