#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/records/db_controller.h"
#include "support/driver_test.h"

namespace sous {

/// A running app with the records of a first start, on 1 March 2027 at 10:00 UTC, and nothing else.
class RecordsTest : public DriverTest {
 public:
  RecordsTest();

  /// Takes an ISO text.
  void SetUtc(std::string_view time);
  std::string Stored(std::string_view key) const;
  /// Quits, puts the text under the key and starts again.
  void RestartWith(std::string_view key, std::string text);
  /// Whether the operation writes the record, be it with the same text.
  bool Writes(std::string_view key, const std::function<void()>& operation);
};

}  // namespace sous
