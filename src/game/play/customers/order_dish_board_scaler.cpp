/*
 * Moves its node by the offset listed for the current screen type when the node's rectangle is
 * resized, counting from a remembered base so that offsets do not add up.
 */
#include "game/play/customers/order_dish_board_scaler.h"

#include "engine/core/find.h"
#include "engine/scene/node.h"

namespace sous {
namespace {

constexpr float kZeroTolerance = 1e-5f;

}  // namespace

void OrderDishBoardScaler::SetOriginalPosition() {
  // At y 60 with an offset of 20 applied, the base is 40; without the subtraction, a second call
  // would take the offset into the base.
  OriginalPosition = GetNode().LocalPosition() - appliedOffset;
}

void OrderDishBoardScaler::UIHasChange() {
  // A base near zero counts as not taken yet.
  if (glm::length(OriginalPosition) < kZeroTolerance) SetOriginalPosition();
  const RatioDataCam* ratio = GetRatioDataCam();
  if (!ratio || !ratio->IsChangeCanvas) return;
  appliedOffset = ratio->Offset;
  GetNode().SetLocalPosition(OriginalPosition + appliedOffset);
}

const OrderDishBoardScaler::RatioDataCam* OrderDishBoardScaler::GetRatioDataCam() const {
  return FindFirst(lstRatio, &RatioDataCam::screenType, GetScreenType());
}

}  // namespace sous
