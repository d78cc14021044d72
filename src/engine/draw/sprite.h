#pragma once

#include <string_view>

#include "engine/device/screen.h"

namespace sous {

class JsonReader;

/// Names a picture of the running app. A default one is no picture, and draws nothing.
class Sprite {
 public:
  Sprite() = default;
  /// Such as "ui/panel". Throws `FatalError` when there is no such picture.
  explicit Sprite(std::string_view name);

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string_view Name() const { return picture ? picture->name : std::string_view(); }
  /// In reference pixels.
  Vec2 Size() const { return picture ? picture->size : Vec2(0); }
  const Picture* GetPicture() const { return picture; }

 private:
  const Picture* picture = nullptr;
};

/// From the picture's name; an empty text is no picture.
void ReadJson(const JsonReader& reader, Sprite& sprite);

}  // namespace sous
