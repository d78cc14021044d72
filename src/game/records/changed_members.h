#pragma once

#include <string>
#include <vector>

#include <boost/json/value.hpp>

namespace sous {

/// The members that a stored text holds and a record read from it does not hold as they were,
/// by their paths, such as "userGameData.ListComboX[2]". A list counts once, at its first
/// difference. Members that `kept` lacks are unknown to the record and null ones are as good as
/// absent, so neither counts; a number counts as kept when it is to a float's precision.
std::vector<std::string> ChangedMembers(const boost::json::value& stored,
                                        const boost::json::value& kept);

}  // namespace sous
