#pragma once

#include <exception>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace sous {

/// How a program is called, which answers `--help` and follows a refusal.
struct Usage {
  std::string_view program;
  /// What may follow the program's name, on one line.
  std::string_view words;
  /// What the program does, or none.
  std::string_view about;
};

/// A refusal of a word that is no option of the program, or is not in its place. Every word of the
/// command line that a refusal names is escaped as outside text, so that it stays on its line.
[[noreturn]] void RefuseWord(std::string_view word);

/// The value of an option that names a folder or a file. Refuses an empty one, which the system
/// would take for the folder that the program runs in.
std::string_view NamedPath(std::string_view option, std::string_view value);

/// The options or names that may be given once, each refused when it comes again.
class OptionsGiven {
 public:
  void Take(std::string_view option);

 private:
  std::vector<std::string_view> given;
};

namespace detail {

[[noreturn]] void ExitWithUsage(const Usage& usage);
[[noreturn]] void ExitRefusing(const Usage& usage, std::string_view refusal);
[[noreturn]] void ExitFailing(const Usage& usage, std::string_view failure);
bool AsksForHelp(std::span<const std::string_view> words);

}  // namespace detail

/// Reads the words after a program's name with `parse`, which throws `std::invalid_argument` on
/// what it refuses. It does so before the program opens or makes anything: `--help` prints the
/// usage on standard output and ends the program with 0, and a refusal is named on standard error
/// with the usage and ends it with 2. Anything else that `parse` throws, such as the system
/// refusing a path, is one line on standard error and ends the program with 1.
template <class Parse>
auto ReadCommandLine(int argc, const char* const* argv, const Usage& usage, Parse parse) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (detail::AsksForHelp(words)) detail::ExitWithUsage(usage);
  try {
    return parse(std::span<const std::string_view>(words));
  } catch (const std::invalid_argument& refusal) {
    detail::ExitRefusing(usage, refusal.what());
  } catch (const std::exception& failure) {
    detail::ExitFailing(usage, failure.what());
  }
}

}  // namespace sous
