#pragma once

#include <string>
#include <utility>

#include "engine/animation/skeleton_view.h"
#include "engine/core/enums.h"

namespace sous {

/// Named like the puppet's poses.
BOOST_DEFINE_ENUM_CLASS(CustomerMood, Idle, Happy, Unhappy)

/// The customers' puppet in one of its skins.
class CustomerModel : public SkeletonView {
 public:
  explicit CustomerModel(std::string skinName) { Show({}, std::move(skinName)); }

  void SetMood(CustomerMood mood) { Show({"customer", EnumName(mood)}, Skin()); }
};

}  // namespace sous
