/*
 * Checks the promise behind gift and video requests: each gets one answer, whether the
 * advertisement is shown, refused, overtaken or fails. Tests choose the outcome through
 * `device.ads.condition`, make requests whose callbacks write names into `answers`, and compare
 * names and order. Settings of the factory or its service are changed between `Boot` and
 * `EnterGame`, because the latter waits for the services to start. Requests for videos also depend
 * on the time since the last break, those for gifts do not.
 */
#include "game/ads/ad_factory.h"

#include "engine/core/game_time.h"
#include "game/ads/ad_flow.h"
#include "game/ads/ads_test.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdFactoryTest : public AdsTest {
 public:
  void AskForGift() { AdFactory::ShowAdForGift(Answer("paid"), Answer("failed")); }
  // A video has one callback for success and failure alike, so only the poster or the events tell
  // which it was.
  void AskForVideo() { AdFactory::ShowVideoAd(Answer("video")); }
  // 61 seconds cover the default break time of 60.
  void WaitUntilAdIsDue() { ASSERT_TRUE(WaitUntil(AdFactory::CanShowInterstialAd, 61)); }
  static int AdsWatched() { return UserRecord().UserGameDB().TotalWatchAd; }
};

TEST_F(AdFactoryTest, TheTenthGiftIsPaidAndCountedLikeTheFirst) {
  BootIntoGame();
  for (int gift = 1; gift <= 10; ++gift) {
    answers.clear();
    AskForGift();
    ASSERT_TRUE(WaitUntil(PosterIsUp, 0.1f));
    EXPECT_THAT(answers, IsEmpty());
    // The reward arrives some frames after the poster and while it is still up. Closing the poster
    // below must then add no second answer.
    Frames();
    EXPECT_THAT(answers, ElementsAre("paid"));

    WatchAd();
    EXPECT_THAT(answers, ElementsAre("paid"));
    EXPECT_EQ(AdsWatched(), gift);
    // Each round ends with a request for a new advertisement, which is what the next gift will
    // show.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ShowRewardAd=True", "ShowRewardAd=True", "RequestRewardAd=True"));
  }
}

TEST_F(AdFactoryTest, AnAdvertisementStopsTheGameUntilItIsClosed) {
  BootIntoGame();
  AskForGift();
  Wait(0.5f);
  const double stoppedAt = Time().elapsed;
  EXPECT_TRUE(device.sound.IsSuspended());

  // Waiting goes on while the game's own clock stands still, which is what makes the comparison
  // with `stoppedAt` meaningful. At 4.5 seconds after the request there is still no button to
  // close with.
  Wait(4);
  EXPECT_FALSE(FindButton("CloseAdButton"));
  Wait(30);
  EXPECT_EQ(Time().elapsed, stoppedAt);

  WatchAd();
  EXPECT_FALSE(PosterIsUp());
  EXPECT_FALSE(device.sound.IsSuspended());
  EXPECT_GT(Time().elapsed, stoppedAt);
}

TEST_F(AdFactoryTest, AFailureIsAnsweredOnceAndLeavesNothingBehind) {
  for (const Condition trouble : {Condition::NoFill, Condition::Fail}) {
    SCOPED_TRACE(static_cast<int>(trouble));
    device.ads.condition = trouble;
    BootIntoGame();
    // The video has to be due, or it would be refused for its timing and the trouble would never
    // be met.
    WaitUntilAdIsDue();
    // The second round may find the gift of the first in the count, so the test compares with this
    // value and not with zero.
    const int watchedBefore = AdsWatched();

    AskForGift();
    Wait(1);
    AskForVideo();
    Wait(1);
    EXPECT_THAT(answers, ElementsAre("failed", "video"));
    EXPECT_THAT(TakeEvents(),
                testing::IsSupersetOf({"ShowRewardAd=False", "ShowInterstitialAd=False"}));
    EXPECT_EQ(AdsWatched(), watchedBefore);

    device.ads.condition = Condition::Ok;
    // This video is shown without another minute of waiting: a failed one does not use up the
    // turn.
    AskForVideo();
    WatchAd();
    AskForGift();
    WatchAd();
    device.ads.condition = trouble;
    AskForGift();
    Wait(1);
    // Nothing was cleared since the boot, so the list proves for all five requests at once that
    // none was answered twice or left out.
    EXPECT_THAT(answers, ElementsAre("failed", "video", "video", "paid", "failed"));
  }
}

TEST_F(AdFactoryTest, AShowBeforeTheNetworkIsReadyFails) {
  Boot();
  // Nothing has started yet, and the answer comes within the call itself.
  AskForVideo();
  EXPECT_THAT(answers, ElementsAre("video"));

  ASSERT_TRUE(WaitUntil(AdFactory::Initialized));
  // Being initialized comes before having something to show. The gift falls into this gap, with
  // both loads requested but not finished, and fails instead of waiting for them.
  ASSERT_EQ(AdFactory::IsAvailable(), false);
  AskForGift();
  Wait(1);
  EXPECT_THAT(answers, ElementsAre("video", "failed"));
  EXPECT_FALSE(PosterIsUp());
  EXPECT_THAT(TakeEvents(), ElementsAre("RequestInterstitialAd=True", "RequestRewardAd=True"));
}

TEST_F(AdFactoryTest, OverlappingRequestsGetOneAnswerEach) {
  BootIntoGame();
  AskForGift();
  AskForVideo();
  Wait(1);
  // The video was asked for last but is answered first, and the gift under way is given up.
  EXPECT_THAT(answers, ElementsAre("video", "failed"));
  EXPECT_FALSE(PosterIsUp()) << "It would pay nothing";

  // The reward of the advertisement that is up must not pay for a request made under it.
  answers.clear();
  // Three gifts, three fates: the first is overtaken before its poster is up, the second is shown
  // and paid, the third comes while that poster is up and fails. One advertisement was watched, so
  // the count is 1.
  AdFactory::ShowAdForGift(Answer("overtaken paid"), Answer("overtaken failed"));
  AskForGift();
  ASSERT_TRUE(WaitUntil(PosterIsUp));
  AdFactory::ShowAdForGift(Answer("late paid"), Answer("late failed"));
  WatchAd();
  EXPECT_THAT(answers, ElementsAre("overtaken failed", "paid", "late failed"));
  EXPECT_EQ(AdsWatched(), 1);
}

TEST_F(AdFactoryTest, EveryVideoFormatAnswersOnceWhetherShownOrRefused) {
  struct Case {
    VideoAdType type;
    bool useRewardAd;
    std::string event;
  };
  // With `useRewardAd` set, an ordinary interstitial is replaced by a reward advertisement, which
  // the second case recognizes by its event.
  for (const auto& [type, useRewardAd, event] : {
           Case{VideoAdType::InterstialAd, false, "InterstitialAdImpression=True"},
           Case{VideoAdType::InterstialAd, true, "ShowRewardAd=True"},
           Case{VideoAdType::RewardAd, false, "ShowRewardAd=True"},
           Case{VideoAdType::InterstialRewardAd, true, "InterstitialRewardAdImpression=True"},
       }) {
    SCOPED_TRACE(EnumName(type) + " " + event);
    Boot();
    AdFactory::Instance()->videoAdType = type;
    Service().UseRewardAd = useRewardAd;
    EnterGame();
    Service().LoadRewardedInterstitialAd();

    // Too early for a video: it is refused without a poster, but the caller still hears back.
    AskForVideo();
    Wait(1);
    EXPECT_FALSE(PosterIsUp());
    EXPECT_THAT(answers, ElementsAre("video"));

    WaitUntilAdIsDue();
    // Drops what loading and refusing have logged, so that the event found below comes from the
    // video that was shown.
    TakeEvents();
    AskForVideo();
    WatchAd();
    EXPECT_THAT(answers, ElementsAre("video", "video"));
    EXPECT_THAT(TakeEvents(), Contains(event));
  }
}

TEST_F(AdFactoryTest, ATutorialOrRemovalRefusesVideosButNotGifts) {
  for (const auto forbid : {BeginTutorial, +[] { ShopRecord().SetPurchaseRemovedAd(); }}) {
    BootIntoGame();
    // Once a video is due, only the tutorial or the purchase can be the reason for its refusal.
    WaitUntilAdIsDue();
    forbid();
    Wait(1);

    AskForVideo();
    EXPECT_THAT(answers, ElementsAre("video"));
    EXPECT_FALSE(AdFlow::CanShowInterstialAd());
    AskForGift();
    WatchAd();
    EXPECT_THAT(answers, ElementsAre("video", "paid"));
  }
}

TEST_F(AdFactoryTest, WithoutAServiceGiftsAreFree) {
  Boot();
  AdFactory::Instance()->ListAdService.clear();
  EnterGame();
  AskForGift();
  // Even with nothing to show, the gift is not paid inside the call but some frames later, as it
  // is with a poster.
  EXPECT_THAT(answers, IsEmpty());
  Frames();
  EXPECT_THAT(answers, ElementsAre("paid"));
}

TEST_F(AdFactoryTest, TestUnitsAreUsedWhenAskedFor) {
  Boot();
  AdFactory::Instance()->UseTestAd = true;
  EnterGame();
  AskForGift();
  Wait(1);
  EXPECT_THAT(ShownTexts(), Contains("Test Ad").Times(2));
}

TEST_F(AdFactoryTest, AnAppMayEndAtAnyPointOfAnAdvertisement) {
  // The small counts end the app in the first frames after the request, 400 long after it. A
  // callback of the ended run that fired late would add a name to the single "paid" expected of
  // the new one.
  for (const int frames : {1, 3, 4, 5, 400}) {
    SCOPED_TRACE(frames);
    BootIntoGame();
    AskForGift();
    Frames(frames);

    BootIntoGame();
    EXPECT_FALSE(PosterIsUp());
    AskForGift();
    WatchAd();
    EXPECT_THAT(answers, ElementsAre("paid"));
  }
}

}  // namespace
}  // namespace sous
