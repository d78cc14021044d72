/*
 * Makes random identifiers and writes identifiers as text. Each random one comes from a new engine
 * seeded with the device's entropy.
 */
#include "game/common/guid.h"

#include <random>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "engine/device/device.h"

namespace sous {

Guid RandomGuid() {
  std::mt19937_64 engine(CurrentDevice().entropy.NextSeed());
  return boost::uuids::basic_random_generator<std::mt19937_64>(engine)();
}

std::string GuidText(const Guid& guid) { return boost::uuids::to_string(guid); }

}  // namespace sous
