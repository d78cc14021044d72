#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "engine/device/device.h"

namespace sous {

/// Reads a file of the content folder. Any flaw in it is a `FatalError` naming file and member.
template <class T>
T LoadJsonAsset(std::string_view path) {
  const auto text = CurrentDevice().content.Read(path);
  if (!text) throw FatalError(fmt::format("{}: the file is missing or unreadable", path));
  try {
    return FromJson<T>(*text, JsonRules::Asset);
  } catch (const JsonError& error) {
    throw FatalError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace sous
