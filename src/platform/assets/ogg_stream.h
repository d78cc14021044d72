#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sous {

/// Why the file is not one whole Ogg stream, or none when it is. It reads only the two ends of the
/// file, so a piece of music that was cut short is found without decoding all of it.
std::optional<std::string> OggStreamFault(const std::filesystem::path& file);

}  // namespace sous
