#pragma once

#include <string>
#include <string_view>

// The figures, as a Markdown table on the standard output.

namespace sous {

struct Row {
  enum class Bound { AtLeast, AtMost, Under };

  std::string what;
  double figure = 0;
  /// As it follows a number, with its space.
  std::string_view unit;
  Bound bound = Bound::Under;
  double target = 0;
  std::string detail;
};

void PrintHeading();
void Print(const Row& row);

}  // namespace sous
