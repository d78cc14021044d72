/*
 * Changes go to the stored record first and are reported afterwards, so whoever hears of a change
 * can already read the new state. Currency changes push an event for their coin, while spent
 * boosters and unlocks go to `QuestHandler` to be counted.
 */
#include "game/progress/db_mapping_main.h"

#include "game/common/event_dispatcher.h"
#include "game/content/so_container.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

void AnnounceBalance(CurrencyType type) {
  // A currency of another type is stored without an event.
  if (type == CurrencyType::GoldCoin) EventDispatcher::Push(EventId::CurrencyGoldCoin);
  if (type == CurrencyType::SilveCoin) EventDispatcher::Push(EventId::CurrencySilveCoin);
}

}  // namespace

void DBMappingMain::AddCurrency(CurrencyType type, int amount) {
  UserRecord().AddCurrency(type, amount);
  AnnounceBalance(type);
}

void DBMappingMain::SpendCurrency(CurrencyType type, int amount) {
  UserRecord().SpendCurrency(type, amount);
  AnnounceBalance(type);
}

bool DBMappingMain::CanSpendCurrency(CurrencyType type, int amount) {
  // A balance equal to the amount is enough: 100 pays for 100, while 99 leaves the record
  // untouched and pushes no event.
  if (UserRecord().GetCurrency(type) < amount) return false;
  SpendCurrency(type, amount);
  return true;
}

void DBMappingMain::AddBooster(BoosterType type, int amount) {
  UserRecord().AddBooster(type, amount);
}

void DBMappingMain::SpendBooster(BoosterType type, int amount) {
  UserRecord().SpendBooster(type, amount);
  QuestHandler::SpendBooster(type);
}

void DBMappingMain::UnlockCharacter(CharacterType chef) {
  const CharacterDataSO* data = SOContainer::CharacterMenu().GetCharacterData(chef);
  // A chef that the catalogue lacks, or lists without skins, is neither unlocked nor counted.
  if (!data || data->skins.empty()) return;
  UserRecord().UnlockCharacterMenu(chef, data->skins.front().skinType);
  QuestHandler::UnlockCharacter();
}

void DBMappingMain::UnlockCharacter(CharacterType chef, CharacterSkinType skin) {
  UserRecord().UnlockCharacterMenu(chef, skin);
  // Counts as a skin, where the overload without one counts as a character.
  QuestHandler::UnlockCharacterSkin();
}

void DBMappingMain::UnlockRecipeSkin(RecipeSkinType skin) {
  UserRecord().UnlockRecipeSkin(skin);
  QuestHandler::UnlockRecipeSkin();
}

void DBMappingMain::RemoveAd() { ShopRecord().SetPurchaseRemovedAd(); }

}  // namespace sous
