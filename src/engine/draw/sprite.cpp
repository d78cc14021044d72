/*
 * Looks a picture up by name once, when a sprite is made, and keeps the pointer that the screen
 * returns; reading from JSON takes the same path.
 */
#include "engine/draw/sprite.h"

#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "engine/core/outside_text.h"
#include "engine/device/device.h"

namespace sous {

Sprite::Sprite(std::string_view name) : picture(CurrentDevice().screen.FindPicture(name)) {
  if (!picture) throw FatalError(fmt::format("the picture {} is missing", OutsideText(name)));
}

void ReadJson(const JsonReader& reader, Sprite& sprite) {
  const auto name = reader.As<std::string>();
  sprite = name.empty() ? Sprite() : Sprite(name);
}

}  // namespace sous
