/*
 * Checks command line words and ends the program with a message and a status. What is refused is
 * thrown as `std::invalid_argument`, which `ReadCommandLine` catches and passes to `ExitRefusing`;
 * requests for help and other failures have exits of their own.
 */
#include "engine/core/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/outside_text.h"

namespace sous {
namespace {

// Differs from the usual value of `EXIT_FAILURE`, so a calling script can tell a wrong call from a
// failed one.
constexpr int kRefusedStatus = 2;

void PrintUsage(std::FILE* stream, const Usage& usage) {
  fmt::print(stream, "usage: {}{}{}\n", usage.program, usage.words.empty() ? "" : " ", usage.words);
  if (!usage.about.empty()) fmt::print(stream, "{}\n", usage.about);
}

}  // namespace

void RefuseWord(std::string_view word) {
  throw std::invalid_argument(word.starts_with('-')
                                  ? fmt::format("unknown option {}", OutsideText(word))
                                  : fmt::format("unexpected word {}", OutsideText(word)));
}

std::string_view NamedPath(std::string_view option, std::string_view value) {
  if (value.empty()) throw std::invalid_argument(fmt::format("{} is given an empty name", option));
  return value;
}

void OptionsGiven::Take(std::string_view option) {
  if (std::ranges::find(given, option) != given.end()) {
    throw std::invalid_argument(fmt::format("{} is given twice", OutsideText(option)));
  }
  // Keeps a view and no copy, so the text must outlive this object, as the words of `argv` do.
  given.push_back(option);
}

namespace detail {

void ExitWithUsage(const Usage& usage) {
  PrintUsage(stdout, usage);
  std::exit(EXIT_SUCCESS);
}

void ExitRefusing(const Usage& usage, std::string_view refusal) {
  fmt::print(stderr, "{}: {}\n", usage.program, refusal);
  PrintUsage(stderr, usage);
  // `std::exit` does not destroy the local objects of its callers, so nothing that needs cleaning
  // up should be open yet.
  std::exit(kRefusedStatus);
}

void ExitFailing(const Usage& usage, std::string_view failure) {
  fmt::print(stderr, "{}: {}\n", usage.program, failure);
  std::exit(EXIT_FAILURE);
}

bool AsksForHelp(std::span<const std::string_view> words) {
  // Help is found in any position, even where an option's value would stand.
  return std::ranges::any_of(
      words, [](std::string_view word) { return word == "--help" || word == "-h"; });
}

}  // namespace detail
}  // namespace sous
