/*
 * Sends pointer events at fixed screen points and reads from the journal which button or collider
 * answered. Buttons get their area from an invisible pane, and the canvas is centred on the
 * screen, so a button without an offset lies under kMiddle. Game canvases, the overlay and
 * colliders compete for the same press, and the tests settle who gets it. The scroll view tests
 * reuse the fixture with a button inside the scrolled content.
 */
#include "engine/draw/box_collider.h"
#include "engine/draw/mask.h"
#include "engine/engine_test.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"

namespace sous {
namespace {

// The screen has one pixel for two reference pixels.
constexpr Vec2 kMiddle{270, 480};
// This is 220 pixels, or 440 reference pixels, below the middle: off a button that reaches 100
// from its centre, yet still on a pane of 900, which reaches 450.
constexpr Vec2 kOffButton{270, 700};

class PointerTest : public EngineTest {
 public:
  /// Nothing to be seen, yet it catches the pointer.
  static Image& AddPane(Node& parent, Vec2 size) {
    auto& image = parent.AddChild("Pane").SetSize(size).Add<Image>();
    image.color = kTransparent;
    image.blocksInput = true;
    return image;
  }

  // The button's own node has no size set. The pane, a child of it, catches the press, which then
  // counts for the button above.
  Button& AddButton(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    auto& button = node.Add<Button>();
    button.targetGraphic = AddPane(node, {200, 200});
    button.onClick.Add(journal.Noting(name));
    return button;
  }

  std::string TapMiddle() {
    TapAt(kMiddle);
    return journal.Take();
  }

  Node& canvas = AddCanvas();
};

TEST_F(PointerTest, AClickNeedsBothPressAndReleaseOnAButtonThatIsOpen) {
  Button& button = AddButton(canvas, "ok");
  // Five broken clicks follow: released elsewhere, pressed elsewhere, focus lost in between,
  // disabled while held, and disabled when pressed.
  Drag(kMiddle, kOffButton);
  Drag(kOffButton, kMiddle);
  Down(kMiddle);
  Send({.kind = InputEvent::Kind::FocusLost, .position = kMiddle});
  Up();
  Down(kMiddle);
  button.SetInteractable(false);
  Up();
  Down(kMiddle);
  button.SetInteractable(true);
  Up();
  EXPECT_EQ(journal.Take(), "");
  EXPECT_EQ(TapMiddle(), "ok");
}

TEST_F(PointerTest, AButtonShowsItsState) {
  Button& button = AddButton(canvas, "ok");
  const auto settledTint = [&] {
    // The tint fades to its new colour, so it is read only after the fade has had time to end.
    Wait(0.2f);
    return button.targetGraphic->tint;
  };
  Move(kMiddle);
  EXPECT_EQ(settledTint(), button.colors.highlighted);
  Down(kMiddle);
  EXPECT_EQ(settledTint(), button.colors.pressed);
  button.GetNode().SetActive(false);
  Up();
  button.GetNode().SetActive(true);
  // Hiding the button while it is held drops the press, but the button remains selected.
  EXPECT_EQ(settledTint(), button.colors.selected);
  button.SetInteractable(false);
  EXPECT_EQ(settledTint(), button.colors.disabled);
}

TEST_F(PointerTest, TheTopmostGraphicDecidesUnderTheFlagsOfEveryGroupAboveIt) {
  AddButton(canvas, "below");
  auto& group = canvas.AddChild("Outer").Add<CanvasGroup>();
  Node& inner = group.GetNode().AddChild("Inner").Add<CanvasGroup>().GetNode();
  AddButton(inner, "above");
  EXPECT_EQ(TapMiddle(), "above");
  // A group that is not interactable still catches the press, so nothing below gets it. Only
  // without blocksInput does the press fall through.
  group.interactable = false;
  EXPECT_EQ(TapMiddle(), "");
  group.blocksInput = false;
  EXPECT_EQ(TapMiddle(), "below");

  Node& cover = AddPane(canvas, {900, 900}).GetNode();
  EXPECT_EQ(TapMiddle(), "");
  // The cover was added last and so lies on top until its sort order puts it under the buttons.
  cover.SetSortOrder(-1);
  EXPECT_EQ(TapMiddle(), "below");
}

TEST_F(PointerTest, OnlyTheOverlayIsPressedWhileTheAppIsSuspended) {
  Scene().AddChild("Block").Add<BoxCollider>().GetNode().Add<Probe>("block", journal);
  AddButton(canvas, "game");
  journal.Take();
  GetApp().Suspend();
  EXPECT_EQ(TapMiddle(), "");
  // This button is added after Suspend and still answers, while the game's button and the collider
  // at the same point stay silent.
  AddButton(World::Current().Overlay().AddChild("Canvas").Add<Canvas>().GetNode(), "overlay");
  EXPECT_EQ(TapMiddle(), "overlay");
}

TEST_F(PointerTest, AColliderIsPressedUnderAnyUiAndKeepsThePointerUntilItIsLost) {
  Node& block = AddProbe(Scene(), "block").GetNode();
  block.Add<BoxCollider>();
  AddPane(canvas, {900, 900});
  Frames();
  journal.Take();

  Down(kMiddle);
  Move(kOffButton);
  // The frame of the press already brings a drag. The next one comes although the pointer has left
  // the collider, which holds it until release.
  EXPECT_EQ(journal.Take(), "block.press block.drag block.drag");
  Send({.kind = InputEvent::Kind::FocusLost});
  EXPECT_EQ(journal.Take(), "block.drag block.release");
  TapAt(kOffButton);
  EXPECT_EQ(journal.Take(), "");

  Down(kMiddle);
  block.Destroy();
  Move(kOffButton);
  Up();
  // A collider destroyed while held gets no release.
  EXPECT_EQ(journal.Take(), "block.press block.drag block.disable block.destroy");
}

TEST_F(PointerTest, AViewThatTheDeviceLaysOverTheGameTakesThePressesOnIt) {
  Scene().AddChild("Block").Add<BoxCollider>().GetNode().Add<Probe>("block", journal);
  AddButton(canvas, "game");
  Image& view =
      AddPane(World::Current().Overlay().AddChild("View").Add<Canvas>().GetNode(), {200, 200});
  Frames();
  journal.Take();
  for (const bool shown : {true, false}) {
    view.GetNode().SetActive(shown);
    Down(kMiddle);
    // True in both rounds: once for the overlay's view, once for the game's button.
    EXPECT_TRUE(PointerRouter::Current().Primary().pressedUi);
    Up();
    // Unlike a pane on the game's canvas, one on the overlay also keeps the press from the
    // collider.
    EXPECT_EQ(journal.Take(), shown ? "" : "block.press block.drag block.drag block.release game");
  }
}

TEST_F(PointerTest, ASecondFingerWorksButtonsOnlyWithMultiTouchAndNeverColliders) {
  AddButton(canvas, "ok");
  AddProbe(Scene(), "block").GetNode().Add<BoxCollider>();
  // The first finger stays down throughout, off the button and the collider, so finger 1 is a
  // second one.
  Down(kOffButton);
  journal.Take();
  for (const bool multiTouch : {true, false}) {
    PointerRouter::Current().multiTouchEnabled = multiTouch;
    Down(kMiddle, 1);
    Up(1);
    EXPECT_EQ(journal.Take(), multiTouch ? "ok" : "");
  }
}

TEST_F(PointerTest, ATapWithinOneFrameIsSeenByThoseWhoPoll) {
  device.input.Push({InputEvent::Kind::Down, 0, kMiddle});
  Send({InputEvent::Kind::Up, 0, kMiddle});
  // Both events arrive together, yet pollers see the press in this frame and the release in the
  // next.
  EXPECT_TRUE(PointerRouter::Current().Primary().wentDown);
  Frames();
  EXPECT_TRUE(PointerRouter::Current().Primary().wentUp);
}

/// A window of 600 on a list of 3000, with a button in the middle of the screen.
class ScrollViewTest : public PointerTest {
 public:
  ScrollViewTest() {
    view.GetNode().Add<Mask>();
    view.content = view.GetNode().AddChild("Content").SetPivot(anchor::kTop);
    view.content->Place(anchor::kTop, {}, {600, 3000});
    // The list hangs from the top of the window, so 300 below its top is the window's middle while
    // the offset is 0.
    AddButton(*view.content, "row").GetNode().Place(anchor::kTop, {0, -300}, {});
  }

  void Wheel(float notches) {
    Send({.kind = InputEvent::Kind::Wheel, .position = kMiddle, .wheel = notches});
  }

  ScrollView& view = AddPane(canvas, {600, 600}).GetNode().Add<ScrollView>();
};

TEST_F(ScrollViewTest, ASlipStillClicksButADragThatScrollsDoesNot) {
  // Eight pixels stay within the slack that a click allows.
  Drag(kMiddle, kMiddle - Vec2(0, 8));
  EXPECT_EQ(journal.Take(), "row");
  EXPECT_EQ(view.Offset(), 0);

  Down(kMiddle);
  Move(kMiddle - Vec2(0, 20));
  Move(kMiddle - Vec2(0, 70));
  // Holding still lets the speed die away, so nothing glides after the release.
  Wait(0.5f);
  Up();
  Wait(1);
  EXPECT_EQ(journal.Take(), "");
  // The first 20 pixels only start the drag. The other 50 scroll, at two reference pixels each.
  EXPECT_NEAR(view.Offset(), 100, 0.1f);
}

TEST_F(ScrollViewTest, AFlickGlidesOnUntilItIsGrabbedAndTheEndsSpringBack) {
  Drag(kMiddle, kMiddle - Vec2(0, 100));
  const float released = view.Offset();
  Wait(0.2f);
  Down(kMiddle);
  const float grabbed = view.Offset();
  // The view glides on after the release; pressing stops it, and a hold without movement gives it
  // no new speed.
  EXPECT_GT(grabbed, released + 100);
  Wait(0.5f);
  Up();
  EXPECT_EQ(view.Offset(), grabbed);

  view.ScrollTo(0);
  Drag(kMiddle, kOffButton);
  // Dragging down at the top pulls the list past its end, and it springs back after the release.
  EXPECT_LT(view.Offset(), -50);
  Wait(1);
  EXPECT_NEAR(view.Offset(), 0, 0.1f);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndWhatIsClippedCannotBePressed) {
  Wheel(-100);
  // The list can scroll by 3000 - 600 = 2400, and the wheel does not go past either end.
  EXPECT_EQ(view.Offset(), 2400);
  Wheel(100);
  EXPECT_EQ(view.Offset(), 0);
  view.ScrollTo(500);
  // At offset 500 the row lies 200 above the window's top. It is still on the screen, but the mask
  // clips all of it.
  TapAt(ScreenPointOf(view.content->Find("row")));
  EXPECT_EQ(journal.Take(), "");
}

}  // namespace
}  // namespace sous
