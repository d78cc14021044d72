/*
 * Builds the basic pieces of the interface, from plain groups to scrolling lists. The pieces pass
 * through AddGroup or AddChild, which makes the node, and then get the components that draw or
 * arrange them. Larger widgets nest the simpler ones, and their result is often an inner part and
 * not the outermost node. Later children lie over earlier ones, so whatever belongs behind is
 * added first.
 */
#include "game/ui/kit/widgets.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/draw/camera.h"
#include "engine/draw/mask.h"
#include "engine/ui/canvas.h"
#include "game/common/detect_screen_device.h"

namespace sous {
namespace {

constexpr float kBarInset = 6;
constexpr Vec2 kNoticeOffset{-14, -14};
constexpr float kNoticePulseTime = 1.1f;
constexpr float kNoticePulseScale = 1.18f;
constexpr float kSunburstDegreesPerSecond = -18;
constexpr Vec2 kTimerRays{600, 600};
constexpr Vec2 kTimerSize{378, 378};
constexpr Box kTimerFace = At({0, -22}, {150, 130});
constexpr float kTimerNumberSize = 112;
/// Keeps rows off the rounded rim of the well.
constexpr Insets kListRim{0, 8, 0, 8};
constexpr float kListPadding = 12;

/// Tall screens are filled across and wide ones from top to bottom.
std::vector<RatioDataCam> ScreenRatios() {
  constexpr float kViewSize = kReferenceSize.y / 2 / kPixelsPerUnit;
  using enum ScreenType;
  return {{SuperWide, true, kViewSize, 0}, {Wide, true, kViewSize, 0},
          {FullHD, true, kViewSize, 1},    {HD, true, kViewSize, 1},
          {Ipad, true, kViewSize, 1},      {Square, true, kViewSize, 1}};
}

class Spinner : public Component {
  void OnUpdate() override {
    Node& node = GetNode();
    // Multiplying by the frame's time makes the speed independent of the frame rate: at 18 degrees
    // a second a full turn takes 20 s. The remainder keeps the angle within one turn, so a float
    // does not lose precision as it runs on.
    node.SetRotation(std::fmod(node.Rotation() + kSunburstDegreesPerSecond * Time().delta, 360.0f));
  }
};

}  // namespace

Node& AddGroup(Node& parent, std::string name, const Box& box) {
  Node& node = parent.AddChild(std::move(name));
  // When a box has a stretch, its anchor, offset and size are ignored.
  return box.stretch ? node.Stretch(*box.stretch) : node.Place(box.anchor, box.offset, box.size);
}

Node& AddCanvas(Node& parent, std::string name, int sortOrder) {
  Node& node = parent.AddChild(std::move(name)).SetSortOrder(sortOrder);
  auto& adapter = node.Add<DetectScreenDevice>();
  adapter.cam = Camera::Main();
  adapter.canvasChanges = {node.Add<Canvas>()};
  adapter.lstRatio = ScreenRatios();
  return node;
}

Node& AddColumn(Node& canvas) { return AddGroup(canvas, "Column", Sized(kReferenceSize)); }

Node& AddRow(Node& parent, const Box& box, float spacing) {
  Node& row = AddGroup(parent, "Row", box);
  row.Add<LayoutGroup>(LayoutGroup::Rules{.spacing = {spacing, 0}});
  return row;
}

Node& AddStack(Node& parent, const Box& box, float spacing) {
  Node& stack = AddGroup(parent, "Stack", box);
  // A single column puts each child on a line of its own, so only the vertical spacing matters.
  stack.Add<LayoutGroup>(LayoutGroup::Rules{.columns = 1, .spacing = {0, spacing}});
  return stack;
}

Image& AddImage(Node& parent, std::string_view picture, const Box& box) {
  // An empty name becomes a blank sprite and is not passed on as a picture's name.
  return AddGroup(parent, "Image", box).Add<Image>(picture.empty() ? Sprite() : Sprite(picture));
}

Image& AddImage(Node& parent, std::string_view picture, Vec2 anchor, Vec2 offset) {
  // The size is read from the picture itself, so this form needs a real name; it has no case for
  // an empty one.
  return AddImage(parent, picture, At(anchor, offset, Sprite(picture).Size()));
}

Image& AddTiles(Node& parent, std::string_view picture, const Box& box) {
  return AddGroup(parent, "Tiles", box).Add<Image>(Sprite(picture), Image::Mode::Tile);
}

Image& AddSolid(Node& parent, Color color, const Box& box) {
  Image& image = AddGroup(parent, "Solid", box).Add<Image>(Sprite(), Image::Mode::Solid);
  image.color = color;
  return image;
}

Text& AddLabel(Node& parent, const TextStyle& style, std::string text, const Box& box) {
  return AddGroup(parent, "Label", box).Add<Text>(style, std::move(text));
}

Text& AddFittedLabel(Node& parent, const TextStyle& style, std::string text) {
  TextStyle oneLine = style;
  oneLine.wrap = false;
  // The width starts at 0 because fitting sets it from the text. Wrapping is off so that the text
  // stays on one line and the height of one line is enough.
  Text& label = AddLabel(parent, oneLine, std::move(text), Sized({0, style.size}));
  label.SetFit(Text::Fit::Width);
  return label;
}

Image& AddBar(Node& parent, std::string_view track, std::string_view fill, const Box& box) {
  Image& groove = AddImage(parent, track, box);
  // The ends stay round at any height.
  groove.patternScale = groove.GetNode().Size().y / groove.sprite.Size().y;
  Image& bar = AddImage(groove.GetNode(), fill, Fill(Insets::All(kBarInset * groove.patternScale)));
  // The fill takes the track's scale, not one from its own height, so the two patterns stay in
  // proportion.
  bar.patternScale = groove.patternScale;
  return bar;
}

Node& AddNotice(Node& parent) {
  Node& notice = AddImage(parent, "ui/notice", anchor::kTopRight, kNoticeOffset).GetNode();
  // The curve ends at the scale it starts from, so the loop repeats without a jump; the peak of
  // 1.18 comes at 0.55 s.
  const Curve pulse{{0, 1}, {kNoticePulseTime / 2, kNoticePulseScale}, {kNoticePulseTime, 1}};
  notice.Add<Animator>().AddClip({.name = "Pulse",
                                  .length = kNoticePulseTime,
                                  .loop = true,
                                  .tracks = {{notice, Animated::Scale, pulse}}});
  return notice;
}

Image& AddSunburst(Node& parent, Color color, const Box& box) {
  Image& rays = AddImage(parent, "effects/rays", box);
  rays.color = color;
  rays.GetNode().Add<Spinner>();
  return rays;
}

Text& AddKitchenTimer(Node& parent, Vec2 anchor, Vec2 offset) {
  // The rays are centred on the face, which sits 22 below the middle of the dial, so the face's
  // offset is added to the timer's. They come before the dial in order to lie behind it.
  AddSunburst(parent, theme::kCheese, At(anchor, offset + kTimerFace.offset, kTimerRays));
  Node& timer = AddImage(parent, "ui/dial", At(anchor, offset, kTimerSize)).GetNode();
  return AddLabel(timer, theme::kHeading.Sized(kTimerNumberSize), "", kTimerFace);
}

ScrollView& AddScrollList(Node& parent, const Box& box, float spacing) {
  // There are three layers: the well is the background, the viewport inside it clips, and the
  // content under the viewport is what moves.
  Node& viewport = AddGroup(AddImage(parent, "ui/well", box).GetNode(), "Viewport", Fill(kListRim));
  // The image has no picture and is there for input: it gives a drag that starts between two rows
  // something to land on.
  viewport.Add<Image>().blocksInput = true;
  viewport.Add<Mask>();

  Node& content = viewport.AddChild("Content");
  // Anchoring to both top corners makes the content as wide as the viewport. With the pivot at the
  // top and the height fitted to the rows, added rows extend it downwards and the first one stays
  // in place.
  content.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  content.Add<LayoutGroup>(LayoutGroup::Rules{.columns = 1,
                                              .spacing = {0, spacing},
                                              .padding = Insets::All(kListPadding),
                                              .alignment = anchor::kTop,
                                              .fitHeight = true});
  auto& list = viewport.Add<ScrollView>();
  list.content = content;
  return list;
}

}  // namespace sous
