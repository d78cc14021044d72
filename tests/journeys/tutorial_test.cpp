/*
 * Plays the game's tutorials through taps and drags on the screen, checking progress by tutorial
 * id and step number. The helpers form a chain: ReachTheDishLesson starts from a fresh game,
 * ReachTheFirstGame continues from it, and TakeTheTour takes over once the home screen is due.
 * Each one waits for the state it needs before it touches anything, so a test has to call them in
 * that order. Their assertions end just the helper, which is why tests wrap many of the calls in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include <string>
#include <vector>

#include <boost/json/serialize.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/random.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/customers/customer_controller.h"
#include "game/records/db_controller.h"
#include "support/play_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A move is the cell where the block is picked up, column first, and the column it is dragged to:
// kDishMove takes the block at column 5, row 1 to column 4.
constexpr BoardMove kRowMove{{1, 1}, 0};
constexpr BoardMove kDishMove{{5, 1}, 4};
constexpr BoardMove kComboMove{{4, 2}, 5};
constexpr Vec2 kAnywhere{20, 500};
constexpr float kDawdleTime = 300;
constexpr float kDawdleFrame = 0.1f;

class TutorialTest : public PlayTest {
 public:
  // With no current sequence this is false for every id and step, so it can be polled before a
  // tutorial begins and after the last has ended.
  static bool IsAt(int id, int step) {
    const auto sequence = TutorialManager::CurTutorialSeq();
    return sequence && sequence->TutorialId() == id && sequence->Step() == step;
  }

  // Looks at the direct children alone, so a parent without children shows nothing, and the
  // parent's own active state does not count.
  static bool Shows(const Ref<Node>& parent) {
    return std::ranges::any_of(parent->Children(), [](auto& child) { return child->IsActive(); });
  }
  static bool ShowsHand() { return Shows(TutorialManager::Instance()->TutorHandParent); }
  static bool ShowsStory() {
    return std::ranges::any_of(TutorialManager::Instance()->TutorBoxParentSpots, Shows);
  }

  // Both conditions must hold in the same poll, because a step becomes current before its hand
  // appears and a move made in between is refused.
  void WaitForHand(int id, int step) {
    ASSERT_TRUE(WaitUntil([=] { return IsAt(id, step) && ShowsHand(); })) << id << '.' << step;
  }

  // Waits at steps 2, 3 and 5. Step 4 needs no touch, as the row move alone leads from 3 to 5.
  void ReachTheDishLesson() {
    WaitForHand(1, 2);
    TapAt(kAnywhere);
    WaitForHand(1, 3);
    PlayMove(*this, kRowMove);
    WaitForHand(1, 5);
  }

  // Ends at step 1 of tutorial 2 without waiting for its hand, which comes up after that game has
  // been lost. Settle lets the board come to rest before the caller plays on.
  void ReachTheFirstGame() {
    ReachTheDishLesson();
    PlayMove(*this, kDishMove);
    WaitForHand(1, 7);
    PlayMove(*this, kComboMove);
    ASSERT_TRUE(WaitUntil([] { return IsAt(2, 1); }));
    Settle();
  }

  // Expects the tour at step 2 or on its way there. During the tour a tap on ButtonPlay moves to
  // the next step instead of starting a game, so four taps lead through steps 2 to 5, and the
  // button must then be free again.
  void TakeTheTour() {
    for (int step = 2; step <= 5; ++step) {
      WaitForHand(3, step);
      EXPECT_TRUE(ShowsStory());
      Tap("ButtonPlay");
    }
    ASSERT_TRUE(WaitForButton("ButtonPlay"));
    EXPECT_TRUE(UserRecord().IsTutorialCompleted());
    EXPECT_FALSE(ShowsHand() || ShowsStory() || TutorialManager::IsRunningTutorial());
  }

  /// Asks without adding an entry, which would change what comes first.
  static bool TourDone() {
    return std::ranges::any_of(UserRecord().TutorialDB().tutorialModels, [](const auto& tutorial) {
      return tutorial.tutorialId == kHomeTourTutorial && tutorial.isCompleted;
    });
  }

  /// Some minutes without a touch, in long frames to be quick.
  void Dawdle() {
    // 300 seconds in frames of 0.1 make about 3000 frames. The usual frame length is put back
    // afterwards, so that later gestures run at normal speed.
    frameSeconds = kDawdleFrame;
    Wait(kDawdleTime);
    frameSeconds = kFrameSeconds;
  }

  /// Tries the move at each turn, since a refused one must be made again.
  void PlayUntil(const BoardMove& move, int id, int step) {
    // The predicate itself plays the move, and no more than once per poll. It checks the step
    // before playing, so nothing is moved once the goal is reached, and again afterwards, so a
    // move that succeeds ends the wait at once.
    const bool reached = WaitUntil([&] {
      if (!IsAt(id, step) && BoardController::BoardState() == BoardState::UserDrag) {
        PlayMove(*this, move);
      }
      return IsAt(id, step);
    });
    ASSERT_TRUE(reached) << id << '.' << step;
  }

  /// One random tap or drag, anywhere.
  void Fidget(Random& random) {
    // The drag is level and up to 120 long either way. One that starts near an edge may end off
    // the screen: from x = 10, an offset of -120 leads to -110.
    const Vec2 size = device.screen.Size();
    const Vec2 from{random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
    Drag(from, from + Vec2(random.Range(-120.0f, 120.0f), 0));
  }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughAllThreeIntoASecondGame) {
  StartGame();
  ASSERT_NO_FATAL_FAILURE(ReachTheFirstGame());
  EXPECT_EQ(World::Current().Scene().GetInSubtree<Cell>().size(), 72);
  EXPECT_FALSE(ShowsStory() || FindButton("PauseButton"));

  // HasFailure ends the loop as well, since a failed EXPECT does not leave the test and the game
  // might then never be lost.
  while (!IsLost() && !HasFailure()) {
    for (const auto& spawn : Board().LstSpawn()) EXPECT_EQ(spawn.BlockType, BlockType::Ingredient);
    PlayMove(*this, BestMove());
    Settle();
  }
  WaitForHand(2, 1);
  EXPECT_FALSE(FindButton("ReplayButton"));
  TapAt(kAnywhere);
  ASSERT_NO_FATAL_FAILURE(TakeTheTour());

  Tap("ButtonPlay");
  Settle();
  EXPECT_TRUE(FindButton("PauseButton"));
  std::vector<std::string> steps;
  for (const auto& [name, value] : device.analytics.Take()) {
    // Keeping "Revive" in the filter makes the list below fail if a revive was reported, besides
    // fixing the number and order of the tutorial steps.
    if (name.starts_with("TutorialStep_") || name == "Revive") steps.push_back(name);
  }
  EXPECT_THAT(steps, ElementsAre("TutorialStep_1", "TutorialStep_2", "TutorialStep_3"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(TutorialTest, TheFirstBoardComesInWithoutTheRestOfTheScreen) {
  StartGame();
  ASSERT_TRUE(WaitForScene(GameSceneType::GameScene));
  bool bare = true;
  ASSERT_TRUE(WaitUntil([&] {
    // Once the button has been seen in any poll, bare stays false, so the check covers the whole
    // time up to the story and not just its first frame.
    bare = bare && !FindButton("btnBoosterOverheat");
    return ShowsStory();
  }));
  EXPECT_TRUE(bare);
}

TEST_F(TutorialTest, OnlyTheTargetMovesAndOnlyWhileItWouldServe) {
  StartGame();
  ASSERT_NO_FATAL_FAILURE(ReachTheDishLesson());
  // A block other than the lesson's target must stay where it is, even though the turn is the
  // player's.
  PlayMove(*this, {{7, 0}, 6});
  EXPECT_TRUE(Board().BlockAt({7, 0}));

  // Held until the order runs out, the block snaps back.
  Down(ScreenPointOfCell(kDishMove.from));
  Move(ScreenPointOfCell({kDishMove.toColumn, 1}));
  const auto isWaiting = [] {
    return CustomerController::customerOrderState() == CustomerOrderState::Waiting;
  };
  // The finger stays down over the target column until the order is gone. Both the release and the
  // repeated move must then leave the board in UserDrag, which shows that neither was played.
  ASSERT_TRUE(WaitUntil(isWaiting, 200));
  Up();
  PlayMove(*this, kDishMove);
  EXPECT_EQ(BoardController::BoardState(), BoardState::UserDrag);

  ASSERT_TRUE(WaitForTurn());
  Frames();
  PlayMove(*this, kDishMove);
  ASSERT_TRUE(WaitUntil([] { return IsAt(1, 7); }));
  // Step 7 is current by now but its hand is not up yet, so no ingredient may be dragged, the
  // right one included.
  Frames(10);
  for (const auto& block : Board().LstIngredients()) {
    EXPECT_FALSE(TutorialManager::ConditionDrag(*block)) << "before the hand shows";
  }
}

TEST_F(TutorialTest, LeavingTheLosePopupBeforeTheHandLeavesTheTourAlone) {
  StartGame();
  ASSERT_NO_FATAL_FAILURE(ReachTheFirstGame());
  LoseGame();
  ASSERT_TRUE(WaitForButton("HomeButton"));
  Tap("HomeButton");
  // Home is left for before the hand of tutorial 2 appears. The tour must still begin at its own
  // first step, with a story and no hand, and that step passes without a touch, as TakeTheTour
  // starts by waiting for step 2.
  Frames(2);
  EXPECT_FALSE(ShowsHand() || ShowsStory());
  Wait(2.5f);
  EXPECT_TRUE(IsAt(3, 1) && ShowsStory() && !ShowsHand());
  TakeTheTour();
}

TEST_F(TutorialTest, AHomeScreenWithoutATourTakesTheFirstTouch) {
  constexpr std::string_view kPath = "settings/tutorials.json";
  boost::json::value settings = ParseJson(device.content.Read(kPath).value());
  // Drops the last tutorial of the list, which is the tour. The changed settings must be in place
  // before StartGame for the game to read them.
  settings.at("Tutorials").as_array().pop_back();
  device.content.files[std::string(kPath)] = boost::json::serialize(settings);
  StartGame();
  ASSERT_NO_FATAL_FAILURE(ReachTheFirstGame());
  LoseGame();
  WaitForHand(2, 1);
  TapAt(kAnywhere);
  ASSERT_TRUE(WaitForButton("ButtonPlay"));
  EXPECT_FALSE(ShowsHand() || ShowsStory());

  Tap("ButtonPlay");
  EXPECT_TRUE(WaitForScene(GameSceneType::GameScene));
}

TEST_F(TutorialTest, APlayerWhoStopsForMinutesAtEachStepGetsThrough) {
  StartGame();
  WaitForHand(1, 2);
  Dawdle();
  TapAt(kAnywhere);
  // The guest of the dish lesson gives up meanwhile, and another comes.
  for (const auto& [move, next] : {std::pair(kRowMove, 5), std::pair(kDishMove, 7)}) {
    WaitForHand(1, next - 2);
    Dawdle();
    PlayUntil(move, 1, next);
  }
  Dawdle();
  PlayUntil(kComboMove, 2, 1);
  Settle();
  Dawdle();
  while (!IsLost() && !HasFailure()) {
    PlayMove(*this, BestMove());
    Settle();
  }
  WaitForHand(2, 1);
  Dawdle();
  TapAt(kAnywhere);
  for (int step = 2; step <= 5; ++step) {
    WaitForHand(3, step);
    Dawdle();
    TapAt(kAnywhere);
  }
  ASSERT_TRUE(WaitForButton("ButtonPlay"));
  EXPECT_TRUE(UserRecord().IsTutorialCompleted());
}

TEST_F(TutorialTest, AWildPlayerWhoKeepsRestartingGetsThrough) {
  Random random(7);
  StartGame();
  // Each life is longer than the last, so the restarts fall on ever later steps.
  for (int patience = 60; !TourDone(); patience += 45) {
    ASSERT_LT(patience, 3000);
    Restart();
    for (int i = 0; i < patience && !TourDone(); ++i) {
      Fidget(random);
    }
  }
}

TEST_F(TutorialTest, ATutorialThatIsSwitchedOffEndsAfterItsLastStep) {
  std::string settings = device.content.Read("settings/tutorials.json").value();
  // The search resumes at the place just replaced, which no longer matches, so each pass finds the
  // next entry until none is left.
  for (std::size_t at = 0; (at = settings.find("\"Enable\": true")) != std::string::npos;) {
    settings.replace(at, std::string_view("\"Enable\": true").size(), "\"Enable\": false");
  }
  device.content.files["settings/tutorials.json"] = settings;
  StartGame();
  // No touch is made here: tutorials that are switched off have to run through to this step by
  // themselves.
  ASSERT_TRUE(WaitUntil([] { return IsAt(2, 1); }));
  Settle();
  EXPECT_FALSE(ShowsText("Open!"));

  Restart();
  ASSERT_TRUE(WaitForButton("ButtonPlay"));
  EXPECT_TRUE(UserRecord().IsTutorialCompleted());
}

}  // namespace
}  // namespace sous
