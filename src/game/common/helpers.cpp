/*
 * Derives identifiers from text and keeps an element's position within the screen.
 */
#include "game/common/helpers.h"

#include <cstdint>

#include <md5.h>

#include "engine/draw/camera.h"

namespace sous {

Guid Helpers::CreateGuidFromString(std::string_view text) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  Guid guid{};
  MD5Final(guid.begin(), &context);
  return guid;
}

Vec2 Helpers::ClampToScreen(const Node& element, Vec2 position) {
  const Camera& camera = Camera::Main();
  const Rect shown = Apply(camera.WorldToScreen() * element.LocalToWorld(), element.LocalRect());
  // The lower bound is applied last, so it wins for an oversized element: 120 pixels on a 100
  // pixel screen give -20, then 0.
  return glm::max(glm::min(position, camera.ScreenSize() - shown.Size()), Vec2(0));
}

}  // namespace sous
