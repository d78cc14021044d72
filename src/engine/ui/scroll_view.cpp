/*
 * Moves `content` by its anchored height, through drags, wheel steps and a glide in each late
 * update. During a drag the update just measures the speed; afterwards `Glide` spends that speed
 * and draws the content back into range. `content` must be set before any of this runs.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"

namespace sous {
namespace {

constexpr float kWheelStep = 140;
/// How much of a pull past the end the content follows.
constexpr float kOverscroll = 0.3f;
// Rates for each second: at which a glide slows, an overscroll closes, and the measured speed of a
// drag follows the finger.
constexpr float kFriction = 3;
constexpr float kSpring = 16;
constexpr float kSpeedFollow = 25;
constexpr float kRestingSpeed = 5;

// The share left after decaying for this time. Two steps of 0.01 s leave as much as one of 0.02 s,
// so motion doesn't depend on the frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::ScrollTo(float offset) {
  velocity = 0;
  SetOffset(Clamped(offset));
}

void ScrollView::OnDragBegin(Vec2 position) {
  dragging = true;
  lastOffset = Offset();
  grip = Offset() - LocalHeightOf(position);
}

void ScrollView::OnDragMove(Vec2 position) {
  if (!dragging) return;
  const float pulled = grip + LocalHeightOf(position);
  // With a range of 0 to 500, a pull to 600 shows 530.
  SetOffset(std::lerp(Clamped(pulled), pulled, kOverscroll));
}

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * kWheelStep); }

void ScrollView::OnEnable() {
  if (content) ScrollTo(0);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time().unscaledDelta;
  // No time has passed, and the speed below divides by it.
  if (seconds <= 0) return;
  if (dragging) {
    const float speed = (Offset() - lastOffset) / seconds;
    velocity = std::lerp(speed, velocity, Remaining(kSpeedFollow, seconds));
  } else {
    Glide(seconds);
  }
  lastOffset = Offset();
}

void ScrollView::Glide(float seconds) {
  const float moved = Offset() + velocity * seconds;
  const float inRange = Clamped(moved);
  // Past an end the speed dies faster, so that it doesn't fight the spring.
  velocity *= Remaining(moved == inRange ? kFriction : 2 * kSpring, seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  SetOffset(std::lerp(inRange, moved, Remaining(kSpring, seconds)));
}

float ScrollView::Clamped(float offset) const {
  // Content shorter than the view gets the range 0 to 0; `std::clamp` needs its bounds in order.
  return std::clamp(offset, 0.0f, std::max(content->Size().y - GetNode().Size().y, 0.0f));
}

float ScrollView::LocalHeightOf(Vec2 position) const {
  return ApplyInverse(GetNode().LocalToWorld(), position).y;
}

void ScrollView::SetOffset(float offset) {
  content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

}  // namespace sous
