#pragma once

#include "game/play/customers/customer_controller.h"

namespace sous {

/// The shell and the models that the customer settings name.
void RegisterCustomerTemplates();

/// The queue goes into the column behind the counter, and the order board into the HUD's.
CustomerController& BuildCustomers(Node& behindCounter, Node& hud);

}  // namespace sous
