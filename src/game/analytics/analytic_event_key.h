/*
 * Holds the event names that game code passes to AnalyticManager, so that senders share one
 * spelling. Apart from the prefixes at the end, each text equals the name of its constant. The
 * text is what a service receives as the event name, and LogEventOnce and LogEventOnceDaily also
 * use it as the key that marks an event as sent. A changed text therefore counts as a new event,
 * and a once-only one can be sent again on installs that had already sent it.
 */
#pragma once

#include <string_view>

namespace sous {

// Static constexpr members are implicitly inline, so many source files can include this header.
// The views point at string literals, which live as long as the program, so a view may be kept
// without copying the text.
struct AnalyticEventKey {
  // Sent by LogGameLogin when no login day is stored yet; the value is the local time as ISO text.
  static constexpr std::string_view LoginDate = "LoginDate";
  // Sent for a further login on the stored day, with the count from before that login.
  static constexpr std::string_view ReLoginTimes = "ReLoginTimes";
  static constexpr std::string_view RetentionDay = "RetentionDay";
  static constexpr std::string_view TutorialCompleted = "TutorialCompleted";

  static constexpr std::string_view LevelPlay = "LevelPlay";
  static constexpr std::string_view LevelEnd = "LevelEnd";
  static constexpr std::string_view LevelEndScreen = "LevelEndScreen";
  static constexpr std::string_view Revive = "Revive";
  static constexpr std::string_view ReviveResult = "ReviveResult";
  static constexpr std::string_view BestScore = "BestScore";
  static constexpr std::string_view UseBooster = "UseBooster";
  static constexpr std::string_view UseCharacterSkill = "UseCharacterSkill";
  static constexpr std::string_view Replay = "Replay";
  static constexpr std::string_view BackHome = "BackHome";

  static constexpr std::string_view SelectRecipeSkin = "SelectRecipeSkin";
  static constexpr std::string_view UnlockRecipeSkin = "UnlockRecipeSkin";
  static constexpr std::string_view UnlockScoreAvarage = "UnlockScoreAvarage";
  static constexpr std::string_view ShareScore = "ShareScore";
  static constexpr std::string_view ClaimQuest = "ClaimQuest";
  static constexpr std::string_view RateGame = "RateGame";
  static constexpr std::string_view OpenShop = "OpenShop";
  static constexpr std::string_view PurchaseIAPFailed = "PurchaseIAPFailed";

  static constexpr std::string_view AdBreak = "AdBreak";
  static constexpr std::string_view SkipAdBreakByGold = "SkipAdBreakByGold";
  // Requests and shows carry True or False for success, while impressions carry a fixed value.
  static constexpr std::string_view RequestBannerAd = "RequestBannerAd";
  static constexpr std::string_view RequestInterstitialAd = "RequestInterstitialAd";
  static constexpr std::string_view RequestRewardAd = "RequestRewardAd";
  static constexpr std::string_view RequestInterstitialRewardAd = "RequestInterstitialRewardAd";
  static constexpr std::string_view ShowBannerAd = "ShowBannerAd";
  static constexpr std::string_view ShowInterstitialAd = "ShowInterstitialAd";
  static constexpr std::string_view ShowRewardAd = "ShowRewardAd";
  static constexpr std::string_view ShowInterstitialRewardAd = "ShowInterstitialRewardAd";
  static constexpr std::string_view BannerAdImpression = "BannerAdImpression";
  static constexpr std::string_view InterstitialAdImpression = "InterstitialAdImpression";
  static constexpr std::string_view RewardAdImpression = "RewardAdImpression";
  static constexpr std::string_view InterstitialRewardAdImpression =
      "InterstitialRewardAdImpression";
  // The value joins operating system, currency code and amount with underscores.
  static constexpr std::string_view AdmobAdPaidRevenue = "AdmobAdPaidRevenue";

  static constexpr std::string_view MireloLoginStepShow = "MireloLoginStepShow";
  static constexpr std::string_view MireloOpenGuessScreen = "MireloOpenGuessScreen";
  static constexpr std::string_view MireloLoginSuccessAtStep = "MireloLoginSuccessAtStep";
  static constexpr std::string_view MireloClaimQuest = "MireloClaimQuest";
  static constexpr std::string_view MireloInteractContract = "MireloInteractContract";

  // Prefixes, which the caller completes.
  static constexpr std::string_view TutorialStep = "TutorialStep_";
  static constexpr std::string_view ScoreStep = "ScoreStep_";
  static constexpr std::string_view UnlockCharacter = "UnlockCharacter_";
  static constexpr std::string_view SelectCharacter = "SelectCharacter_";
};

}  // namespace sous
