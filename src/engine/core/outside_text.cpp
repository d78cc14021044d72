#include "engine/core/outside_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace sous {
namespace {

/// An empty text is quoted too, or a line would show nothing where it names one.
bool IsPlain(std::string_view text, std::size_t longest) {
  return !text.empty() && text.size() <= longest && std::ranges::all_of(text, [](char each) {
    return each > ' ' && each != '"' && each != '\\' && each < '\x7f';
  });
}

/// Where a cut leaves no character of UTF-8 in halves.
std::size_t CutAt(std::string_view text, std::size_t longest) {
  std::size_t end = longest;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return end;
}

}  // namespace

std::string OutsideText(std::string_view text, std::size_t longest) {
  if (IsPlain(text, longest)) return std::string(text);
  if (text.size() <= longest) return fmt::format("{:?}", text);
  return fmt::format("{:?}... ({} bytes)", text.substr(0, CutAt(text, longest)), text.size());
}

std::string OutsidePath(const std::filesystem::path& path) {
  return OutsideText(path.native(), kLongestPath);
}

}  // namespace sous
