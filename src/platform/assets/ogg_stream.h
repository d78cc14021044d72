#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/files.h"

namespace sous {

/// Walks the pages of an Ogg file a piece at a time, and finds what the decoder would meet in it
/// but not before: a hole in its middle, a page that is damaged, a second stream after the first,
/// or an end that is missing. Pages are only framed and checked, not decoded, so a whole piece of
/// music is walked at a small part of the cost of playing it.
class OggStreamWalk {
 public:
  explicit OggStreamWalk(const std::filesystem::path& file);
  OggStreamWalk(const OggStreamWalk&) = delete;
  OggStreamWalk& operator=(const OggStreamWalk&) = delete;
  ~OggStreamWalk();

  /// Reads at most `bytes` more of the file. True once the walk is over.
  bool Continue(std::size_t bytes);
  /// Once the walk is over: why the file is not one whole Ogg stream, or none when it is.
  const std::optional<std::string>& Fault() const { return fault; }

 private:
  struct Pages;

  void Take(std::size_t read);
  void End();

  RegularFile file;
  std::unique_ptr<Pages> pages;
  std::optional<std::string> fault;
  bool over = false;
};

/// The whole walk at once.
std::optional<std::string> OggStreamFault(const std::filesystem::path& file);

}  // namespace sous
