/*
 * Opens, covers, closes and reopens popups, often while an earlier transition still runs, and
 * checks the order in which their callbacks come. The fixture registers its own pair of popups in
 * a fresh registry, and callbacks made by Note append names to one shared list that is compared at
 * the end. Messages and purchases go through the global notify handler instead and are answered by
 * tapping their buttons. The animations are also played directly on a popup's content, without a
 * registry.
 */
#include <string>
#include <vector>

#include "game/ui/popups/option_purchase_popup.h"
#include "game/ui/popups/popup_animation.h"
#include "game/ui/popups/popup_registries.h"
#include "game/ui/popups/popup_view.h"
#include "support/game_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds after which the tests expect a transition, and whatever waited for it, to be over.
constexpr float kSettleTime = 1;
// These types serve as keys here: a CountingPopup is registered under both.
constexpr auto kLower = PopupType::PausePopup;
constexpr auto kUpper = PopupType::LosePopup;

class CountingPopup : public PopupBase {
 public:
  int shows = 0;

 private:
  // Counts each time the popup is about to show, so a popup shown twice by mistake is noticed even
  // if it ends in the right state.
  void HandleBeforeShow() override { ++shows; }
};

class PopupTest : public GameTest {
 public:
  PopupTest() {
    StartAtHome();
    registry = AddPopupRegistry<PopupHandler>(World::Current().Scene(), theme::order::kPopups);
    lower = AddPopup<CountingPopup>(*registry, kLower, PopupLook::Dialog);
    upper = AddPopup<CountingPopup>(*registry, kUpper, PopupLook::Screen);
    Frames();
    // Drops the warnings of the setup, since the tests compare the complete list of warnings.
    TakeWarnings();
  }

  Action Note(std::string name) {
    // The action holds a bare pointer to the fixture and is tied to no owner, so it runs whenever
    // it is invoked.
    return Action::Unowned([this, name = std::move(name)] { calls.push_back(name); });
  }

  static NotifyPopupHandler& Queue() { return *NotifyPopupHandler::Instance(); }

  void Answer(std::string_view button) {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(WaitForButton(button));
    Tap(button);
    Wait(kSettleTime);
  }

  Ref<PopupHandler> registry;
  Ref<CountingPopup> lower;
  Ref<CountingPopup> upper;
  std::vector<std::string> calls;
};

TEST_F(PopupTest, ACoveredPopupComesBackAndKeepsItsClosedCallback) {
  registry->ShowPopupType(kLower, Note("lower shown"), Note("lower closed"));
  // Asking again for the popup that is already showing drops the request with its callback: "shown
  // twice" is not in the final list.
  registry->ShowPopupType(kLower, Note("shown twice"));
  Wait(kSettleTime);
  registry->ShowPopupType(kUpper, Note("upper shown"), Note("upper closed"));
  // Covering goes step by step: the lower popup hides first, and the upper one stays closed until
  // that is done.
  EXPECT_TRUE(lower->IsHiding() && upper->IsClosed());
  Wait(kSettleTime);

  // The upper popup is the current one, so this request changes nothing and leaves a warning.
  registry->HidePopupType(kLower);
  EXPECT_THAT(TakeWarnings(),
              ElementsAre("Hide Popup mismatch. Current:LosePopup - Requested:PausePopup"));
  upper->PopupClosesItself(Note("upper hidden"));
  // The first close is still running, so this one is ignored together with its callback.
  upper->PopupClosesItself(Note("hidden twice"));
  Wait(kSettleTime);
  // The backdrop stays because the lower popup has come back into view.
  EXPECT_TRUE(lower->IsOpened() && registry->objectFade->IsActive());

  lower->PopupClosesItself();
  Wait(kSettleTime);
  EXPECT_FALSE(registry->objectFade->IsActive());
  // The lower popup came into view twice but was reported shown once, and its closed callback
  // waited for the real close instead of running when it was covered.
  EXPECT_THAT(calls, ElementsAre("lower shown", "upper shown", "upper closed", "upper hidden",
                                 "lower closed"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(PopupTest, APopupOpenedByACloseCallbackOrDuringAHideIsShownOnce) {
  // The closed callback opens another popup while the registry is still busy with the close of
  // this one.
  registry->ShowPopupType(kLower, {}, {&*registry, [this] { registry->ShowPopupType(kUpper); }});
  lower->PopupClosesItself();
  Wait(kSettleTime);
  EXPECT_TRUE(lower->IsClosed() && upper->IsOpened());
  EXPECT_EQ(upper->shows, 1);

  upper->PopupClosesItself(Note("hidden"));
  // The same popup is asked for while it is still hiding. The hide must finish first, so "hidden"
  // comes before "shown again" and the count of shows rises to 2.
  registry->ShowPopupType(kUpper, Note("shown again"));
  Wait(kSettleTime);
  EXPECT_TRUE(upper->IsOpened() && registry->objectFade->IsActive());
  EXPECT_EQ(upper->shows, 2);
  EXPECT_THAT(calls, ElementsAre("hidden", "shown again"));
}

TEST_F(PopupTest, APopupClosedWhileItWaitsToShowClosesOnceItShows) {
  // It waits for the open one to be covered, or for the closing one to hide.
  for (const bool lowerCloses : {false, true}) {
    registry->ShowPopupType(kLower);
    Wait(kSettleTime);
    if (lowerCloses) lower->PopupClosesItself();
    registry->ShowPopupType(kUpper, Note("shown"), Note("closed"));
    // Hiding a popup that still waits does not cancel its show. It is shown once and then closed,
    // so its shown, closed and hidden callbacks run in that order.
    registry->HidePopupType(kUpper, Note("hidden"));
    EXPECT_TRUE(upper->IsClosed());
    Wait(kSettleTime);
    EXPECT_TRUE(upper->IsClosed());
    EXPECT_EQ(upper->shows, 1);
    EXPECT_THAT(calls, ElementsAre("shown", "closed", "hidden"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    upper->shows = 0;
    calls.clear();
    // In the first round the lower popup has come back and is closed here; in the second it closed
    // earlier.
    registry->HidePopupType(kLower);
    Wait(kSettleTime);
    EXPECT_TRUE(lower->IsClosed() && !registry->objectFade->IsActive());
  }
}

TEST_F(PopupTest, MessagesComeOneAtATimeOverABackdropThatStays) {
  // Answering "First" queues "Third", which goes to the end, behind the messages that were already
  // waiting.
  Queue().ShowPopupNotification(
      "First", {&Queue(), [this] { Queue().ShowPopupNotification("Third", Note("third"), "Ok"); }},
      "Ok");
  Queue().ShowPopupConfirm("Second", Note("confirmed"), Note("cancelled"), "Yes", "No");
  Queue().ShowPopupConfirm("Again", Note("confirmed again"), Note("cancelled again"), "Yes", "No");

  const std::vector<std::pair<std::string, std::string>> answers{{"First", "btnConfirm"},
                                                                 {"Second", "btnConfirm"},
                                                                 {"Again", "btnCancel"},
                                                                 {"Third", "btnConfirm"}};
  for (const auto& [message, button] : answers) {
    ASSERT_TRUE(WaitForButton(button));
    EXPECT_TRUE(ShowsText(message) && Queue().objectFade->IsActive()) << message;
    Answer(button);
  }
  EXPECT_FALSE(Queue().objectFade->IsActive());
  // A confirm popup runs just the callback of the button that was pressed, so "cancelled" and
  // "confirmed again" are absent.
  EXPECT_THAT(calls, ElementsAre("confirmed", "cancelled again", "third"));
}

TEST_F(PopupTest, APurchaseRunsOnceAfterClosingAndNeverForAnOwnerThatIsGone) {
  const auto popup = Queue().GetPopupWithType<OptionPurchasePopup>(PopupType::OptionPurchasePopup);
  const auto ask = [&](const Action& buy) {
    constexpr auto kLayout = PopupPurchaseType::CurrencyPurchase;
    popup->SetPurchasePopupData(kLayout, CurrencyType::GoldCoin, "75");
    popup->SetShowPurchasePopupCallback(kLayout, "Buy it?", {}, buy);
    Queue().ShowPopupOptionPurchase();
    ASSERT_TRUE(WaitForButton("btnPurchaseCurrency"));
  };

  ask(Note("cancelled, yet bought"));
  // The currency layout brings its own purchase button, and the general buttons must not be found
  // beside it.
  EXPECT_FALSE(FindButton("btnConfirm") || FindButton("btnClose"));
  EXPECT_EQ(FindButton("btnPurchaseCurrency").value().label, "75");
  Answer("btnCancel");

  ask(Note("bought"));
  Tap("btnPurchaseCurrency");
  // A second click that bypasses the pointer, made while the popup is already closing. The
  // purchase must still run once, and not before the close has ended.
  popup->btnPurchaseCurrency->onClick.Invoke();
  EXPECT_THAT(calls, IsEmpty());
  Wait(kSettleTime);

  // The action is owned by the lower popup, whose node is destroyed before the answer, so the
  // purchase must be dropped.
  ask({&*lower, [this] { calls.emplace_back("bought for the dead"); }});
  lower->GetNode().Destroy();
  Answer("btnPurchaseCurrency");
  EXPECT_THAT(calls, ElementsAre("bought"));
}

TEST_F(PopupTest, ForcedTransitionsMirrorTheOrdinaryOnes) {
  struct Case {
    AnimationPopupType kind;
    Vec2 showsFrom;
    float showScale;
  };
  using enum AnimationPopupType;
  CanvasGroup& content = *lower->contentCG;
  Node& node = content.GetNode();
  for (const auto& [kind, from, scale] :
       {Case{Top, {0, 1080}, 1}, Case{Bottom, {0, -1080}, 1}, Case{Left, {-2160, 0}, 1},
        Case{Right, {2160, 0}, 1}, Case{ZoomIn, {}, 1.2f}, Case{ZoomOut, {}, 0.8f}}) {
    SCOPED_TRACE(EnumName(kind));
    NormalPopupAnimationSO animation;
    // One kind serves both ways, so each case checks show and hide together.
    animation.AnimShow = animation.AnimHide = kind;
    const auto expectAt = [&](Vec2 position, float size) {
      EXPECT_EQ(node.LocalPosition(), position);
      EXPECT_FLOAT_EQ(node.LocalScale().x, size);
    };

    // The start position is read without a frame in between: playing a show places the content at
    // once.
    animation.PlayShow(content, {});
    expectAt(from, scale);
    Wait(kSettleTime);
    animation.PlayHide(content, {});
    Wait(kSettleTime);
    // Scales mirror around 1: ZoomIn shows from 1.2 and hides towards 2 - 1.2 = 0.8, while slides
    // keep 1.
    expectAt(from, 2 - scale);
    animation.PlayForceHide(content, {});
    Wait(kSettleTime);
    // Forced transitions use the opposite side: Top shows from y = 1080, but is forced out to y =
    // -1080. The scales swap as well, so ZoomIn is forced out to 1.2 and forced in from 0.8.
    expectAt(-from, scale);
    animation.PlayForceShow(content, {});
    expectAt(-from, 2 - scale);
    Wait(kSettleTime);
    expectAt({}, 1);
  }
}

}  // namespace
}  // namespace sous
