/*
 * Takes shots of the popups of the home screen, after making up scores and quest progress and
 * restarting the game. The functions build on each other: each of those that show popups ends by
 * closing its last one, so that the next finds the home buttons free. Within them too the order
 * counts, since a press relies on the tab or popup that the one before it opened.
 */
#include <chrono>

#include "gallery/sitting.h"
#include "game/common/calendar.h"
#include "game/progress/db_mapping_main.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr int kSilver = 5400;
constexpr int kGold = 260;

/// A week of scores and a quest to claim, as a home scene finds them after a restart.
void MakeUpAPast(Sitting& sitting) {
  int daysAgo = 0;
  for (const int score : {760, 1240, 540, 980, 410, 300}) {
    // The first score falls on today and each further one a day earlier, so 760 is of today and
    // 300 of five days ago.
    const CalendarDate date = DateOf(UtcNow() - std::chrono::days(daysAgo++));
    UserRecord().UpdateScoreTestData(date.year, date.month, date.day, score);
  }
  QuestHandler::AddTotalGame();
  QuestHandler::CheckBestScoreQuests();
  sitting.Restart();
  sitting.Snap("home", 13);
}

void ShowQuestsAndScores(Sitting& sitting) {
  sitting.PressAndSnap("ButtonQuest", "quests_daily");
  sitting.PressAndSnap("QuestTabButton1", "quests_achievements");
  sitting.PressAndSnap("ClaimButton", "quest_claimed");
  sitting.Press("CloseButton");

  sitting.PressAndSnap("ButtonScore", "scores_by_day");
  sitting.PressAndSnap("DateTabButton2", "scores_by_month");
  sitting.PressAndSnap("ShareButton", "scores_share");
  // Closes only what the share button opened. The scores stay open beneath, and the next press is
  // on one of their tabs.
  sitting.Press("CloseButton");
  sitting.PressAndSnap("ScoreTabButton2", "scores_offer");
  sitting.PressAndSnap("AdButton", "scores_average");
  sitting.Press("CloseButton");
}

void ShowShop(Sitting& sitting) {
  sitting.PressAndSnap("ButtonShop", "shop_gold");
  sitting.PressAndSnap("ProductTabButton1", "shop_boosters");
  sitting.PressAndSnap("ProductTabButton2", "shop_recipes");
  // The wheel turns with the pointer at the middle of the screen, over the list, to bring the
  // packages further along into view.
  sitting.Send({.kind = InputEvent::Kind::Wheel,
                .position = sitting.device.screen.Size() / 2.0f,
                .wheel = -20});
  sitting.Snap("shop_packages");
  sitting.Press("CloseButton");
}

void ShowChefsAndRecipes(Sitting& sitting) {
  sitting.PressAndSnap("ButtonCharacterSkin", "chefs");
  sitting.PressAndSnap("btnSkin2", "chefs_second_skin");
  sitting.PressAndSnap("btnArrowRight", "chefs_second_chef");
  sitting.PressAndSnap("btnSkin2", "chefs_required");
  sitting.Press("btnSkin1");
  sitting.PressAndSnap("btnBuy", "purchase_question");
  // Tried before the coins below are added, so that the shot shows the refusal.
  sitting.PressAndSnap("btnPurchaseCurrency", "not_enough_coins");
  sitting.Press("btnConfirm");

  // Added only after that refusal, and before the recipe is bought, whose select button the next
  // shots need.
  DBMappingMain::AddCurrency(CurrencyType::SilveCoin, kSilver);
  DBMappingMain::AddCurrency(CurrencyType::GoldCoin, kGold);
  sitting.PressAndSnap("ButtonRecipe", "recipes");
  sitting.Press("btnBuy");
  sitting.Press("btnPurchaseCurrency");
  sitting.PressAndSnap("btnSelect", "recipes_second_cuisine");
  sitting.Press("btnSelect");
  sitting.Press("btnBack");
}

}  // namespace

void ShowHomeScreens(Sitting& sitting) {
  sitting.PressAndSnap("ButtonMenu", "settings");
  sitting.PressAndSnap("ExitButton", "exit_question");
  // Declines to quit, since the sitting goes on with the same game.
  sitting.Press("btnCancel");
  MakeUpAPast(sitting);
  ShowQuestsAndScores(sitting);
  ShowShop(sitting);
  ShowChefsAndRecipes(sitting);
}

}  // namespace sous
