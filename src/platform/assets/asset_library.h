#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/screen.h"
#include "platform/assets/typeface.h"

namespace sous {

/// Knows the pictures, fonts and sounds of an asset folder, without any video or audio device.
class AssetLibrary {
 public:
  /// Throws `FatalError` when the list of pictures is missing or broken.
  explicit AssetLibrary(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder; }

  const Picture* FindPicture(std::string_view name) const;
  /// The copy that is baked at `percent` of the reference size.
  std::filesystem::path PictureFile(std::string_view name, int percent) const;

  /// Read on first use. Throws `FatalError` when it is unusable.
  const Typeface& GetFont(std::string_view name);

  /// Whether anything is in the place of its file, be it a sound or not.
  bool HasClip(std::string_view name) const;
  std::filesystem::path ClipFile(std::string_view name) const;
  /// Those of the sound folder as it is now.
  std::vector<std::string> ClipNames() const;
  /// Throws `FatalError` when its file is not one whole Ogg stream.
  void CheckClip(std::string_view name) const;

 private:
  void ReadPictureList();

  std::filesystem::path folder;
  std::map<std::string, Picture, std::less<>> pictures;
  std::map<std::string, Typeface, std::less<>> fonts;
};

/// The start of the line that stops the game on a sound file that it cannot play.
std::string UnusableSound(const std::filesystem::path& file);
/// Throws `FatalError` with that line and the fault, when there is one.
void ThrowIfUnusable(const std::filesystem::path& file, const std::optional<std::string>& fault);

/// The part of a screen that the library answers for.
class LibraryScreen : public Screen {
 public:
  explicit LibraryScreen(AssetLibrary& assets) : assets(assets) {}

  const Picture* FindPicture(std::string_view name) const final { return assets.FindPicture(name); }
  const Font& GetFont(std::string_view name) final { return assets.GetFont(name); }

 protected:
  const AssetLibrary& Assets() const { return assets; }

 private:
  AssetLibrary& assets;
};

}  // namespace sous
