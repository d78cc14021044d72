#pragma once

#include <memory>
#include <string>

#include "engine/device/advertising.h"
#include "engine/scene/node.h"

namespace sous {

class AdmobService;

/// Owns the banner view, and keeps it off the screen while banners are not allowed.
class BannerAd : public Component {
 public:
  /// Does nothing more than remember the service while there is a view.
  void LoadBanner(AdmobService& service);
  /// Hides the banner instead when it is not allowed.
  void Show();
  void Hide();
  /// Replaces the view with a newly loaded one.
  void Reset();
  Task<> OnBannerAdLoaded();
  void OnSceneChange(const std::string& previous, const std::string& next);

  bool IsShowing() const { return isShowing; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { DestroyView(); }
  void DestroyView();

  std::unique_ptr<BannerView> _bannerView;
  AdRequest bannerRequest;
  Ref<AdmobService> admobService;
  bool isShowing = false;
  Callback<const std::string&, const std::string&> sceneListener{this, &BannerAd::OnSceneChange};
};

}  // namespace sous
