#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"

namespace sous {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial };

/// Audiences, from everyone to adults only.
enum class AdContentRating { G, PG, T, MA };

/// What a load tells the network about the player: nothing.
struct AdRequest {};

/// Good for one showing. While it is open it covers the game and suspends the app.
class FullScreenAd : public Tracked {
 public:
  virtual bool CanShow() const = 0;
  /// Raises either `onFailed`, or `onOpened` and in the end `onClosed`. Only the rewarded formats
  /// earn a reward.
  virtual void Show(Action onRewardEarned) = 0;

  Signal<> onOpened;
  Signal<> onFailed;
  Signal<> onClosed;
  Signal<> onImpressionRecorded;
  Signal<> onPaid;
};

/// A strip of the standard size along the bottom of the window. It is on screen while it is both
/// loaded and shown, and goes with this object.
class BannerView : public Tracked {
 public:
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  Signal<> onLoaded;
  Signal<> onLoadFailed;
  Signal<> onImpressionRecorded;
  Signal<> onPaid;
};

/// An advertisement network. Every answer and event comes on the main thread, and none outlasts the
/// app that asked for it.
class Advertising {
 public:
  /// Gets the advertisement, or none when there is none to be had.
  using LoadCallback = Callback<std::shared_ptr<FullScreenAd>>;

  virtual ~Advertising() = default;
  virtual void Initialize(Action onReady) = 0;
  virtual void SetMaxContentRating(AdContentRating rating) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                    LoadCallback onAnswer) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, int sortOrder) = 0;
};

}  // namespace sous
