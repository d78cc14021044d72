#pragma once

#include "game/play/customers/order_dish_handler.h"

namespace sous {

/// The speech bubble between the chef and the ordering customer.
OrderDishHandler& BuildOrderBoard(Node& column);

}  // namespace sous
