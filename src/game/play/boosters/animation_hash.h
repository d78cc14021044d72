#pragma once

#include <cstdint>

#include "engine/animation/animator.h"

namespace sous {

/// The animator states that the effects of boosters and skills have in common.
struct AnimationHash {
  static constexpr const char* kIdleState = "Idle";
  static constexpr const char* kAppearState = "Appear";
  static constexpr const char* kDisappearState = "Disappear";

  static std::int32_t Idle() { return Animator::StringToHash(kIdleState); }
  static std::int32_t Appear() { return Animator::StringToHash(kAppearState); }
  static std::int32_t Disappear() { return Animator::StringToHash(kDisappearState); }
};

}  // namespace sous
