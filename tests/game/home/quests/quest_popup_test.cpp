/*
 * Checks the quest popup against the quest service and the saved record: which rows can be
 * claimed, what a claim pays, how rows are ordered and when a new day replaces them. Most tests
 * swap in a small quest table, raise a counter through QuestHandler, open the popup and compare
 * Rows with the expected lines. A claim runs an animation before its row moves, so the order of
 * claims, waits, closings and restarts matters. Days change by moving device.clock, with or
 * without a restart of the game.
 */
#include "game/home/quests/quest_popup.h"

#include <chrono>

#include "game/common/calendar.h"
#include "game/content/so_container.h"
#include "game/home/home_buttons.h"
#include "game/home/home_screen_test.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr PopupType kQuests = PopupType::QuestPopup;

class QuestPopupTest : public HomeScreenTest {
 public:
  /// A table in which each quest pays differently.
  void StartWithSmallTable(std::string_view moreLines = {}) {
    // The table has to be in place before StartAtHome. One game played earns both Play and
    // Regular, and one advertisement watched earns Video, whose Amount of 2 lets it be claimed
    // twice a day.
    device.content.files["missions.txt"] =
        "UniqueId,QuestName,QuestType,DailyQuestType,QuestItemType,QuestCompleteType,Amount,Target,"
        "QuestRewards\n"
        "combo,Combo,DailyQuest,FixedQuest,TotalCombo,Total,1,5,10 silver;0 gold\n"
        "play,Play,DailyQuest,FixedQuest,TotalGame,Total,1,1,20 silver;1 booster\n"
        "video,Video,DailyQuest,FixedQuest,WatchAd,Total,2,1,3 gold\n"
        "off,Off,AchievementQuest,None,BestScore,Total,1,900,40 silver\n"
        "regular,Regular,AchievementQuest,None,TotalGame,Total,1,1,50 silver\n" +
        std::string(moreLines);
    StartAtHome();
  }

  static QuestPopup& Popup() { return *QuestPopup::Instance(); }

  /// From top to bottom, each as its status, its name and its rewards.
  static Texts Rows() {
    Texts rows;
    // A row holds labels that are hidden in its present state. Skipping those leaves one status
    // word, as in "Go Combo x10 x0", where a reward of 0 gold is still shown.
    for (const Ref<Node>& row : Popup().QuestItemParent->Children()) {
      std::string line;
      for (const Ref<Text>& label : row->GetInSubtree<Text>()) {
        if (label->IsActiveAndEnabled()) line += (line.empty() ? "" : " ") + label->GetText();
      }
      rows.push_back(line);
    }
    return rows;
  }

  static bool HomeShowsMarker() {
    return World::Current().Scene().GetInSubtree<ButtonQuest>().at(0)->gobjNotice->IsActive();
  }

  void ClaimTopRow() {
    Press("ClaimButton");
    // Long enough for the claim's animation to end and the list to be put in its new order, which
    // happens between 1 and 1.2 seconds after the press.
    Wait(1.2f);
  }

  void PassADay() { device.clock.SetUtc(device.clock.UtcNow() + std::chrono::days(1)); }
};

TEST_F(QuestPopupTest, AShippedQuestIsEarnedAndClaimedOnEachOfTwoDays) {
  StartAtHome();
  for (int day = 1; day <= 2; ++day) {
    SCOPED_TRACE(day);
    // Play is pressed before the quest service has had time to begin the day.
    ASSERT_FALSE(QuestHandler::IsReady());
    VisitTheKitchen();
    ASSERT_TRUE(WaitUntil(QuestHandler::IsReady));
    EXPECT_TRUE(HomeShowsMarker());

    Open("ButtonQuest", kQuests);
    const int silver = UserRecord().silveCoin;
    EXPECT_EQ(Rows().at(0), "Claim Start a game x50");
    ClaimTopRow();
    EXPECT_EQ(UserRecord().silveCoin, silver + 50);

    // A restart on the same day: the claimed row has moved to the bottom, and the coins show that
    // it was not paid again.
    StartAtHome();
    Open("ButtonQuest", kQuests);
    EXPECT_EQ(Rows().back(), "Claimed Start a game x50");
    EXPECT_EQ(UserRecord().silveCoin, silver + 50);

    PassADay();
    // Restarting here also meets the condition at the top of the loop, that the quest service is
    // not ready yet.
    StartAtHome();
  }
}

TEST_F(QuestPopupTest, ANewDayTakesYesterdaysUnclaimedQuestsAwayEvenFromAQuickPlayer) {
  StartWithSmallTable();
  QuestHandler::AddTotalWatchRewardAd();
  Open("ButtonQuest", kQuests);
  EXPECT_EQ(Rows().at(0), "Claim Video x3");

  PassADay();
  // Home is loaded again without a restart, and the popup opens half a second later with no wait
  // for QuestHandler::IsReady. Yesterday's claimable Video must be gone even so.
  World::Current().RequestScene("HomeScene");
  Wait(0.5f);
  Open("ButtonQuest", kQuests);
  EXPECT_THAT(Rows(), ElementsAre("Go Combo x10 x0", "Go Play x20 x1", "Go Video x3"));
  EXPECT_FALSE(HomeShowsMarker());
}

TEST_F(QuestPopupTest, APopupLeftOpenOverMidnightShowsTheNewDaysQuests) {
  device.clock.SetUtc(ParseIsoText("2027-03-01T23:58:00Z").value());
  StartWithSmallTable();
  ASSERT_TRUE(WaitUntil(QuestHandler::IsReady));
  QuestHandler::AddTotalWatchRewardAd();
  Open("ButtonQuest", kQuests);
  EXPECT_EQ(Rows().at(0), "Claim Video x3");

  // Set one second before midnight so that the two seconds of Wait carry the clock across it while
  // the popup stays open.
  device.clock.SetUtc(ParseIsoText("2027-03-01T23:59:59Z").value());
  Wait(2);
  EXPECT_THAT(Rows(), ElementsAre("Go Combo x10 x0", "Go Play x20 x1", "Go Video x3"));
  EXPECT_FALSE(HomeShowsMarker());
}

TEST_F(QuestPopupTest, TheMarkersFollowWhatCanBeClaimed) {
  StartWithSmallTable();
  // One game makes Play claimable on the daily tab and Regular on the achievement tab.
  QuestHandler::AddTotalGame();
  StartAtHome();
  EXPECT_TRUE(WaitUntil(HomeShowsMarker, 3));

  Open("ButtonQuest", kQuests);
  EXPECT_TRUE(Popup().AchievementNote->IsActive());
  ClaimTopRow();
  // Play is claimed by now, but Regular still can be, so the marker at home stays.
  EXPECT_TRUE(HomeShowsMarker());

  Press("QuestTabButton1");
  // The note goes as soon as the achievement tab is on show, before Regular has been claimed.
  EXPECT_FALSE(Popup().AchievementNote->IsActive());
  ClaimTopRow();
  EXPECT_FALSE(HomeShowsMarker());
  Press("QuestTabButton0");
  EXPECT_FALSE(Popup().AchievementNote->IsActive());
}

TEST_F(QuestPopupTest, AClaimPaysOnceWhatItsRowShowsAndSendsTheRowDown) {
  StartWithSmallTable();
  QuestHandler::AddTotalGame();
  Open("ButtonQuest", kQuests);
  ASSERT_THAT(Rows(), ElementsAre("Claim Play x20 x1", "Go Combo x10 x0", "Go Video x3"));
  // Row, picture and flying reward are fetched before the claim, because the rows change places
  // afterwards.
  const Ref<QuestItem> row = Popup().QuestItemParent->GetInSubtree<QuestItem>().at(0);
  const Sprite pictured = row->GetNode().GetInSubtree<QuestRewardItem>().at(1)->Icon->sprite;
  const Ref<Node> flyer = row->EffectItems[0]->Layout;
  const float restingHeight = flyer->LocalPosition().y;
  // A copy, which keeps the amounts from before the claim while the live record changes.
  UserDB before = UserRecord();

  // Two taps with nothing between them: the second falls into the running animation and must not
  // pay again.
  Tap("ClaimButton");
  Tap("ClaimButton");
  Wait(1);
  EXPECT_TRUE(flyer->IsActiveInHierarchy());
  // After one second the reward has risen by 50 units and the rows have not been sorted yet; 0.2
  // seconds later they have.
  EXPECT_NEAR(flyer->LocalPosition().y, restingHeight + 50, 0.1f);
  Wait(0.2f);
  EXPECT_THAT(Rows(), ElementsAre("Go Combo x10 x0", "Go Video x3", "Claimed Play x20 x1"));

  EXPECT_THAT(device.sound.TakePlayed(), Contains("claim_reward").Times(1));
  EXPECT_EQ(UserRecord().silveCoin, before.silveCoin + 20);
  for (const BoosterDataSO& booster : SOContainer::BoosterMenu().boosters) {
    const int gained = UserRecord().GetBooster(booster.boosterType).stockAmount -
                       before.GetBooster(booster.boosterType).stockAmount;
    // The booster that the row pictured is gained once, and the others stay as they were.
    EXPECT_EQ(gained, booster.icon == pictured ? 1 : 0) << booster.boosterName;
  }
}

TEST_F(QuestPopupTest, ARepeatableQuestLocksAgainUntilItsClaimsAreUsedUp) {
  StartWithSmallTable();
  // With an Amount of 2, the first claim turns Video back to "Go" and the second ends it as
  // "Claimed". Two claims at 3 gold make the 6 checked at the end.
  for (const auto* afterClaim : {"Go Video x3", "Claimed Video x3"}) {
    QuestHandler::AddTotalWatchRewardAd();
    Open("ButtonQuest", kQuests);
    ClaimTopRow();
    EXPECT_THAT(Rows(), Contains(afterClaim));
    Close(kQuests, "GoButton");
  }
  EXPECT_EQ(UserRecord().goldCoin, 6);
}

TEST_F(QuestPopupTest, ARepeatableQuestCanBeEarnedAgainThoughThePlayerLeftRightAfterTheClaim) {
  StartWithSmallTable();
  QuestHandler::AddTotalWatchRewardAd();
  Open("ButtonQuest", kQuests);
  Press("ClaimButton");
  // Closes the popup before the claim's animation is over, so the quest has to lock again without
  // help from the row.
  Close(kQuests);
  Wait(1.2f);

  StartAtHome();
  QuestHandler::AddTotalWatchRewardAd();
  Open("ButtonQuest", kQuests);
  EXPECT_EQ(Rows().at(0), "Claim Video x3");
}

TEST_F(QuestPopupTest, RowsKeepNothingOfTheirLastUseHoweverFastTheTabsChange) {
  StartWithSmallTable();
  QuestHandler::AddTotalGame();
  // The first achievement in the table is Off; made inactive, it reads "Closed" and sorts below
  // the claimable Regular.
  QuestHandler::gameQuest()->ListAchievementQuest.at(0)->Active = false;
  Open("ButtonQuest", kQuests);
  Tap("ClaimButton");
  Wait(0.3f);
  // The three tab changes come within one frame, 0.3 seconds into the claim's animation. Invoking
  // onClick skips the input handling that a tap would go through.
  for (const int tab : {1, 0, 1}) Popup().QuestTabButton[tab]->onClick.Invoke();
  // Looks at each of 90 frames, so that a late step of the interrupted animation cannot touch the
  // rows that now show other quests.
  for (int frame = 0; frame < 90; ++frame) {
    Frames();
    ASSERT_THAT(Rows(), ElementsAre("Claim Regular x50", "Closed Off x40"));
  }
  EXPECT_TRUE(FindButton("ClaimButton").value().enabled);

  Close(kQuests);
  EXPECT_THAT(Rows(), IsEmpty());
  Open("ButtonQuest", kQuests);
  EXPECT_THAT(Rows(), ElementsAre("Go Combo x10 x0", "Go Video x3", "Claimed Play x20 x1"));
}

TEST_F(QuestPopupTest, TheLongListScrollsToItsLastRowAndATabStartsAtTheTop) {
  StartAtHome();
  Open("ButtonQuest", kQuests);
  Press("QuestTabButton1");
  const auto rows = Popup().QuestItemParent->GetInSubtree<QuestItem>();
  const std::string lastName = rows.back()->QuestNameText->GetText();
  EXPECT_FALSE(ShowsText(lastName));
  // Each swipe pulls the list up by 520 units, from 780 to 260.
  for (int swipe = 0; swipe < 2; ++swipe) Drag({270, 780}, {270, 260});
  EXPECT_TRUE(ShowsText(lastName));

  Press("QuestTabButton0");
  Wait(1);
  EXPECT_EQ(Popup().QuestScroll->Offset(), 0);
}

TEST_F(QuestPopupTest, ATableThatCannotBeReadLeavesAnEmptyPopupThatCloses) {
  // The added line has two fields where the header names nine. One such line rejects the whole
  // table, so the five good quests are missing too.
  StartWithSmallTable("broken,line\n");
  Open("ButtonQuest", kQuests);
  Press("QuestTabButton1");
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(TakeWarnings(), Contains(StartsWith("missions.txt")));
  Close(kQuests);
}

}  // namespace
}  // namespace sous
