#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/draw/sprite.h"
#include "game/common/game_enums.h"

namespace sous {

struct BoosterDataSO {
  BoosterType boosterType{};
  std::string boosterName;
  Sprite iconOnBoard;
  Sprite icon;
  Sprite iconGrey;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(BoosterDataSO, (),
                      (boosterType, boosterName, iconOnBoard, icon, iconGrey, description))

struct BoosterMenuSO {
  const BoosterDataSO* GetBoosterData(BoosterType type) const;

  /// The frame of a booster button that can be used, and of one that cannot.
  Sprite SprFrameNormal;
  Sprite SprFrameGrey;
  std::vector<BoosterDataSO> boosters;
};
BOOST_DESCRIBE_STRUCT(BoosterMenuSO, (), (SprFrameNormal, SprFrameGrey, boosters))

}  // namespace sous
