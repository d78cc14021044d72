/*
 * Assembles a device without a window from the given options: screen size, time, random seed,
 * transfer pace and folders. Devices with the same asset folder share one library, while the other
 * parts belong to each device.
 */
#include "platform/headless/headless_device.h"

#include <map>

#include "platform/assets/files.h"
#include "platform/store/sqlite_store.h"

namespace sous {
namespace {

/// Tests and fuzzers make devices by the thousand, so each folder is read once for all of them.
AssetLibrary& SharedLibrary(const std::filesystem::path& folder) {
  static std::map<std::filesystem::path, AssetLibrary> libraries;
  // The library is built only when the folder is new to the map. Entries of a `std::map` stay in
  // place as others join, so the references that devices hold remain valid.
  return libraries.try_emplace(folder, folder).first->second;
}

std::unique_ptr<MemoryStore> OpenStore(const HeadlessOptions& options, LogSink& log,
                                       const Clock& clock) {
  // Only a given data folder puts the save on disk; otherwise it is gone with the device.
  if (options.dataFolder) return std::make_unique<SqliteStore>(*options.dataFolder, log, clock);
  return std::make_unique<MemoryStore>();
}

}  // namespace

HeadlessDevice::HeadlessDevice(const HeadlessOptions& options)
    : assets(SharedLibrary(options.assetFolder ? *options.assetFolder : FindAssetFolder())),
      screen(assets, options.screenSize),
      sound(assets),
      content(options.contentFolder.value_or(assets.Folder())),
      clock(options.utc),
      entropy(options.seed),
      http(options.httpPace),
      ownedStore(OpenStore(options, log, clock)) {}

Device HeadlessDevice::Parts() {
  // The clock is polled here too, unlike the desktop's, which reads the system's time.
  return {
      screen,    input, sound,     haptics, store,        content, clock,
      entropy,   http,  analytics, ads,     remoteConfig, log,     {&clock, &sound, &http, &ads},
      "Headless"};
}

}  // namespace sous
