/*
 * Turns asset names into files of one folder and keeps what has been read from them. The picture
 * list is read whole in the constructor, so a broken one stops the start and later lookups need no
 * disk. Fonts are read at first use and kept, while clips are only found, listed and checked here.
 */
#include "platform/assets/asset_library.h"

#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/outside_text.h"
#include "platform/assets/files.h"
#include "platform/assets/ogg_stream.h"

namespace sous {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kClipEnding = ".ogg";

}  // namespace

std::string UnusableSound(const fs::path& file) {
  return fmt::format("the sound {} is unusable", OutsidePath(file));
}

void ThrowIfUnusable(const fs::path& file, const std::optional<std::string>& fault) {
  if (fault) throw FatalError(fmt::format("{}: {}", UnusableSound(file), *fault));
}

AssetLibrary::AssetLibrary(fs::path folder) : folder(std::move(folder)) { ReadPictureList(); }

const Picture* AssetLibrary::FindPicture(std::string_view name) const {
  const auto found = pictures.find(name);
  // The pointer stays good as long as the library: the map is filled in the constructor alone, and
  // null means that the list has no such name.
  return found == pictures.end() ? nullptr : &found->second;
}

fs::path AssetLibrary::PictureFile(std::string_view name, int percent) const {
  return folder / fmt::format("art/{}@{}.png", name, percent);
}

const Typeface& AssetLibrary::GetFont(std::string_view name) {
  // Map entries do not move when others are added, so a font handed out earlier remains valid.
  if (const auto found = fonts.find(name); found != fonts.end()) return found->second;
  fs::path file = folder / fmt::format("fonts/{}.ttf", name);
  // A .ttf wins when both kinds are there. The error code keeps a failed look from throwing: it
  // counts as absent, and .otf is tried.
  if (std::error_code error; !fs::exists(file, error)) file.replace_extension("otf");
  return fonts.emplace(name, file).first->second;
}

bool AssetLibrary::HasClip(std::string_view name) const {
  // What is there in a file's place is not missing: the check of the clip names what it is.
  std::error_code error;
  return fs::exists(ClipFile(name), error);
}

fs::path AssetLibrary::ClipFile(std::string_view name) const {
  return folder / fmt::format("sound/{}{}", name, kClipEnding);
}

std::vector<std::string> AssetLibrary::ClipNames() const {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a sound folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder / "sound", error)) {
    // The stem is the name that `ClipFile` takes: click.ogg is listed as "click". Folders within
    // this one are not searched.
    if (entry.path().extension() == kClipEnding) names.push_back(entry.path().stem());
  }
  return names;
}

void AssetLibrary::CheckClip(std::string_view name) const {
  const fs::path file = ClipFile(name);
  ThrowIfUnusable(file, OggStreamFault(file));
}

void AssetLibrary::ReadPictureList() {
  const fs::path file = folder / "art/pictures.txt";
  std::string unreadable;
  const auto text = ReadFile(file, unreadable);
  if (!text) {
    throw FatalError(fmt::format("{} is missing or unreadable: {}", OutsidePath(file), unreadable));
  }

  std::istringstream lines(*text);
  // Skipping white space first lets blank lines at the end finish the loop, where they would
  // otherwise be read as a broken entry.
  while (!(lines >> std::ws).eof()) {
    Picture picture;
    // These are references into the slice, so the reads below fill the picture directly.
    auto& [left, top, right, bottom] = picture.slice;
    lines >> picture.name >> picture.size.x >> picture.size.y >> left >> top >> right >> bottom;
    // Catches a missing or non-numeric field as well as an empty size. The fields are parted by
    // white space, so a name cannot contain any.
    if (!lines || picture.size.x <= 0 || picture.size.y <= 0) {
      throw FatalError(
          fmt::format("{} is broken in line {}", OutsidePath(file), pictures.size() + 1));
    }
    pictures.emplace(picture.name, picture);
  }
}

}  // namespace sous
