#pragma once

#include <string>

#include <boost/uuid/uuid.hpp>

namespace sous {

using Guid = boost::uuids::uuid;

/// Of version 4, seeded by the device.
Guid RandomGuid();
/// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string GuidText(const Guid& guid);

}  // namespace sous
