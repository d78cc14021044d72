#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/store.h"
#include "engine/scene/singleton.h"
#include "game/records/firebase_config_db.h"
#include "game/records/game_setting_db.h"
#include "game/records/gameplay_db.h"
#include "game/records/shop_db.h"
#include "game/records/user_db.h"

namespace sous {

struct DBKey {
  static constexpr std::string_view GAME_SETTING_DB = "GAME_SETTING_DB";
  static constexpr std::string_view USER_DB = "USER_DB";
  static constexpr std::string_view GAMEPLAY_DB = "GAMEPLAY_DB";
  static constexpr std::string_view SHOP_DB = "SHOP_DB";
  static constexpr std::string_view FIREBASE_CONFIG_DB = "FIREBASE_CONFIG_DB";
  /// Appended to a key, under which an unreadable text is kept.
  static constexpr std::string_view kDamagedSuffix = kKeptTextMark;
  /// Of one record: the first, and the latest after it.
  static constexpr int kMostKeptTexts = 10;

  /// The key of the `number`th text set aside from the record under `key`: the first goes under
  /// `kDamagedSuffix`, the second under "-2" after it, and so on.
  static std::string Damaged(std::string_view key, int number);
};

/// Owns the five stored records for the whole run. They are read when it is created, and each
/// stays at its address from then on.
class DBController : public VelmDB::Singleton<DBController> {
 public:
  DBController() { dontDestroyOnLoad = true; }

  /// The start-up barrier: raised a second after the records were read.
  static bool IsInitialized();

  GameSettingDB& GAME_SETTING_DB() { return settings; }
  UserDB& USER_DB() { return user; }
  GameplayDB& GAMEPLAY_DB() { return run; }
  ShopDB& SHOP_DB() { return shop; }
  FirebaseConfigDB& FIREBASE_CONFIG_DB() { return remote; }

  // Each makes the record the one in memory and writes it whole.
  void SetGAME_SETTING_DB(const GameSettingDB& record);
  void SetUSER_DB(const UserDB& record);
  void SetGAMEPLAY_DB(const GameplayDB& record);
  void SetSHOP_DB(const ShopDB& record);
  void SetFIREBASE_CONFIG_DB(const FirebaseConfigDB& record);

  /// Calls `onMissing` with the key when nothing is stored under it.
  static void CheckDependency(std::string_view key,
                              const std::function<void(std::string_view)>& onMissing);

  // For a record or a plain value; stored_value.h defines both.

  /// None when the text is absent or empty. Throws when it does not read as a `T`.
  template <class T>
  static std::optional<T> LoadDataByKey(std::string_view key);
  template <class T>
  static void Save(std::string_view key, const T& value);

 private:
  void OnInstanceCreated() override;
  void Initializing();
  Task<> Load();
  void SaveAll();

  template <class Visitor>
  void ForEachRecord(Visitor visit);

  GameSettingDB settings;
  UserDB user;
  GameplayDB run;
  ShopDB shop;
  FirebaseConfigDB remote;
};

inline GameSettingDB& SettingsRecord() { return DBController::Instance()->GAME_SETTING_DB(); }
inline UserDB& UserRecord() { return DBController::Instance()->USER_DB(); }
inline GameplayDB& RunRecord() { return DBController::Instance()->GAMEPLAY_DB(); }
inline ShopDB& ShopRecord() { return DBController::Instance()->SHOP_DB(); }
inline FirebaseConfigDB& RemoteRecord() { return DBController::Instance()->FIREBASE_CONFIG_DB(); }

}  // namespace sous
