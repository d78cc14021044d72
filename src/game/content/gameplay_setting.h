/*
 * Holds the frame rate and touch settings, with defaults, and rejects a frame rate of 0 or less
 * when validated.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/json_reader.h"

namespace sous {

struct GameplaySetting {
  void Validate(const JsonReader& reader) const {
    reader.Require(targetFrameRate > 0, "targetFrameRate", "must be above 0");
  }

  int targetFrameRate = 60;
  bool multiTouchEnabled = true;
};
BOOST_DESCRIBE_STRUCT(GameplaySetting, (), (targetFrameRate, multiTouchEnabled))

}  // namespace sous
