#pragma once

#include "engine/core/enums.h"
#include "engine/core/math.h"

namespace sous {

/// Classes of aspect ratio. From the narrowest: SuperWide, Wide, FullHD, HD, Ipad, Square.
BOOST_DEFINE_ENUM_CLASS(ScreenType, FullHD, HD, Wide, SuperWide, Ipad, Square)

ScreenType ScreenTypeOf(Vec2 screenSize);
ScreenType CurrentScreenType();

}  // namespace sous
