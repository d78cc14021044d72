/*
 * Plays the boosters Overheat, GodSlice and Frozen through a running game and checks the board,
 * price, score and save they leave behind. A typical test lays out a board, presses a booster
 * button, answers the prompt with a picked cell and lets the runs finish; Frozen takes no pick.
 * Boards are written top row first, so the last string is Row(0), and a dot is an empty cell.
 * Prices are read both from the live records and from the committed save, because several tests
 * require the save to be right after each watched frame. Cuts are counted by their sound, and uses
 * by their analytics event.
 */
#include <algorithm>
#include <deque>
#include <functional>
#include <string_view>
#include <variant>

#include "engine/core/find.h"
#include "engine/core/json_reader.h"
#include "engine/scene/world.h"
#include "game/common/event_dispatcher.h"
#include "game/content/so_container.h"
#include "game/play/boosters/button_booster_ui.h"
#include "game/records/db_controller.h"
#include "game/ui/popups/message_popups.h"
#include "game/ui/popups/notify_popup_handler.h"
#include "support/power_test.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;
using enum BoosterType;

// Holds what the tests share: button lookups, reads of the committed save, a check run after each
// frame, and counters that are emptied as they are read. A test that wants only its own sounds or
// events has to take the earlier ones first.
class BoostersTest : public PowerTest {
 public:
  BoostersTest() { StartPlayingAs(CharacterType::Celeste); }

  // Looks the button up on each call, by a name such as "btnBoosterOverheat", so a test can go on
  // using it after the scene has been replaced.
  static ButtonBoosterUI& ButtonOf(BoosterType type) {
    return *FindButton("btnBooster" + EnumName(type))
                .value()
                .button->GetNode()
                .Get<ButtonBoosterUI>();
  }

  /// The boosters whose buttons are not grey.
  static std::vector<BoosterType> Lit() {
    // The order matters: erasing keeps it, and the tests compare the result with ElementsAre,
    // which is order-sensitive.
    std::vector<BoosterType> lit{Overheat, GodSlice, Frozen};
    std::erase_if(lit, [](BoosterType type) {
      return ButtonOf(type).imgBtnBooster->sprite == SOContainer::BoosterMenu().SprFrameGrey;
    });
    return lit;
  }

  // Reads the live record, which may be ahead of the save; StoredFor gives the committed figure.
  static int Stock(BoosterType type) { return UserRecord().GetBooster(type).stockAmount; }

  /// What a game killed now would find: the stock, this game's allowance and the board.
  struct Stored {
    int stock = 0;
    int allowance = 0;
    std::deque<IngredientBoardDB> board;
    // Taken from turnFreeze; a freeze that has just begun stores 2.
    int frozenMoves = 0;
  };
  // Parses the text last committed under the key. A missing key or a value that isn't a string
  // throws, so a test can't go on with a default record by mistake.
  template <class Record>
  Record Committed(std::string_view key) const {
    const auto& text = std::get<std::string>(device.store.Committed().at(std::string(key)));
    return FromJson<Record>(text, JsonRules::Stored);
  }
  // A booster with no entry in the stored list counts as stock 0. The allowance, board and freeze
  // come from the gameplay record and the stock from the user record, so comparing them shows
  // whether the two records were committed in step.
  Stored StoredFor(BoosterType type) const {
    const auto user = Committed<UserDB>(DBKey::USER_DB);
    const auto run = Committed<GameplayDB>(DBKey::GAMEPLAY_DB);
    const auto* stock = FindFirst(user.boosterMenu.boosterModels, &BoosterModel::boosterType, type);
    return {stock ? stock->stockAmount : 0, run.UsesLeft(type), run.boardDatas, run.turnFreeze};
  }

  /// From now until `StopWatching`, counts the frames after which `isSound` fails.
  void Watch(std::function<bool()> isSound) {
    unsoundFrames = 0;
    // The predicate is moved into the hook and so lives until StopWatching clears it or another
    // Watch replaces it. Counting rather than asserting gives one failure with a total instead of
    // one for each bad frame.
    afterFrame = [this, isSound = std::move(isSound)] { unsoundFrames += isSound() ? 0 : 1; };
  }
  int StopWatching() {
    afterFrame = nullptr;
    return unsoundFrames;
  }

  // A running total over the boosters, so tests compare it with a value read beforehand.
  static int UsesCounted() { return UserRecord().UserGameDB().TotalBoosterUsed; }
  // Counts the events of whichever booster and drops the others taken with them. Tests also call
  // it for its side effect alone, so that the next count starts from zero.
  int TakeUsesLogged() {
    return static_cast<int>(std::ranges::count_if(
        device.analytics.Take(), [](const auto& event) { return event.first == "UseBooster"; }));
  }

  int unsoundFrames = 0;

  // One cut plays "booster_god_slice" once, so the number of plays stands for the number of cuts.
  int TakeCuts() {
    return static_cast<int>(std::ranges::count(device.sound.TakePlayed(), "booster_god_slice"));
  }

  /// Runs until the board is handed back, after which no pass may touch it any more.
  int CutsBeforeTurn() {
    // The checks here are EXPECT because ASSERT returns without a value and can't be used in a
    // function that returns int.
    EXPECT_TRUE(WaitForBoardState(BoardState::UserDrag));
    const int cuts = TakeCuts();
    // The wait is meant to time out: for 4 seconds no board fault may turn up. The state and the
    // sounds are checked afterwards, so a late cut or a second settling also fails.
    EXPECT_FALSE(WaitUntil([this] { return FindBoardFault(*this).has_value(); }, 4));
    EXPECT_EQ(BoardController::BoardState(), BoardState::UserDrag);
    EXPECT_EQ(TakeCuts(), 0);
    // A run can outlast the handing back of the board, so it is finished here before the caller
    // reads scores or buttons.
    FinishRuns();
    return cuts;
  }
};

TEST_F(BoostersTest, OverheatBurnsThePickedRowAndSetsNoBlockOff) {
  SetBoard({"c.......", "aa/bbb..", "dddd.eee"});
  UseBooster(Overheat);
  // Long enough to show that an open prompt neither times out nor charges: the stock text still
  // reads 5.
  Wait(5);
  EXPECT_TRUE(ShowsText("Pick a row!"));
  EXPECT_THAT(Lit(), ElementsAre());
  EXPECT_EQ(ButtonOf(Overheat).txtStock->GetText(), "5") << "nothing has burned yet";

  // Column 7 of row 1 is empty, yet the row is picked, since Overheat looks only at the row. The
  // burn removes the six cells of "aa/bbb", which gives the score of 6, and c falls from row 2 to
  // row 1. The burned GodSlice block causes no cut.
  Pick({7, 1});
  EXPECT_FALSE(ShowsText("Pick a row!"));
  EXPECT_TRUE(IsAnyEffectShown());
  EXPECT_EQ(CutsBeforeTurn(), 0);
  EXPECT_THAT((std::array{Row(1), Row(0)}), ElementsAre("c.......", "dddd.eee"));
  EXPECT_EQ(Score(), 6);
  EXPECT_EQ(Gauge().Score(), 6);
  EXPECT_THAT(Lit(), ElementsAre(Overheat, GodSlice, Frozen));
  EXPECT_EQ(ButtonOf(Overheat).txtStock->GetText(), "4");
  EXPECT_EQ(RunRecord().OverheatCanUse(), 2);
  EXPECT_THAT(device.analytics.Take(), Contains(Pair("UseBooster", "Overheat")));
}

TEST_F(BoostersTest, GodSliceCutsThePickedColumnAndLeavesTheRestOfEachBlock) {
  SetBoard({"..ccc...", "aaa.b...", ".dddd.ee"});
  UseBooster(GodSlice);
  // Column 2 crosses c, a and d, one cell in each row, hence the score of 3. The pieces left over
  // all have something beneath them, so nothing falls and the rows can be compared as they stand.
  Pick({2, 8});  // At once: the earliest pick counts.
  ASSERT_TRUE(WaitUntil([] { return !Board().BlockAt({2, 0}); }));
  EXPECT_THAT((std::array{Row(2), Row(1), Row(0)}),
              ElementsAre("...cc...", "aa..b...", ".d.dd.ee"));
  FinishRuns();
  EXPECT_EQ(Score(), 3);
  EXPECT_EQ(Gauge().Score(), 3);
}

TEST_F(BoostersTest, FrozenHoldsTheRowsBackForTwoMoves) {
  // The a rests on the four b cells, so it can slide from column 0 to 3 without falling or filling
  // a row. A change in Row(0) can then only come from a pushed row.
  SetBoard({"a.......", "bbbb...."});
  UseBooster(Frozen);
  UseBooster(Overheat);
  EXPECT_EQ(Stock(Overheat), kStock) << "the board is held";
  Wait(1.1f);
  EXPECT_TRUE(GameplayController::IsUserTurn());
  EXPECT_THAT(Lit(), ElementsAre(Overheat, GodSlice));

  for (const int column : {0, 1}) {
    // Pressing Frozen again during a freeze must do nothing; the stock check after the loop allows
    // for one charge only.
    UseBooster(Frozen);
    Play(column, 1, column + 1);
    EXPECT_EQ(Row(0), "bbbb....");
  }
  EXPECT_EQ(Stock(Frozen), kStock - 1);
  // The third move is the first after the freeze. A row is pushed up again, so there are more than
  // the two blocks laid out, and the button lights up.
  Play(2, 1, 3);
  EXPECT_GT(Board().LstIngredients().size(), 2);
  EXPECT_THAT(Lit(), Contains(Frozen));
}

TEST_F(BoostersTest, APressOnARowOrColumnWithoutABlockIsNoPick) {
  struct Presses {
    BoosterType type;
    std::vector<std::string_view> board;
    /// Cells off the board press beside it.
    std::vector<Vec2i> cells;
  };
  // On the filled board the presses hit rows 6 and 8 or columns 7 and 6, which hold no block. On
  // the empty board even a press beside it finds nothing, as there is no nearest row or column to
  // fall back on.
  const std::vector<Presses> cases{
      {Overheat, {"c.......", "aa/bbb.."}, {{3, 6}, {0, 8}}},
      {GodSlice, {"c.......", "aa/bbb.."}, {{7, 6}, {6, 0}}},
      {Overheat, {}, {{3, 0}, {-1, 4}, {3, 9}}},
      {GodSlice, {}, {{3, 0}, {8, 4}, {3, -1}}},
  };
  for (const auto& [type, board, cells] : cases) {
    SCOPED_TRACE(fmt::format("{} on {} rows", EnumName(type), board.size()));
    const int usesCounted = UsesCounted();
    TakeUsesLogged();
    SetBoard(board);
    const std::size_t blocks = Board().LstIngredients().size();
    const int allowance = RunRecord().UsesLeft(type);
    UseBooster(type);
    Wait(0.5f);
    for (const Vec2i cell : cells) {
      SCOPED_TRACE(fmt::format("at {}, {}", cell.x, cell.y));
      Pick(cell);
      Wait(2);
      EXPECT_TRUE(ShowsText(type == Overheat ? "Pick a row!" : "Pick a column!"));
      EXPECT_TRUE(GameplayController::IsHandlerInteractTurn());
      EXPECT_EQ(Board().LstIngredients().size(), blocks);
    }
    EXPECT_EQ(Stock(type), kStock);
    EXPECT_EQ(StoredFor(type).stock, kStock);
    EXPECT_EQ(StoredFor(type).allowance, allowance);
    EXPECT_EQ(UsesCounted(), usesCounted);
    EXPECT_EQ(TakeUsesLogged(), 0);

    // The prompt still takes a row or column that holds a block.
    SetBoard({"c.......", "aa/bbb..", "dddd.ee."});
    // Cell {0, 2} holds c, so it is a valid pick for a row as well as for a column. The board was
    // replaced under the open prompt, which must judge the pick by the new one.
    Pick({0, 2});
    FinishRuns();
    EXPECT_EQ(Stock(type), kStock - 1);
    // Gives back the unit just spent, because the next case expects a full kStock again.
    UserRecord().AddBooster(type, 1);
  }
}

TEST_F(BoostersTest, APressOffTheBoardPicksTheNearestRowOrColumnThatHoldsABlock) {
  struct Press {
    BoosterType type;
    Vec2i cell;
    std::array<std::string_view, 3> after;
  };
  // A press outside is moved to the closest line with a block. Row 9 and row 6 both lead to row 2,
  // the topmost filled one; column 8 leads to column 6, since column 7 is empty. {8, 1} is off the
  // side but level with row 1, so that row burns and c drops into it.
  const std::vector<Press> presses{
      {Overheat, {3, 9}, {"........", "aa/bbb..", "dddd.ee."}},
      {Overheat, {-1, 6}, {"........", "aa/bbb..", "dddd.ee."}},
      {Overheat, {8, 1}, {"........", "c.......", "dddd.ee."}},
      {GodSlice, {8, 4}, {"c.......", "aa/bbb..", "dddd.e.."}},
      {GodSlice, {3, -1}, {"c.......", "aa/.bb..", "ddd..ee."}},
  };
  for (const auto& [type, cell, after] : presses) {
    SCOPED_TRACE(fmt::format("{} at {}, {}", EnumName(type), cell.x, cell.y));
    SetBoard({"c.......", "aa/bbb..", "dddd.ee."});
    // Read anew for each press, as the stock isn't refilled here. Overheat is used three times,
    // which takes up its whole allowance of 3, so a further Overheat case would find the button
    // grey.
    const int stock = Stock(type);
    UseBooster(type);
    Wait(0.5f);
    Pick(cell);
    FinishRuns();
    EXPECT_THAT((std::array{Row(2), Row(1), Row(0)}), ElementsAreArray(after));
    EXPECT_EQ(Stock(type), stock - 1);
  }
}

TEST_F(BoostersTest, ABoosterThatNeverActsCostsNothingHoweverTheGameIsLeft) {
  const int allowance = RunRecord().UsesLeft(Overheat);
  const int usesCounted = UsesCounted();
  const std::vector<std::pair<std::string_view, std::function<void()>>> exits{
      {"home",
       [this] {
         Press("PauseButton");
         Press("BackHomeButton");
         ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));
       }},
      {"replay",
       [this] {
         Press("PauseButton");
         Press("ReplayButton");
         ASSERT_TRUE(WaitForScene(GameSceneType::GameScene));
         Settle();
       }},
      {"quit", [this] { Stop(); }},
  };
  for (const auto& [exit, leave] : exits) {
    for (const BoosterType type : {Overheat, GodSlice, Frozen}) {
      // A quit lets the freeze begin, which the save keeps with its price.
      if (exit == "quit" && type == Frozen) continue;
      SCOPED_TRACE(fmt::format("{} by {}", EnumName(type), exit));
      Watch([this, type, allowance] {
        const Stored stored = StoredFor(type);
        return stored.stock == kStock && stored.allowance == allowance;
      });
      UseBooster(type);
      // Overheat and GodSlice wait for a pick, so 60 frames leave them at the prompt. Frozen
      // starts by itself, so the game has to be left after 2 frames, before the freeze begins.
      Frames(type == Frozen ? 2 : 60);
      leave();
      EXPECT_EQ(StopWatching(), 0) << "frames that stored a charge";

      // Starting again from the save shows that the charge is missing there too, and not just in
      // the live records.
      Restart();
      OpenGameScene();
      Settle();
      EXPECT_EQ(Stock(type), kStock);
      EXPECT_EQ(RunRecord().UsesLeft(type), allowance);
      EXPECT_EQ(UsesCounted(), usesCounted);
      EXPECT_EQ(TakeUsesLogged(), 0);
      EXPECT_THAT(Lit(), ElementsAre(Overheat, GodSlice, Frozen));
    }
  }
}

TEST_F(BoostersTest, ABoosterIsPaidForInTheFrameThatStoresWhatItDid) {
  struct Use {
    BoosterType type;
    std::vector<std::string_view> board;
    Vec2i pick;
  };
  // The first two boards differ only in the pick: Overheat burns row 0, GodSlice cuts column 4. In
  // the third, row 1 burns and cc drops into columns 6 and 7 of the bottom row, which is then full
  // and clears with its GodSlice block.
  const std::vector<Use> uses{
      {Overheat, {"c.......", "aa.bbb.."}, {0, 0}},
      {GodSlice, {"c.......", "aa.bbb.."}, {4, 0}},
      // The burn lets a row fall into place, whose GodSlice block gives the board to its cut.
      {Overheat, {"dd....cc", "aa...eee", "b/bbbb.."}, {0, 1}},
  };
  for (const auto& [type, board, pick] : uses) {
    SCOPED_TRACE(EnumName(type));
    SetBoard(board);
    // Lets the new board reach the save, so that the state read next is the one the watch has to
    // compare with.
    Frames();
    const Stored before = StoredFor(type);
    const int usesCounted = UsesCounted();
    TakeUsesLogged();
    Watch([this, type, &before] {
      const Stored now = StoredFor(type);
      // A changed board in the save means the booster has acted, so stock and allowance must both
      // be one lower in that same frame, and unchanged before it. The cut from a GodSlice block
      // adds no price of its own.
      const int paid = now.board == before.board ? 0 : 1;
      return now.stock == before.stock - paid && now.allowance == before.allowance - paid;
    });
    UseBooster(type);
    Pick(pick);
    ASSERT_TRUE(WaitUntil([&board] { return Row(0) != board.back(); })) << "no clear";
    EXPECT_EQ(ButtonOf(type).txtStock->GetText(), std::to_string(before.stock - 1))
        << "the button shows the price as soon as the booster acts";
    FinishRuns();
    EXPECT_EQ(StopWatching(), 0) << "frames whose save held the price or the clear alone";
    EXPECT_EQ(StoredFor(type).stock, before.stock - 1);
    EXPECT_EQ(UsesCounted(), usesCounted + 1);
    EXPECT_EQ(TakeUsesLogged(), 1);
  }
}

TEST_F(BoostersTest, FrozenIsPaidForInTheFrameThatStoresTheFreeze) {
  // Two conditions for each frame: one unit is gone exactly when the save holds a freeze, and the
  // save holds 2 frozen moves exactly when the board is frozen. No move is made, so the 2 doesn't
  // count down.
  Watch([this] {
    const Stored stored = StoredFor(Frozen);
    return stored.stock == kStock - (stored.frozenMoves > 0 ? 1 : 0) &&
           stored.frozenMoves == (Board().IsTurnFreeze() ? 2 : 0);
  });
  UseBooster(Frozen);
  FinishRuns();
  EXPECT_EQ(StopWatching(), 0) << "frames whose save held the price or the freeze alone";
  EXPECT_TRUE(BoardController::IsTurnFreeze());
  EXPECT_EQ(StoredFor(Frozen).stock, kStock - 1);
  EXPECT_EQ(TakeUsesLogged(), 1);
}

TEST_F(BoostersTest, AFreezeGoesOnWithTheGameHoweverItIsLeft) {
  const int allowance = RunRecord().UsesLeft(Frozen);
  // Expects the pause popup to be open already. Most exits press PauseButton first; the one that
  // freezes under the popup must not press it twice.
  const auto home = [this] {
    Press("BackHomeButton");
    ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));
    Press("ButtonPlay");
    ASSERT_TRUE(WaitForScene(GameSceneType::GameScene));
  };
  const auto quit = [this] { Stop(), Restart(), OpenGameScene(); };
  enum class Left { Frozen, UnderPause, AsItBegins };
  struct Exit {
    std::string_view name;
    std::function<void()> leave;
    int movesBefore = 0;
    /// Whether the freeze had begun, began under the pause popup or was still to begin.
    Left left = Left::Frozen;
  };
  const std::vector<Exit> exits{
      {"home", [&] { Press("PauseButton"), home(); }},
      {"home after a move", [&] { Press("PauseButton"), home(); }, 1},
      {"home after both moves", [&] { Press("PauseButton"), home(); }, 2},
      {"home, frozen under the pause popup", home, 0, Left::UnderPause},
      {"quit", quit},
      {"quit after a move", quit, 1},
      {"quit after both moves", quit, 2},
      {"quit as it begins", quit, 0, Left::AsItBegins},
      {"kill", [this] { Kill(), Restart(), OpenGameScene(); }},
      {"kill after a move", [this] { Kill(), Restart(), OpenGameScene(); }, 1},
      {"kill after both moves", [this] { Kill(), Restart(), OpenGameScene(); }, 2},
  };
  for (const auto& [name, leave, movesBefore, left] : exits) {
    SCOPED_TRACE(name);
    SetBoard({"a.......", "bbbb...."});
    UseBooster(Frozen);
    // For AsItBegins neither branch runs: the game is left straight after the press, and the
    // freeze must still be there when it continues.
    if (left == Left::UnderPause) {
      Press("PauseButton");
      Wait(2);
      ASSERT_TRUE(BoardController::IsTurnFreeze());
    } else if (left == Left::Frozen) {
      FinishRuns();
    }
    for (int move = 0; move < movesBefore; ++move) Play(move, 1, move + 1);
    leave();
    Settle();

    // Holds even after both moves, since the freeze ends only with the move that follows them.
    // With movesBefore at 2 the loop below plays nothing, and the next move already brings a row.
    EXPECT_TRUE(BoardController::IsTurnFreeze());
    EXPECT_EQ(Row(0), "bbbb....") << "the continued game held back";
    EXPECT_THAT(Lit(), ElementsAre(Overheat, GodSlice));
    UseBooster(Frozen);
    FinishRuns();
    EXPECT_EQ(Stock(Frozen), kStock - 1) << "a freeze is on still";
    EXPECT_EQ(RunRecord().UsesLeft(Frozen), allowance - 1);
    for (int move = movesBefore; move < 2; ++move) {
      Play(move, 1, move + 1);
      EXPECT_EQ(Row(0), "bbbb....") << "a move held back";
    }
    Play(2, 1, 3);
    EXPECT_GT(Board().LstIngredients().size(), 2) << "the move after the freeze";
    EXPECT_THAT(Lit(), Contains(Frozen));
    // Leaves a second time to show that an ended freeze isn't brought back by the save. The
    // UnderPause exit is left out because its way home relies on a popup that is no longer open.
    if (left != Left::UnderPause) {
      leave();
      Settle();
      EXPECT_FALSE(BoardController::IsTurnFreeze()) << "a freeze that has ended";
      EXPECT_THAT(Lit(), Contains(Frozen));
    }

    // Restores the stock and starts a new game with a full allowance, because each exit is checked
    // against kStock and the allowance read at the start.
    UserRecord().AddBooster(Frozen, 1);
    RunRecord().SetEndgame();
    OpenGameScene();
    Settle();
  }
}

TEST_F(BoostersTest, AReplayKeepsNoFreeze) {
  UseBooster(Frozen);
  FinishRuns();
  Press("PauseButton");
  Press("ReplayButton");
  ASSERT_TRUE(WaitForScene(GameSceneType::GameScene));
  Settle();
  EXPECT_FALSE(BoardController::IsTurnFreeze());
  EXPECT_THAT(Lit(), Contains(Frozen));
  SetBoard({"a.......", "bbbb...."});
  Play(0, 1, 1);
  EXPECT_GT(Board().LstIngredients().size(), 2);
}

TEST_F(BoostersTest, APressOnTheBannerIsNoPick) {
  // Returns the active banner or null, so it can also be polled until the banner appears.
  const auto banner = [] {
    const auto& views = World::Current().Overlay().Children();
    const auto shown = std::ranges::find_if(views, [](const Ref<Node>& view) {
      return view->IsActive() && view->Name() == "HouseBanner";
    });
    return shown == views.end() ? nullptr : *shown;
  };
  ASSERT_TRUE(WaitUntil([&banner] { return banner() != nullptr; }));
  Wait(1);  // Until it has slid in.
  SetBoard({"c.......", "aa.bbb.."});
  UseBooster(Overheat);
  Wait(0.5f);
  TapAt(ScreenPointOf(banner()->Children().front()));
  Wait(2);
  // Still waiting for a row: the tap neither reached the board nor closed the prompt. The real
  // pick then costs exactly one unit.
  EXPECT_EQ(BoardController::BoardState(), BoardState::HandleInteractRow);
  EXPECT_EQ(Row(0), "aa.bbb..");

  Pick({0, 1});
  FinishRuns();
  EXPECT_EQ(Stock(Overheat), kStock - 1) << "one burn";
}

TEST_F(BoostersTest, ANoticeTakesThePressesOnItFromTheBoard) {
  constexpr std::string_view kWords = "A notice over the board";
  const auto notice = [kWords] {
    NotifyPopupHandler::Instance()->ShowPopupNotification(std::string(kWords), {}, "Ok");
  };
  const auto closeNotice = [this] {
    Press("btnConfirm");
    return WaitUntil([] { return !NotifyPopupHandler::IsShowingAny(); });
  };
  // The first showing only serves to measure: the text's place on the screen is known once the
  // popup is up, and the board is then built so that a block lies right behind it.
  notice();
  ASSERT_TRUE(WaitForButton("btnConfirm"));
  const auto popup = NotifyPopupHandler::Instance()->GetPopupWithType<NotifyPopupBase>(
      PopupType::NotificationPopup);
  const Vec2 text = ScreenPointOf(popup->tmpContent);
  int row = 0;
  // Finds the row whose height on the screen is closest to the text. On a tie the lower row stays,
  // as the comparison is strict.
  for (int y = 0; y < Board().BoardSize().y; ++y) {
    if (std::abs(ScreenPointOfCell({0, y}).y - text.y) <
        std::abs(ScreenPointOfCell({0, row}).y - text.y)) {
      row = y;
    }
  }
  ASSERT_GT(row, 0) << "the text lies over the bottom row";
  ASSERT_TRUE(closeNotice());
  // Puts that many filler rows underneath, so the single c ends up in exactly the row found. With
  // row at 4, four fillers take rows 0 to 3 and c lies in row 4. The fillers leave column 7 empty,
  // so none of them is full and clears.
  std::vector<std::string_view> rows(row, "aabbaab.");
  rows.insert(rows.begin(), "...c....");
  SetBoard(rows);
  const std::string before = Row(row);

  notice();
  ASSERT_TRUE(WaitForButton("btnConfirm"));
  // Without the notice this drag would take c from column 3 to column 6, so an unchanged row shows
  // that the press was held off.
  PlayMove(*this, {{3, row}, 6});
  Wait(2);
  EXPECT_EQ(Row(row), before) << "no move";
  ASSERT_TRUE(closeNotice());
  ASSERT_TRUE(WaitForTurn());

  UseBooster(Overheat);
  Wait(0.5f);
  notice();
  ASSERT_TRUE(WaitForButton("btnConfirm"));
  Pick({3, row});
  Wait(2);
  EXPECT_EQ(BoardController::BoardState(), BoardState::HandleInteractRow) << "no pick";
  ASSERT_TRUE(closeNotice());
  EXPECT_EQ(BoardController::BoardState(), BoardState::HandleInteractRow);
  // The same cell is picked again with the notice gone, which shows that the notice alone had
  // stopped the pick.
  Pick({3, row});
  FinishRuns();
  EXPECT_EQ(Row(row), "........");
}

TEST_F(BoostersTest, AButtonWithoutStockOrAllowanceIsGreyAndDoesNothing) {
  // Takes away one condition from each button: Overheat keeps its allowance but has no stock,
  // GodSlice keeps its stock but has no allowance. The records are changed directly, so the event
  // is needed to make the buttons redraw.
  UserRecord().SpendBooster(Overheat, kStock);
  while (RunRecord().GodSlicewCanUse() > 0) RunRecord().SpenUseBooster(GodSlice);
  EventDispatcher::Push(EventId::UpdateBoosterUI);
  EXPECT_THAT(Lit(), ElementsAre(Frozen));

  // Empties the sounds played so far; the last check then sees only what the two presses cause.
  device.sound.TakePlayed();
  UseBooster(Overheat);
  UseBooster(GodSlice);
  EXPECT_TRUE(GameplayController::IsUserTurn());
  EXPECT_EQ(RunRecord().OverheatCanUse(), 3);
  EXPECT_EQ(Stock(GodSlice), kStock);
  EXPECT_THAT(device.sound.TakePlayed(), ElementsAre());
}

TEST_F(BoostersTest, AClearedFrozenBlockAlreadyStopsThePushOfItsOwnMove) {
  // The a slides to column 6 and drops into the last gap of the bottom row, which clears. With the
  // push stopped, dd and cc each come down one row; a pushed row would have taken Row(0) instead.
  // The stock stays whole, since the freeze came from a block and not from the button.
  SetBoard({"cc......", "dd.....a", "bbbb*!.e"});
  Play(7, 1, 6);
  FinishRuns();
  EXPECT_THAT((std::array{Row(1), Row(0)}), ElementsAre("cc......", "dd......"));
  EXPECT_THAT(Lit(), ElementsAre(Overheat, GodSlice));
  EXPECT_EQ(Stock(Frozen), kStock);
}

TEST_F(BoostersTest, GodSliceBlocksClearedInOneStepGiveOneCut) {
  // The b drops into column 6 and completes the bottom row with both GodSlice blocks in it. That
  // row scores 8. Only columns 0 to 3 still hold cells, two in each, so one cut adds 2 wherever it
  // lands.
  SetBoard({"cccc....", "dddd...b", "a/aa/e.e"});
  PlayMove(*this, {{7, 1}, 6});
  EXPECT_EQ(CutsBeforeTurn(), 1);
  EXPECT_EQ(Score(), 8 + 2);
  EXPECT_EQ(Stock(GodSlice), kStock);
}

TEST_F(BoostersTest, ACutInsideAComboScoresAtTheCountOfItsRow) {
  // The drop fills the second and third rows; their fall fills the bottom one, with the GodSlice
  // block, and leaves one block on the cut column.
  SetBoard({"....e...", "..../BBB", "ddddD.c.", "bbbBB.ee", "aaaa.ccc"});
  PlayMove(*this, {{6, 2}, 5});
  EXPECT_EQ(CutsBeforeTurn(), 1);
  EXPECT_EQ(Score(), 8 * 1 + 8 * 2 + 8 * 3 + 1 * 3);
  EXPECT_EQ(Gauge().Score(), 8 + 8 + 8 + 1);
}

TEST_F(BoostersTest, AGodSliceBlockClearedWhileTheBladeIsStillOutGetsItsCut) {
  for (int cut = 0; cut < 2; ++cut) {
    // These make no dish, so no change of customers holds the second move up.
    SetBoard({"eeee....", "dddd...d", "e/ddee.e"});
    // False before the first cut and true before the second: the board has been handed back while
    // the first run is still on. That overlap is the point, so the loop waits for the board state
    // and calls FinishRuns only at the end.
    EXPECT_EQ(BoardController::IsTurnBoosterUsing(), cut > 0);
    PlayMove(*this, {{7, 1}, 6});
    ASSERT_TRUE(WaitForBoardState(BoardState::UserDrag));
    EXPECT_EQ(TakeCuts(), 1);
  }
  FinishRuns();
}

TEST_F(BoostersTest, ARunWhosePassClearsAGodSliceBlockLeavesTheBoardToTheCut) {
  SetBoard({"dd....cc", "aa...eee", "b/bbbb.."});
  UseBooster(Overheat);
  Pick({0, 1});
  EXPECT_EQ(CutsBeforeTurn(), 1);
}

TEST_F(BoostersTest, AReviveLeavesTheSettlingToTheLastOfItsCuts) {
  LoseGame();
  // Each row holds a GodSlice block and two cuts are expected, unlike two such blocks cleared in
  // one step. The board may be handed back only after the second.
  SetBoard({"a/aa....", "bbb/b..."});
  WatchReviveAd();
  EXPECT_EQ(CutsBeforeTurn(), 2);
}

TEST_F(BoostersTest, AFirstPassLeavesTheSettlingToItsCut) {
  // The bottom row is already full, so the pass made on opening the scene clears it without a move
  // and has to leave the board to the cut.
  SetBoard({"cccc....", "dddd....", "a/aaeeee"});
  OpenGameScene();
  EXPECT_EQ(CutsBeforeTurn(), 1);
}

TEST_F(BoostersTest, ARunWhosePassLosesTheGameEndsWithoutHandingTheBoardBack) {
  for (const BoosterType type : {Overheat, GodSlice}) {
    SCOPED_TRACE(EnumName(type));
    // An emptied board is due two rows, and is filled to the top between them.
    SetBoard({"a......."});
    UseBooster(type);
    Pick({0, 0});
    // Waits for the board to empty and then for the first of the two rows, so the full board is
    // put in place before the second arrives. The filler rows have gaps and can't clear, which
    // leaves no room for that row.
    ASSERT_TRUE(WaitUntil([] { return Board().LstIngredients().empty(); }));
    ASSERT_TRUE(WaitUntil([] { return !Board().LstIngredients().empty(); }));
    SetBoard(std::vector<std::string_view>(Board().BoardSize().y, "aaa.b..."));
    FinishRuns();
    EXPECT_TRUE(IsLost());
    // The state must stay at Handling; UserDrag here would give the player a board that is already
    // lost.
    EXPECT_EQ(BoardController::BoardState(), BoardState::Handling);

    RunRecord().SetEndgame();
    OpenGameScene();
    Settle();
  }
}

TEST_F(BoostersTest, LeavingInMidRunLeavesNothingBehind) {
  for (const BoosterType type : {Overheat, GodSlice, Frozen}) {
    for (const bool picked : {false, true}) {
      SCOPED_TRACE(EnumName(type));
      UseBooster(type);
      if (picked) Pick({0, 0});
      Wait(0.7f);
      // Ends the game 0.7 seconds into the run, at the prompt or after the pick, and opens a new
      // one. All three buttons lit afterwards means that no freeze, prompt or held board has come
      // along.
      RunRecord().SetEndgame();
      OpenGameScene();
      FinishRuns();
      EXPECT_THAT(Lit(), ElementsAre(Overheat, GodSlice, Frozen));
    }
  }
  // Last, the whole game is stopped with a prompt still open. There is nothing to compare; the
  // stop only has to go through.
  UseBooster(Overheat);
  Stop();
}

}  // namespace
}  // namespace sous
