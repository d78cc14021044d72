#pragma once

#include <memory>
#include <string>

#include "engine/device/advertising.h"
#include "engine/device/device.h"

namespace sous {

/// The diner's own advertisements, drawn over the game. A unit whose identifier starts with "test"
/// is marked as a test, and one without an identifier gets nothing.
class HouseAdvertising : public Advertising, public Polled {
 public:
  /// Lets a developer see the game cope with a network in trouble.
  enum class Condition {
    Ok,
    /// Nothing loads, and what has been loaded is withdrawn.
    NoFill,
    /// Full-screen advertisements load but fail to show.
    Fail,
  };

  void Initialize(Action onReady) override;
  /// The specials suit every audience.
  void SetMaxContentRating(AdContentRating /*rating*/) override {}
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
            LoadCallback onAnswer) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, int sortOrder) override;
  void Poll(float seconds) override;

  bool HasFillFor(const std::string& unitId) const {
    return condition != Condition::NoFill && !unitId.empty();
  }

  Condition condition = Condition::Ok;
};

}  // namespace sous
