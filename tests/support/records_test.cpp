/*
 * Runs an app to which only a DBController on a persistent node is added, and lets a test read and
 * alter the store beneath it.
 */
#include "support/records_test.h"

#include <utility>

#include "game/common/calendar.h"

namespace sous {

RecordsTest::RecordsTest() {
  Start([] { World::Current().Persistent().AddChild("DBController").Add<DBController>(); });
}

void RecordsTest::SetUtc(std::string_view time) { device.clock.SetUtc(ParseIsoText(time).value()); }

std::string RecordsTest::Stored(std::string_view key) const {
  // A missing key gives a text of its own, which tells it apart from a stored empty one.
  return device.store.GetString(key).value_or("(none)");
}

void RecordsTest::RestartWith(std::string_view key, std::string text) {
  // The text is written while the app is stopped, so nothing the old run saves on its way out can
  // replace it.
  Stop();
  device.store.SetString(key, std::move(text));
  Restart();
}

bool RecordsTest::Writes(std::string_view key, const std::function<void()>& operation) {
  // The added space makes the marker differ from the former text, so that writing the same text
  // again is noticed too. If nothing is written, the marker stays in the store.
  const std::string marker = Stored(key) + ' ';
  device.store.SetString(key, marker);
  operation();
  return Stored(key) != marker;
}

}  // namespace sous
