/*
 * Turns the exceptions left in the device's log into test failures when the fixture is destroyed,
 * unless ExpectException has removed them before.
 */
#include "support/driver_test.h"

namespace sous {

DriverTest::~DriverTest() {
  // Stopping comes first so that exceptions from the shutdown are in the log when it is read.
  Stop();
  for (const std::string& text : device.log.exceptions) {
    ADD_FAILURE() << "An exception was logged: " << text;
  }
}

void DriverTest::ExpectException(std::string_view part) {
  const auto excused = std::erase_if(device.log.exceptions, [part](const std::string& text) {
    return text.find(part) != std::string::npos;
  });
  if (excused == 0) ADD_FAILURE() << "No exception was logged that says: " << part;
}

}  // namespace sous
