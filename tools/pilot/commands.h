#pragma once

#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "pilot/arguments.h"
#include "pilot/driver.h"

namespace sous {

struct Command {
  std::string_view name;
  /// Adds its findings to `answer`, or throws.
  void (*run)(Driver& driver, Arguments& arguments, boost::json::object& answer);
};

/// Carries out one line of the pilot's input and gives the line of JSON that answers it. Only a
/// `FatalError` gets through, since the game is then over.
std::string Answer(Driver& driver, std::string_view line);

/// The answer to a command that failed.
std::string Refusal(std::string_view reason);

}  // namespace sous
