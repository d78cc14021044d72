/*
 * Plays the part of an advertising network without one: it answers requests late, as a real one
 * does, and shows its own posters and banners. `Initialize` and both kinds of loading queue their
 * answers in the app's `Campaign`, and `Poll` moves its clock, delivers what is due and drives the
 * open poster. Nothing is answered and no poster counts down unless `Poll` is called.
 */
#include "platform/ads/house_advertising.h"

#include <deque>
#include <utility>

#include "engine/core/app_state.h"
#include "platform/ads/house_ad_view.h"
#include "platform/ads/house_poster.h"

namespace sous {
namespace {

/// Like any network, it never answers within the call.
constexpr double kAnswerDelay = 0.025;

/// All that must end with the app, which the device outlives.
struct Campaign {
  struct Answer {
    double due;
    Action deliver;
  };

  // Seconds added up by `Poll`, which `due` is measured against.
  double now = 0;
  std::deque<Answer> answers;
  // Nothing here resets it after a poster closes: `Show` and `Poll` count on the reference being
  // empty once the poster is destroyed.
  Ref<HousePoster> poster;
  int postersShown = 0;
  int bannersLoaded = 0;
};

void AnswerSoon(Action deliver) {
  auto& campaign = AppState<Campaign>();
  // As the delay is the same for all, the queue stays sorted by `due` and `Poll` need look only at
  // its front. Asked at 1.000, an answer is due at 1.025: a poll at 1.016 leaves it, one at 1.032
  // delivers it.
  campaign.answers.push_back({campaign.now + kAnswerDelay, std::move(deliver)});
}

HouseAd Compose(int number, const std::string& unitId) {
  return {.number = number, .isTest = unitId.starts_with("test")};
}

class HouseFullScreenAd : public FullScreenAd {
 public:
  HouseFullScreenAd(const HouseAdvertising& network, AdFormat format, std::string unitId)
      : network(network), format(format), unitId(std::move(unitId)) {}

  // The fill is asked again here, so an ad that has loaded is withdrawn when the network's
  // condition turns to `NoFill`.
  bool CanShow() const override { return !spent && network.HasFillFor(unitId); }

  void Show(Action onRewardEarned) override {
    auto& campaign = AppState<Campaign>();
    const bool opens =
        CanShow() && !campaign.poster && network.condition != HouseAdvertising::Condition::Fail;
    // Set after `CanShow` has been read, which would otherwise refuse. A failed attempt uses up
    // the ad as well.
    spent = true;
    if (!opens) {
      onFailed.Invoke();
      return;
    }

    HousePoster& poster = AddHousePoster(Compose(campaign.postersShown++, unitId));
    campaign.poster = poster;
    // The reward is earned when the watch time is over, not when the poster closes. An
    // interstitial has none, so its callback is dropped.
    if (format != AdFormat::Interstitial) poster.onWatched.Add(std::move(onRewardEarned));
    poster.onClosed.Add({this, [this] { onClosed.Invoke(); }});
    onOpened.Invoke();
    onImpressionRecorded.Invoke();
    onPaid.Invoke();
  }

 private:
  const HouseAdvertising& network;
  AdFormat format;
  std::string unitId;
  bool spent = false;
};

class HouseBannerView : public BannerView {
 public:
  HouseBannerView(const HouseAdvertising& network, std::string unitId, int sortOrder)
      : network(network), unitId(std::move(unitId)), sortOrder(sortOrder) {}
  ~HouseBannerView() override { TakeDown(); }

  void Load(const AdRequest& /*request*/) override {
    AnswerSoon({this, &HouseBannerView::FinishLoading});
  }

  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }

 private:
  void FinishLoading() {
    // Checked when the answer falls due, whereas a full-screen ad is decided at the call to
    // `Load`. On failure an older strip stays up.
    if (!network.HasFillFor(unitId)) {
      onLoadFailed.Invoke();
      return;
    }
    // The old strip goes first, or a reload would leave two on the screen.
    TakeDown();
    strip = AddHouseBanner(Compose(AppState<Campaign>().bannersLoaded++, unitId), sortOrder);
    // A new strip is a new impression. `shown` still holds a `Show` or `Hide` that came before
    // loading was done, and is applied to it now.
    seen = false;
    SetShown(shown);
    onLoaded.Invoke();
  }

  void SetShown(bool show) {
    shown = show;
    if (!strip) return;
    strip->SetActive(show);
    // Show, hide, show counts one impression for a strip. The test of `show` comes first, so that
    // hiding does not mark the strip as seen.
    if (!show || std::exchange(seen, true)) return;
    onImpressionRecorded.Invoke();
    onPaid.Invoke();
  }

  void TakeDown() {
    if (strip) strip->Destroy();
  }

  const HouseAdvertising& network;
  std::string unitId;
  int sortOrder;
  Ref<Node> strip;
  bool shown = false;
  bool seen = false;
};

}  // namespace

void HouseAdvertising::Initialize(Action onReady) { AnswerSoon(std::move(onReady)); }

void HouseAdvertising::Load(AdFormat format, const std::string& unitId,
                            const AdRequest& /*request*/, LoadCallback onAnswer) {
  std::shared_ptr<FullScreenAd> ad;
  // Without a fill the pointer stays null, and a null ad is how the callback learns of the
  // failure.
  if (HasFillFor(unitId)) ad = std::make_shared<HouseFullScreenAd>(*this, format, unitId);
  // The lambda holds the ad and the callback by value, which keeps the ad alive until it is handed
  // over.
  AnswerSoon(Action::Unowned([ad, onAnswer = std::move(onAnswer)] { onAnswer(ad); }));
}

std::unique_ptr<BannerView> HouseAdvertising::CreateBanner(const std::string& unitId,
                                                           int sortOrder) {
  return std::make_unique<HouseBannerView>(*this, unitId, sortOrder);
}

void HouseAdvertising::Poll(float seconds) {
  auto& campaign = AppState<Campaign>();
  campaign.now += seconds;
  while (!campaign.answers.empty() && campaign.answers.front().due <= campaign.now) {
    const Action deliver = std::move(campaign.answers.front().deliver);
    // Removed before it is delivered, because the answer may ask for another ad and so push onto
    // this same queue.
    campaign.answers.pop_front();
    RunGuarded(deliver);
  }
  // The poster suspends the app and its hooks, so its clock has to come from here.
  if (campaign.poster) campaign.poster->Advance(seconds);
}

}  // namespace sous
