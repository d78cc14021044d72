#pragma once

#include <cmath>
#include <concepts>

namespace sous {

class Text;

/// Halves are rounded to the even neighbour, and a result too large for an `int` saturates.
struct NumberExtensions {
  /// Rounded down.
  static int Millisecond(float seconds);
  static int Int(float value);
  /// Throws `std::invalid_argument` when the label shows no number.
  static int Int(const Text& label);
  /// The quotient, rounded.
  static int Round(int dividend, int divisor);
  static int Percent(float fraction);
  static float RoundTo(float value, int digits);

  /// Both ends are included.
  template <std::totally_ordered T>
  static bool InRange(T value, T min, T max) {
    return min <= value && value <= max;
  }
  static bool Equal(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }
};

}  // namespace sous
