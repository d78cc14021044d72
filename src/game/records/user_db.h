#pragma once

#include <string>
#include <utility>

#include <boost/describe/class.hpp>

#include "game/common/game_enums.h"
#include "game/records/game_quest_data.h"
#include "game/records/score_history.h"
#include "game/records/user_game_data.h"
#include "game/records/user_menus.h"

namespace sous {

struct CharacterSkinEntry {
  CharacterModel& character;
  CharacterSkinModel& skin;
};

struct TutorialProgress {
  bool allCompleted = true;
  /// Of the first tutorial that is not completed.
  int tutorialId = -1;

  bool operator==(const TutorialProgress&) const = default;
};

/// The player record. Every operation that changes it saves it, and so does a getter that had to
/// append the entry it was asked for. Amounts of 0 or less are ignored, and spending stops at 0.
struct UserDB {
  std::string userID;
  std::string userName;
  int silveCoin = 0;
  int goldCoin = 0;
  RecipeMenuDB recipeMenu;
  CharacterMenuDB characterMenu;
  ScoreHistoryData scoreHistoryData{0};
  BoosterMenuDB boosterMenu;
  UserGameData userGameData;
  sous::TutorialDB tutorial;
  /// Empty until the quest service has filled it.
  GameQuestData gameQuestData;
  bool isCompletedFirstGame = false;

  RecipeMenuDB& RecipeMenu() { return recipeMenu; }
  CharacterMenuDB& CharacterMenu() { return characterMenu; }
  ScoreHistoryData& ScoreHistoryDB() { return scoreHistoryData; }
  BoosterMenuDB& BoosterMenu() { return boosterMenu; }
  UserGameData& UserGameDB() { return userGameData; }
  sous::TutorialDB& TutorialDB() { return tutorial; }
  GameQuestData& GameQuestDB() { return gameQuestData; }
  /// Does not save.
  void SetGameQuestDB(GameQuestData quests) { gameQuestData = std::move(quests); }
  /// Saves what has been changed in the quest state and the counters.
  void UpdateGameQuestData() const { SaveItself(); }

  int GetCurrency(CurrencyType type) const;
  void AddCurrency(CurrencyType type, int amount);
  void SpendCurrency(CurrencyType type, int amount);

  int BestScore() const { return scoreHistoryData.BestScore; }
  void UpdateScoreData(int score);
  void UpdateScoreTestData(int year, int month, int day, int score);
  void SetCompletedFirstGame();

  RecipeSkinModel& GetRecipeSkin(RecipeSkinType type);
  void UnlockRecipeSkin(RecipeSkinType type);
  /// Whether the selection changed.
  bool SetSelectRecipeSkin(RecipeSkinType type);

  CharacterSkinEntry GetCharacterSkin(CharacterType chef, CharacterSkinType skin);
  /// Whether the chef is owned.
  bool CheckUnlockDefault(CharacterType chef);
  void UnlockCharacterMenu(CharacterType chef, CharacterSkinType skin);
  /// Whether the selection changed.
  bool SetSelectCharacterSkin(CharacterType chef, CharacterSkinType skin);

  BoosterModel& GetBooster(BoosterType type);
  void AddBooster(BoosterType type, int amount);
  void SpendBooster(BoosterType type, int amount);

  TutorialModel& GetTutorial(int id);
  void SetCompletedTutorial(int id);
  /// The first that is not completed, or none.
  const TutorialModel* GetCurrentTutorial() const;
  TutorialProgress CheckAllTutorialCompleted() const;
  bool IsTutorialCompleted() const { return GetCurrentTutorial() == nullptr; }

  void SaveItself() const;
};
BOOST_DESCRIBE_STRUCT(UserDB, (),
                      (userID, userName, silveCoin, goldCoin, recipeMenu, characterMenu,
                       scoreHistoryData, boosterMenu, userGameData, tutorial, gameQuestData,
                       isCompletedFirstGame))

}  // namespace sous
