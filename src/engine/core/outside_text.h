#pragma once

#include <string>
#include <string_view>

namespace sous {

/// What a line of the log may show of a text that comes from outside, such as a name in a file:
/// the text itself when it is short and plain, else in quotes, escaped to stay on one line, and
/// cut short with its length told.
std::string OutsideText(std::string_view text);

}  // namespace sous
