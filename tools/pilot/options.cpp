/*
 * Reads the command line as pairs of a name and its value, and fills a PilotOptions whose other
 * members keep their defaults. Numbers and times go through the same parsers as the arguments of
 * commands, so they are refused with the same messages.
 */
#include "pilot/options.h"

#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "pilot/arguments.h"

namespace sous {
namespace {

constexpr int kLongestScreenSide = 8192;

Vec2i ParseScreenSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) throw std::invalid_argument("a size is written 540x960");
  // For 540x960 the cross is at 3, which leaves 540 before it and 960 after it.
  return {ParseWithin(text.substr(0, cross), "the width", 1, kLongestScreenSide),
          ParseWithin(text.substr(cross + 1), "the height", 1, kLongestScreenSide)};
}

/// Throws what the system says of a path that it cannot look into, such as one too long.
bool IsUnbuilt(std::string_view option, const std::filesystem::path& assetFolder) {
  std::error_code error;
  // On an error exists gives false, so the second look is skipped and the error survives. A folder
  // that is merely missing sets no error.
  const bool unbuilt =
      exists(assetFolder / "settings", error) && !exists(assetFolder / "fonts", error);
  if (error) throw std::system_error(error, std::string(option));
  return unbuilt;
}

}  // namespace

PilotOptions ParsePilotOptions(std::span<const std::string_view> words) {
  PilotOptions options;
  OptionsGiven given;
  for (; !words.empty(); words = words.subspan(2)) {
    const std::string_view name = words[0];
    given.Take(name);
    // Called within the branches, so an unknown name is refused as such and not for a missing
    // value. It also guards the loop's step of two, since it throws when just the name is left.
    const auto value = [&] {
      if (words.size() < 2) throw std::invalid_argument(fmt::format("{} needs a value", name));
      return words[1];
    };
    if (name == "--data") {
      options.device.dataFolder = NamedPath(name, value());
    } else if (name == "--seed") {
      // The type is spelled out because 0 alone would be taken for an int and clash with the upper
      // bound.
      options.device.seed = ParseWithin<std::uint64_t>(value(), "the seed", 0,
                                                       std::numeric_limits<std::uint64_t>::max());
    } else if (name == "--size") {
      options.device.screenSize = ParseScreenSize(value());
    } else if (name == "--utc") {
      options.device.utc = ParseTime(value());
    } else if (name == "--remote") {
      options.game.remoteConfigUrl = value();
    } else if (name == "--remote-ca") {
      options.game.remoteConfigCaFile = NamedPath(name, value());
    } else if (name == "--assets") {
      // The project's own `assets`, or a copy of it, borrows the build's pictures and fonts.
      const std::string_view folder = NamedPath(name, value());
      (IsUnbuilt(name, folder) ? options.device.contentFolder : options.device.assetFolder) =
          folder;
    } else {
      RefuseWord(name);
    }
  }
  return options;
}

}  // namespace sous
