/*
 * Prepares the game scene for a chosen chef with boosters in stock, and drives boosters, the skill
 * and the revive ad through the buttons on the screen. Row reads the board back as text, to be
 * compared with rows in the notation of SetBoard. FinishRuns closes a run: it waits until no
 * executor is busy, then checks that no effect and no booster turn is left over.
 */
#include "support/power_test.h"

#include <algorithm>

#include "game/play/boosters/booster_execute_handler.h"
#include "game/play/chef/character_execute_handler.h"
#include "game/records/db_controller.h"

namespace sous {

void PowerTest::StartPlayingAs(CharacterType chef) {
  StartAtHome();
  // The chef and the stock are in the records before the game scene opens, so the scene finds them
  // from its start.
  UserRecord().UnlockCharacterMenu(chef, CharacterSkinType::Skin1);
  UserRecord().SetSelectCharacterSkin(chef, CharacterSkinType::Skin1);
  for (const auto type : {BoosterType::Overheat, BoosterType::GodSlice, BoosterType::Frozen}) {
    UserRecord().AddBooster(type, kStock);
  }
  OpenGameScene();
  Settle();
  // Comes after Settle, since points from the first pass would otherwise be added on top of the
  // zero.
  RunRecord().currentScore = 0;
  RunRecord().SaveItself();
  Gauge().ResetPower();
}

int PowerTest::Score() { return RunRecord().CurrentScore(); }

std::string PowerTest::Row(int row) {
  std::string marks;
  for (int x = 0; x < Board().BoardSize().x; ++x) {
    const Ref<Ingredient> block = Board().BlockAt({x, row});
    if (!block) {
      marks += '.';
    } else if (block->IsBooster()) {
      // The enum's value is the index into the marks, here and for the ingredients below. Value 0
      // shows as '?', and at() throws for a value past the end.
      marks += std::string_view("?!/*").at(static_cast<int>(block->BoosterType()));
    } else {
      marks += std::string_view("?abcde").at(static_cast<int>(block->IngredientType()));
    }
  }
  return marks;
}

void PowerTest::UseSkill() {
  Chef().AddPowerScore(Gauge().PowerScore);
  Tap("btnUsePowerSkill");
}

void PowerTest::WatchReviveAd() {
  // The order matters: the button that closes the ad is awaited only after the ad was asked for.
  for (const char* button : {"AdReviveButton", "CloseAdButton"}) {
    ASSERT_TRUE(WaitForButton(button)) << button;
    Tap(button);
  }
  ASSERT_TRUE(WaitUntil([] { return !IsLost(); }));
}

bool PowerTest::WaitForBoardState(BoardState state) {
  return WaitUntil([state] { return BoardController::BoardState() == state; });
}

bool PowerTest::IsAnyExecuting() {
  return std::ranges::any_of(BoosterExecuteHandler::Instance()->lstBooster,
                             &Executor::IsExecuting) ||
         std::ranges::any_of(CharacterExecuteHandler::Instance()->lstCharacterSkill,
                             &Executor::IsExecuting);
}

bool PowerTest::IsAnyEffectShown() {
  // Gathers nodes from three places, the children of both handlers and the canvas that each skill
  // holds; a single active one is enough.
  std::vector<Ref<Node>> effects = BoosterExecuteHandler::Instance()->GetNode().Children();
  std::ranges::copy(CharacterExecuteHandler::Instance()->GetNode().Children(),
                    std::back_inserter(effects));
  for (const auto& skill : CharacterExecuteHandler::Instance()->lstCharacterSkill) {
    effects.emplace_back(skill->canvasCutSkill->GetNode());
  }
  return std::ranges::any_of(effects, &Node::IsActive);
}

void PowerTest::FinishRuns() {
  // An executor may still be busy when the board first settles, and its end may set the board
  // moving again, hence the second Settle.
  Settle();
  ASSERT_TRUE(WaitUntil([] { return !IsAnyExecuting(); }));
  Settle();
  EXPECT_FALSE(IsAnyEffectShown());
  EXPECT_FALSE(BoardController::IsTurnBoosterUsing());
}

}  // namespace sous
