#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enums.h"

namespace sous {

/// Why writes are not becoming lasting. A save that could not be read, be it for want of room, one
/// that was found where the folder could be written at last, and another copy of the game saving
/// there hold for the run; the others may pass.
BOOST_DEFINE_ENUM_CLASS(SaveFault, None, DiskFull, WriteFailing, FolderNotWritable, SaveUnreadable,
                        SaveNeedsRoom, SaveFoundLater, FolderInUse, SaveLocked)

/// A key that holds this holds a text kept for a recovery by hand. The game reads one only when it
/// keeps another, so a store need not read them when it opens.
constexpr std::string_view kKeptTextMark = ".damaged";

/// The stored key/value settings. A write can be read back at once and becomes lasting with the
/// next `Commit`, together with all other writes since the last one or not at all.
class Store {
 public:
  virtual ~Store() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual std::optional<int> GetInt(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string value) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  /// Called by the app after every frame. A failure is logged, and the writes wait for a later one.
  virtual void Commit() = 0;
  /// Of the present stretch of failing commits, which ends only when commits have worked for a
  /// good while: what began it, or the other cause that failed them since.
  virtual SaveFault Fault() const = 0;
};

}  // namespace sous
