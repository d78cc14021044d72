/*
 * Builds the small app in which the advertisement tests run, and the steps they share. `Boot`
 * registers the scenes and stops in the first, `EnterGame` waits for the factory and moves on, and
 * the other helpers need the objects that these two have brought up. `answers` links the tests to
 * the callbacks: `Boot` empties it, and each call of an `Answer` adds a name.
 */
#include "game/ads/ads_test.h"

#include <memory>
#include <utility>

#include "engine/scene/world.h"
#include "game/ads/ad_break_popup_view.h"
#include "game/ads/ad_factory.h"
#include "game/app/services.h"
#include "game/guide/tutorial_manager.h"
#include "game/ui/popups/popup_registries.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

class IdleTutorial : public TutorialSequenceBase {
 public:
  using TutorialSequenceBase::TutorialSequenceBase;

 private:
  // Ends at once without completing anything, so the tutorial keeps running until it is marked as
  // completed from outside.
  Task<> SwitchStep() override { co_return; }
};

bool OverlayShows(std::string_view name) {
  // Looks at direct children only and ignores inactive ones, so a poster that is kept but hidden
  // counts as down.
  return std::ranges::any_of(World::Current().Overlay().Children(), [name](const Ref<Node>& node) {
    return node->IsActive() && node->Name().starts_with(name);
  });
}

}  // namespace

void AdsTest::Boot(const GameOptions& options) {
  answers.clear();
  device.content.files["settings/tutorials.json"] =
      R"({"Tutorials": [{"TutorialID": 1, "Steps": [{"StepID": 1}]}]})";
  // The options are copied into both lambdas, because the scene may be built after this call has
  // returned and the reference is gone.
  Start([options] {
    World& world = World::Current();
    world.RegisterScene("Services", [options](Node& scene) { BuildServices(scene, options); });
    world.RegisterScene(std::string(kFirstSceneName), [](Node& /*scene*/) {});
    world.RegisterScene(EnumName(GameSceneType::GameScene), [](Node& scene) {
      AddAdBreakPopup(AddPopupRegistry<GameplayPopupHandler>(scene, theme::order::kPopups));
    });
    world.RequestScene("Services");
  });
  LoadScene(std::string(kFirstSceneName));
}

void AdsTest::EnterGame() {
  ASSERT_TRUE(WaitUntil(AdFactory::Initialized));
  // Initialized does not yet mean that an advertisement is loaded; the half second leaves time for
  // that.
  Wait(0.5f);
  LoadScene(EnumName(GameSceneType::GameScene));
  TakeEvents();
}

void AdsTest::BootIntoGame(const GameOptions& options) {
  Boot(options);
  EnterGame();
}

void AdsTest::LoadScene(std::string name) {
  World::Current().RequestScene(std::move(name));
  Frames();
}

AdmobService& AdsTest::Service() {
  // A missing service or one of another type throws here, instead of giving a test a bad
  // reference.
  return dynamic_cast<AdmobService&>(*AdFactory::Instance()->ListAdService.at(0));
}

Action AdsTest::Answer(std::string name) {
  // The callback holds the fixture's address and must not outlive it. It adds its name at each
  // call, so answering twice becomes visible.
  return Action::Unowned([this, name = std::move(name)] { answers.push_back(name); });
}

AdsTest::Names AdsTest::TakeEvents() {
  Names events;
  for (const auto& [name, value] : device.analytics.Take()) {
    // Banners are replaced on a clock of their own and would turn up in the exact lists of
    // unrelated tests.
    if (name.find("Banner") == std::string::npos)
      events.push_back(fmt::format("{}={}", name, value));
  }
  return events;
}

bool AdsTest::PosterIsUp() { return OverlayShows("HousePoster"); }

bool AdsTest::BannerIsUp() { return OverlayShows("HouseBanner"); }

void AdsTest::WatchAd() {
  // The button appears only after the advertisement has run for a while, so a tap right away would
  // find nothing.
  ASSERT_TRUE(WaitForButton("CloseAdButton"));
  Tap("CloseAdButton");
  Wait(0.5f);
}

void AdsTest::BeginTutorial() {
  // Must be set before the start, which builds the sequence through it.
  TutorialManager::Instance()->createSequence = [](int id, int steps) {
    return std::make_shared<IdleTutorial>(id, steps);
  };
  TutorialManager::Instance()->StartTutorial();
  ASSERT_TRUE(TutorialManager::IsRunningTutorial());
}

void AdsTest::EndTutorial() {
  TutorialManager::Instance()->SetTutorialCompleted(
      TutorialManager::CurTutorialSeq()->TutorialId());
}

}  // namespace sous
