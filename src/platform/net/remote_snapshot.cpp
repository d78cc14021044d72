/*
 * Turns the JSON object a server sent into two parallel lists sorted by key, then answers lookups
 * by binary search. Find depends on the order that Parse leaves, and on both lists having the same
 * length.
 */
#include "platform/net/remote_snapshot.h"

#include <algorithm>
#include <utility>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace sous {

std::variant<RemoteSnapshot, std::string> RemoteSnapshot::Parse(std::string body) {
  boost::json::error_code error;
  const boost::json::value document = boost::json::parse(body, error);
  if (error) return "the answer is no JSON: " + error.message();
  if (!document.is_object()) return std::string("the answer is no JSON object");

  std::vector<const boost::json::key_value_pair*> members;
  members.reserve(document.get_object().size());
  // A null member is left out, so its key reads as one that is not there.
  for (const auto& member : document.get_object()) {
    if (!member.value().is_null()) members.push_back(&member);
  }
  std::ranges::sort(members, {}, [](const auto* member) { return member->key(); });

  RemoteSnapshot snapshot;
  snapshot.body = std::move(body);
  snapshot.keys.reserve(members.size());
  snapshot.values.reserve(members.size());
  for (const auto* member : members) {
    const boost::json::value& value = member->value();
    snapshot.keys.emplace_back(member->key());
    // Text is taken without its quotes, so "5" and 5 both read as 5.
    snapshot.values.push_back(value.is_string() ? std::string(value.get_string())
                                                : serialize(value));
  }
  return snapshot;
}

std::string RemoteSnapshot::Find(std::string_view key) const {
  // Among a and c, looking for b stops at c, which differs, so the answer is empty.
  const auto place = std::ranges::lower_bound(keys, key);
  if (place == keys.end() || *place != key) return {};
  return values[place - keys.begin()];
}

}  // namespace sous
