/*
 * Draws the house advertisements as node trees in the world's overlay: a poster over the whole
 * window and a strip at its bottom. Both choose pictures and words from one table by the ad's
 * number and set them with the same `Put` helpers. Pieces added later lie over earlier ones, so
 * the order of calls is the order of layers. The poster moves through the `animate` callback that
 * it hands to `HousePoster`, because tweens stand still while the app is suspended; the strip
 * slides in by a tween.
 */
#include "platform/ads/house_ad_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/draw/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace sous {
namespace {

struct Special {
  std::string_view poster;
  std::string_view banner;
  Color ground;
  std::string_view headline;
  std::string_view slogan;
  std::string_view pitch;
};

// Their order here is the order in which they take turns. At least one must stay, since
// `SpecialOf` divides by their number.
constexpr std::array kSpecials{
    Special{"ads/poster_pizza", "ads/banner_pizza", Color::Hex(0xf9a63a), "Pizza Night!",
            "Get a slice of the action", "Stone-baked, extra cheesy\nand very pleased to see you."},
    Special{"ads/poster_shake", "ads/banner_shake", Color::Hex(0xf78fb3), "Berry Shake!",
            "Sip, sip, hooray", "So thick that the straw stands up.\nThe cherry is on us."},
    Special{"ads/poster_sushi", "ads/banner_sushi", Color::Hex(0x3fb8a8), "Sushi Sunday!",
            "This is how we roll", "Rolled by hand every morning.\nBring a friend, or eat theirs."},
};

// A place within the parent: the offset is counted from the anchor, with y pointing up.
struct Spot {
  Vec2 anchor;
  Vec2 offset;
  Vec2 size;
};

constexpr Color kOutline = Color::Hex(0x4a2511);
constexpr TextStyle kLoud{.font = "title", .size = 56, .outline = 0.11f, .outlineColor = kOutline};
constexpr TextStyle kPrint{.font = "body", .size = 52, .color = kOutline};
constexpr TextStyle kMark{.font = "title", .size = 32, .color = kOutline};

// No sort order is higher, so no canvas can be put above the poster by its number.
constexpr int kPosterOrder = std::numeric_limits<int>::max();
constexpr float kAwningHeight = 168;
constexpr Spot kRays{anchor::kCenter, {0, 130}, {2600, 2600}};
constexpr Color kRaysColor = kWhite.WithAlpha(0.75f);
constexpr Spot kHeadline{anchor::kCenter, {0, 660}, {1040, 170}};
constexpr float kHeadlineSize = 138;
constexpr float kHeadlineTilt = 3;
constexpr Spot kDish{anchor::kCenter, {0, 130}, {880, 880}};
constexpr Spot kRibbon{anchor::kCenter, {0, -300}, {960, 144}};
constexpr Spot kSlogan{anchor::kCenter, {0, 10}, {780, 80}};
constexpr Spot kCard{anchor::kCenter, {0, -490}, {880, 200}};
constexpr Spot kPitch{anchor::kCenter, {0, 4}, {820, 150}};
constexpr Spot kLogo{anchor::kCenter, {0, -770}, {500, 300}};
constexpr Spot kPosterMark{anchor::kTopLeft, {120, -76}, {190, 84}};
constexpr float kPosterMarkSize = 44;
// Shared by the countdown and the close button: `HousePoster` shows one of them at a time, so the
// button appears where the seconds were.
constexpr Spot kCorner{anchor::kTopRight, {-88, -84}, {128, 128}};
constexpr Spot kCornerFace{anchor::kCenter, {0, 8}, {76, 76}};
constexpr float kCountdownSize = 68;

constexpr float kEntranceTime = 0.5f;
constexpr float kRaysDegreesPerSecond = -9;
constexpr float kSwayDegrees = 3;
constexpr float kSwayRadiansPerSecond = 2.2f;

constexpr Spot kStrip{anchor::kBottom, {0, 75}, {960, 140}};
constexpr Spot kStripHeadline{anchor::kLeft, {520, 26}, {540, 60}};
constexpr Spot kStripSlogan{anchor::kLeft, {520, -27}, {540, 44}};
constexpr float kStripHeadlineSize = 50;
constexpr float kStripSloganSize = 38;
constexpr Spot kStripMark{anchor::kRight, {-90, 4}, {132, 56}};
constexpr float kSlideTime = 0.35f;

/// Shows its state at once, since no fade runs under a poster.
class StillButton : public Button {
  void DoStateTransition(State state, bool /*instant*/) override {
    Button::DoStateTransition(state, true);
  }
};

class SlideIn : public Component {
  void OnStart() override {
    // Starts at {0, -75}, as far below the window's bottom edge as its resting place {0, 75} is
    // above it, and rises in 0.35 seconds.
    GetNode().SetAnchoredPosition(-kStrip.offset);
    tween::AnchoredMove(GetNode(), kStrip.offset, kSlideTime).SetEase(Ease::OutCubic);
  }
};

const Special& SpecialOf(HouseAd ad) {
  // Numbers 0, 1 and 2 give pizza, shake and sushi, and 3 gives pizza again. The cast makes the
  // remainder unsigned, so the index stays inside the table.
  return kSpecials[static_cast<std::size_t>(ad.number) % kSpecials.size()];
}

Node& Put(Node& parent, const Spot& spot) {
  // Every piece gets the same name, so one that is to be told apart by name must be renamed
  // afterwards, as the close button is.
  return parent.AddChild("Piece").Place(spot.anchor, spot.offset, spot.size);
}

Node& PutPicture(Node& parent, std::string_view picture, const Spot& spot) {
  return Put(parent, spot).Add<Image>(Sprite(picture)).GetNode();
}

Text& PutWords(Node& parent, const TextStyle& style, std::string_view words, const Spot& spot) {
  return Put(parent, spot).Add<Text>(style, std::string(words));
}

void PutMark(Node& parent, HouseAd ad, const TextStyle& style, const Spot& spot) {
  // The words go on the tag's own node, so the one spot places and sizes both.
  PutPicture(parent, "ui/tag", spot).Add<Text>(style, ad.isTest ? "Test Ad" : "Ad");
}

void PutGround(Node& canvas, Color color) {
  auto& ground = canvas.AddChild("Ground").Stretch().Add<Image>(Sprite(), Image::Mode::Solid);
  ground.color = color;
  // Takes the presses beside the close button, which would otherwise reach what lies below the
  // poster.
  ground.blocksInput = true;
}

void PutAwning(Node& canvas) {
  // Anchored to both top corners, it is as wide as the window at a fixed height of 168, and the
  // tiled picture repeats to fill that width.
  Node& awning = canvas.AddChild("Awning").SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  awning.SetOffsets({0, -kAwningHeight}, {}).Add<Image>(Sprite("game/awning"), Image::Mode::Tile);
}

void PutCorner(HousePoster& poster) {
  poster.countdown = PutPicture(poster.GetNode(), "ui/button_cream", kCorner);
  // A child of the countdown, so the number disappears with it when the close button takes over.
  poster.secondsLeft = PutWords(*poster.countdown, kMark.Sized(kCountdownSize), "", kCornerFace);

  Node& close = PutPicture(poster.GetNode(), "ui/button_teal", kCorner);
  close.SetName("CloseAdButton");
  PutPicture(close, "icons/close", kCornerFace);
  poster.CloseAdButton = close.Add<StillButton>();
  poster.CloseAdButton->targetGraphic = close.Get<Image>();
  // The picture has to take the pointer for the button on its node to be pressed.
  poster.CloseAdButton->targetGraphic->blocksInput = true;
}

void BuildPoster(Node& canvas, HouseAd ad) {
  const Special& special = SpecialOf(ad);
  canvas.SetSortOrder(kPosterOrder).Add<Canvas>();
  // `HousePoster::OnCreate` binds `CloseAdButton` and refreshes the countdown, the seconds and the
  // picture, so all of these members must be filled in before it runs.
  auto& poster = canvas.Add<HousePoster>();

  PutGround(canvas, special.ground);
  const Ref rays = PutPicture(canvas, "effects/rays", kRays);
  rays->Get<Image>()->color = kRaysColor;
  const Ref dish = PutPicture(canvas, special.poster, kDish);
  const Ref headline =
      PutWords(canvas, kLoud.Sized(kHeadlineSize), special.headline, kHeadline).GetNode();
  headline->SetRotation(kHeadlineTilt);
  PutWords(PutPicture(canvas, "ui/card", kCard), kPrint, special.pitch, kPitch);
  PutWords(PutPicture(canvas, "ui/ribbon", kRibbon), kLoud, special.slogan, kSlogan);
  PutPicture(canvas, "brand/logo", kLogo);
  PutAwning(canvas);
  PutMark(canvas, ad, kMark.Sized(kPosterMarkSize), kPosterMark);
  // Comes last, so that no other piece covers the close button.
  PutCorner(poster);

  // The callback outlives this function, so it captures the three references by value.
  poster.animate = {&poster, [rays, dish, headline](float age) {
                      // Runs from 0 to 1 over the first half second: an age of 0.25 is halfway in.
                      // The `min` holds it at the end after that. `OutBack` goes a little past
                      // full size before it settles.
                      const float entrance =
                          Eased(Ease::OutBack, std::min(age / kEntranceTime, 1.0f));
                      // Both turns are worked out from the age and not added up, so uneven frames
                      // cause no drift. The rays have turned by -45 degrees after 5 seconds, while
                      // the dish swings between -3 and 3.
                      rays->SetRotation(age * kRaysDegreesPerSecond);
                      dish->SetLocalScale(entrance);
                      dish->SetRotation(kSwayDegrees * std::sin(age * kSwayRadiansPerSecond));
                      headline->SetLocalScale(entrance);
                    }};
}

}  // namespace

HousePoster& AddHousePoster(HouseAd ad) {
  const TemplateOf<HousePoster> poster("HousePoster", [ad](Node& node) { BuildPoster(node, ad); });
  return poster.Instantiate(World::Current().Overlay());
}

Node& AddHouseBanner(HouseAd ad, int sortOrder) {
  const Special& special = SpecialOf(ad);
  // Built inactive, so that nothing shows, and `SlideIn` does not start, before the caller makes
  // it active.
  Node& canvas = World::Current().Overlay().AddChild("HouseBanner").SetActive(false);
  canvas.SetSortOrder(sortOrder).Add<Canvas>();

  const TextStyle headline = kLoud.Sized(kStripHeadlineSize).Aligned(TextAlign::Left);
  // `kPrint` is dark for the poster's light card; on the strip the slogan is white instead.
  const TextStyle slogan = kPrint.Sized(kStripSloganSize).Colored(kWhite).Aligned(TextAlign::Left);
  Node& strip = PutPicture(canvas, special.banner, kStrip);
  // As a network's view would, it takes the presses on it from the game below.
  strip.Get<Image>()->blocksInput = true;
  PutWords(strip, headline, special.headline, kStripHeadline);
  PutWords(strip, slogan, special.slogan, kStripSlogan);
  PutMark(strip, ad, kMark, kStripMark);
  strip.Add<SlideIn>();
  return canvas;
}

}  // namespace sous
