#include "game/app/services.h"

namespace sous {

void BuildServices(Node& /*scene*/, const GameOptions& /*options*/) {}

}  // namespace sous
