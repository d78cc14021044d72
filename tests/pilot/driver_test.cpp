/*
 * Tests the helpers that other tests use to drive the app: what counts as shown, where a tap
 * lands, what a restart keeps, and how frames and exceptions are watched. The Driving fixture
 * builds buttons that record their clicks by name, so a test can tell which one really received a
 * tap. The last test runs a small fixture of its own inside the test body, to see that fixture
 * fail.
 */
#include <chrono>

#include <gtest/gtest-spi.h>

#include "engine/core/random.h"
#include "engine/draw/mask.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/app_test.h"

namespace sous {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Driving : public AppTest {
 protected:
  /// Returns a group of its own that holds the button.
  Node& AddButton(const std::string& name, Vec2 offset = {}) {
    // Every group is 600 by 600 in the same place, so buttons without an offset lie on top of each
    // other, the latest uppermost. The separate group lets a test hide, move or lock one button
    // without touching the rest.
    Node& group = canvas.AddChild("Group").SetSize({600, 600});
    group.Add<CanvasGroup>();
    group.Add<Mask>();
    Node& node = group.AddChild(name).Place(anchor::kCenter, offset, {200, 100});
    node.Add<Image>().blocksInput = true;
    node.Add<Button>().onClick.Add({&node, [this, name] { clicked.push_back(name); }});
    node.AddChild("Label").Stretch().Add<Text>(TextStyle{.font = "body", .size = 40}, "To " + name);
    return group;
  }

  Node& canvas = AddCanvas();
  std::vector<std::string> clicked;
};

TEST_F(Driving, ListsOnlyWhatAPlayerCanSee) {
  AddButton("Plain");
  AddButton("Inactive").SetActive(false);
  AddButton("Transparent").Get<CanvasGroup>()->SetAlpha(0);
  AddButton("Flat").SetLocalScale({1, 0});
  // The button spans 350 to 450 above the centre while the mask ends at 300, so nothing of it is
  // left to see.
  AddButton("Clipped", {0, 400});
  AddButton("Outside").SetAnchoredPosition({2000, 0});
  // From here on the buttons can be seen but not used, so they are listed as not enabled instead
  // of being left out.
  AddButton("Locked").Get<CanvasGroup>()->interactable = false;
  AddButton("Ghost").Get<CanvasGroup>()->blocksInput = false;
  AddButton("Grey").Find("Grey")->Get<Button>()->SetInteractable(false);

  std::vector<std::string> buttons;
  for (const ShownButton& shown : ShownButtons()) {
    buttons.push_back(fmt::format("{}, {}, {}", shown.name, shown.label, shown.enabled));
  }
  EXPECT_THAT(buttons, ElementsAre("Plain, To Plain, true", "Locked, To Locked, false",
                                   "Ghost, To Ghost, false", "Grey, To Grey, false"));
  EXPECT_THAT(ShownTexts(), ElementsAre("To Plain", "To Locked", "To Ghost", "To Grey"));
}

TEST_F(Driving, TapsAsAFingerWould) {
  AddButton("Covered");
  AddButton("Cover");
  // It spans 270 to 370, of which the mask leaves 270 to 300. The middle is hidden, so Tap has to
  // find the strip that still shows.
  AddButton("HalfClipped", {0, 320});
  Tap("Covered");
  Tap("HalfClipped");
  EXPECT_THAT(clicked, ElementsAre("Cover", "HalfClipped"));
  EXPECT_THROW(Tap("Absent"), std::invalid_argument);
}

TEST_F(Driving, TheCalendarAndTheStoreOutlastARestart) {
  const DateTime start = device.clock.UtcNow();
  Wait(60);
  // A condition that never holds uses up its whole 30 seconds, which gives 90 together with the
  // wait before it.
  EXPECT_FALSE(WaitUntil([] { return false; }, 30));
  device.store.SetInt("coins", 7);
  Restart();
  EXPECT_EQ(CurrentDevice().clock.UtcNow(), start + 90s);
  EXPECT_EQ(CurrentDevice().store.GetInt("coins"), 7);
}

TEST_F(Driving, TheSeedDecidesTheDraws) {
  const auto firstDraw = [this](std::uint64_t seed) {
    // Seeded before the restart, because the new run takes its shared random numbers from there.
    device.entropy.Seed(seed);
    Restart();
    return Random::Shared().Range(0, 1'000'000);
  };
  EXPECT_EQ(firstDraw(5), firstDraw(5));
  EXPECT_NE(firstDraw(5), firstDraw(6));
}

TEST_F(Driving, LooksOverTheFramesThatAQuitRunsOnLikeAnyOther) {
  int busyFrames = 3;
  // Keeps a true that another listener has already given. The counter yields true for 3, 2 and 1,
  // which holds the quit back for three frames.
  GetApp().busy.Add({&canvas, [&](bool& busy) { busy = busy || busyFrames-- > 0; }});
  std::vector<std::string> frames;
  beforeFrame = [&] { frames.emplace_back("before"); };
  // Appends to the entry that beforeFrame has just made, so the hooks must run in pairs, before
  // first.
  afterFrame = [&] { frames.back() += GetApp().IsFinishing() ? " finishing" : " running"; };
  Frames();
  Stop();
  EXPECT_THAT(frames, ElementsAre("before running", "before finishing", "before finishing",
                                  "before finishing"));
  Restart();
}

TEST(Fixture, FailsOnAnExceptionThatWasNotExpected) {
  struct Careless : AppTest {
    void TestBody() override {
      RunGuarded([] { throw std::runtime_error("burnt toast"); });
      RunGuarded([] { throw std::runtime_error("spilt milk"); });
      // Accounts for the second exception alone, so exactly one failure is left, the one about the
      // toast, as EXPECT_NONFATAL_FAILURE demands.
      ExpectException("milk");
      TakeWarnings();
    }
  };
  EXPECT_NONFATAL_FAILURE(Careless().TestBody(), "burnt toast");
}

}  // namespace
}  // namespace sous
