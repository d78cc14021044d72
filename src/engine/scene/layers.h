#pragma once

#include "engine/core/enums.h"

namespace sous {

/// The numbers of `Node::Layer` that have a name.
BOOST_DEFINE_ENUM_CLASS(NamedLayer, Default, UI)

}  // namespace sous
