/*
 * Changes the player record in memory and then hands the whole of it to `DBController`. Menu
 * entries are looked up by their key and appended on first use, so callers need not check that one
 * exists. The getters return references into the record, and a change made through one is stored
 * only by a later `SaveItself`.
 */
#include "game/records/user_db.h"

#include <algorithm>

#include "game/records/db_controller.h"
#include "game/records/entries.h"

namespace sous {
namespace {

/// None for a number that is no currency.
int UserDB::* BalanceOf(CurrencyType type) {
  // A number from outside the enum matches no case and falls through to the null below, which
  // callers must test before using it.
  switch (type) {
    case CurrencyType::SilveCoin: return &UserDB::silveCoin;
    case CurrencyType::GoldCoin: return &UserDB::goldCoin;
  }
  return nullptr;
}

// Raising the total to the amount first keeps the result at 0 or more: 30 less 50 becomes 50 - 50
// = 0, and 80 less 50 is 30. The amount must be positive, since -5 would add 5.
void Deduct(int& total, int amount) { total = std::max(total, amount) - amount; }

// Saves only for a new entry, so that looking up an existing one costs no write.
template <class Entry>
Entry& SavedIfCreated(const UserDB& record, FoundEntry<Entry> found) {
  if (found.created) record.SaveItself();
  return found.entry;
}

}  // namespace

int UserDB::GetCurrency(CurrencyType type) const {
  const auto balance = BalanceOf(type);
  return balance ? this->*balance : 0;
}

void UserDB::AddCurrency(CurrencyType type, int amount) {
  const auto balance = BalanceOf(type);
  if (!balance || amount <= 0) return;
  AddSaturating(this->*balance, amount);
  SaveItself();
}

void UserDB::SpendCurrency(CurrencyType type, int amount) {
  const auto balance = BalanceOf(type);
  if (!balance || amount <= 0) return;
  Deduct(this->*balance, amount);
  SaveItself();
}

void UserDB::UpdateScoreData(int score) {
  scoreHistoryData.UpdateScore(score);
  SaveItself();
}

void UserDB::UpdateScoreTestData(int year, int month, int day, int score) {
  scoreHistoryData.UpdateScore(year, month, day, score);
  SaveItself();
}

void UserDB::SetCompletedFirstGame() {
  isCompletedFirstGame = true;
  SaveItself();
}

RecipeSkinModel& UserDB::GetRecipeSkin(RecipeSkinType type) {
  return SavedIfCreated(*this,
                        FindOrAppend(recipeMenu.skinModels, &RecipeSkinModel::skinType, type));
}

void UserDB::UnlockRecipeSkin(RecipeSkinType type) {
  // A new entry was already saved by the getter, but still locked, so the save below is needed in
  // either case.
  GetRecipeSkin(type).unlocked = true;
  SaveItself();
}

bool UserDB::SetSelectRecipeSkin(RecipeSkinType type) {
  if (recipeMenu.currentSkin == type) return false;
  recipeMenu.currentSkin = type;
  SaveItself();
  return true;
}

CharacterSkinEntry UserDB::GetCharacterSkin(CharacterType chef, CharacterSkinType skin) {
  CharacterModel& character =
      FindOrAppend(characterMenu.characterModels, &CharacterModel::characterType, chef).entry;
  // The character is in place before its skin is looked up, so the save for a new skin holds both.
  return {character, SavedIfCreated(*this, character.GetSkinModel(skin))};
}

// A chef counts as owned once `Skin1` is unlocked. Asking can append the entry and save, hence not
// const.
bool UserDB::CheckUnlockDefault(CharacterType chef) {
  return GetCharacterSkin(chef, CharacterSkinType::Skin1).skin.unlocked;
}

void UserDB::UnlockCharacterMenu(CharacterType chef, CharacterSkinType skin) {
  GetCharacterSkin(chef, skin).skin.unlocked = true;
  SaveItself();
}

bool UserDB::SetSelectCharacterSkin(CharacterType chef, CharacterSkinType skin) {
  if (characterMenu.currentCharacter == chef && characterMenu.currentSkin == skin) return false;
  characterMenu.currentCharacter = chef;
  characterMenu.currentSkin = skin;
  SaveItself();
  return true;
}

BoosterModel& UserDB::GetBooster(BoosterType type) {
  return SavedIfCreated(*this,
                        FindOrAppend(boosterMenu.boosterModels, &BoosterModel::boosterType, type));
}

void UserDB::AddBooster(BoosterType type, int amount) {
  // Checked before `GetBooster`, so that an ignored amount does not append an entry.
  if (amount <= 0) return;
  AddSaturating(GetBooster(type).stockAmount, amount);
  SaveItself();
}

void UserDB::SpendBooster(BoosterType type, int amount) {
  if (amount <= 0) return;
  Deduct(GetBooster(type).stockAmount, amount);
  SaveItself();
}

TutorialModel& UserDB::GetTutorial(int id) {
  return SavedIfCreated(*this,
                        FindOrAppend(tutorial.tutorialModels, &TutorialModel::tutorialId, id));
}

void UserDB::SetCompletedTutorial(int id) {
  GetTutorial(id).isCompleted = true;
  SaveItself();
}

// Goes by the order of the list, not by the ids.
const TutorialModel* UserDB::GetCurrentTutorial() const {
  return FindFirst(tutorial.tutorialModels, &TutorialModel::isCompleted, false);
}

// With no tutorials listed, the result is the default: all completed, with id -1.
TutorialProgress UserDB::CheckAllTutorialCompleted() const {
  const TutorialModel* open = GetCurrentTutorial();
  return open ? TutorialProgress{false, open->tutorialId} : TutorialProgress{};
}

void UserDB::SaveItself() const { DBController::Instance()->SetUSER_DB(*this); }

}  // namespace sous
