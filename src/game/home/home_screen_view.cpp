/*
 * Builds the home screen in two canvases, one for the restaurant's scenery and one for the
 * controls. The scenery comes from tables of bands and props laid down in order, so a later entry
 * covers an earlier one. Each button is first made as a plain node, then Assign names it and gives
 * it the component that does its job. AddHomeControls ties the parts together: the quest marker,
 * the chef with the speech bubble, and the nodes that HomeController holds for the tour.
 */
#include "game/home/home_screen_view.h"

#include <array>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "game/home/home_buttons.h"
#include "game/home/home_controller.h"
#include "game/ui/hud/coin_hud_view.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/scenery.h"
#include "game/ui/load_skele_character_skin.h"

namespace sous {
namespace {

// Wall, wainscot and floor share their edges at 960 and 1240, so no gap shows between them. The
// shade covers the floor's first 1336 - 1240 = 96 and so must come after it.
constexpr auto kRoom = std::to_array<Band>({{"home/wall", 0, 960},
                                            {"home/ceiling", kWindowEdge, 0},
                                            {"home/wainscot", 960, 1240},
                                            {"home/floor", 1240, kWindowEdge},
                                            {"home/floor_shade", 1240, 1336}});
// The lamps mirror each other about x 540: 90 and 990 are both 450 away, -530 and 1610 both 1070.
// The outermost props lie beyond the column and come into view only in a wide window.
constexpr auto kWallProps = std::to_array<Prop>({{"home/hatch", {540, 916}},
                                                 {"home/window", {90, 690}},
                                                 {"home/menu_board", {962, 700}},
                                                 {"home/shelf", {-290, 760}},
                                                 {"home/clock", {-290, 540}},
                                                 {"home/window", {1370, 690}},
                                                 {"home/shelf", {1730, 620}},
                                                 {"home/window", {-990, 690}},
                                                 {"home/window", {2090, 690}},
                                                 {"home/lamp", {90, 216}},
                                                 {"home/lamp", {990, 216}},
                                                 {"home/lamp", {-530, 216}},
                                                 {"home/lamp", {1610, 216}},
                                                 {"home/lamp", {-1150, 216}},
                                                 {"home/lamp", {2230, 216}}});
// The cornice comes second, so it covers the top of the bunting, from 44 to 72.
constexpr auto kTrim = std::to_array<Band>({{"home/bunting", 44, 192}, {"home/cornice", 0, 72}});
constexpr auto kFurniture = std::to_array<Prop>({{"home/fridge", {-590, 1020}},
                                                 {"home/jukebox", {1670, 1070}},
                                                 {"home/plant", {-250, 1120}},
                                                 {"home/plant", {1380, 1120}},
                                                 {"home/stove", {140, 1076}},
                                                 {"home/counter", {940, 1076}},
                                                 {"home/table", {-1020, 1220}},
                                                 {"home/table", {2100, 1220}},
                                                 {"home/rug", {540, 1400}},
                                                 {"home/stool", {1000, 1300}},
                                                 {"home/stool", {1160, 1300}},
                                                 {"home/table", {-330, 1560}},
                                                 {"home/table", {1410, 1560}},
                                                 {"home/plant", {-900, 1660}},
                                                 {"home/plant", {1980, 1660}}});
constexpr Box kLogo = At(FromColumnCorner({540, 402}), {669, 395});

constexpr Box kMenuButton = At(anchor::kTopRight, {-80, -74}, {120, 120});

// The picture buttons are 196 wide: at 120 they end at 218, and the play button, 540 wide about
// 540, begins at 270. That leaves 52, and as much on the right, from 810 to 862.
constexpr Vec2 kQuestCenter = FromColumnCorner({120, 1416});
constexpr Vec2 kScoreCenter = FromColumnCorner({120, 1644});
constexpr Vec2 kShopCenter = FromColumnCorner({960, 1416});
constexpr Vec2 kRecipeCenter = FromColumnCorner({960, 1644});
constexpr Vec2 kPictureButtonSize{196, 204};
constexpr Box kPicture = At({0, 30}, {116, 116});
constexpr Box kPictureCaption = At(anchor::kBottom, {0, 50}, {172, 52});
constexpr float kPictureCaptionSize = 40;

constexpr Box kPlayButton = At(FromColumnCorner({540, 1644}), {540, 204});
constexpr float kPlayBreathTime = 1.6f;
constexpr float kPlayBreathScale = 1.04f;

constexpr Box kChefButton = At(FromColumnCorner({540, 1130}), {420, 720});
// From the button's middle at 1130 the feet are 270 lower, at 1400, which is where the rug lies.
constexpr Vec2 kChefFeet{0, -270};
constexpr float kChefScale = 0.92f;
constexpr Vec2 kChefTutorialTap{0, -200};
constexpr Box kChefTag = At(anchor::kBottom, {0, 36}, {190, 68});
constexpr Insets kChefTagFace{16, 0, 16, 6};

/// The tip of the bubble's tail, from which it grows.
constexpr Vec2 kBubbleTip = FromColumnCorner({690, 880});
// Its left edge is 204 - 165 = 39 to the right of the tip, and the tail reaches back from there.
// Its right edge is at 690 + 204 + 165 = 1059 in the column.
constexpr Box kBubble = At({204, 8}, {330, 170});
constexpr Vec2 kBubbleTailOffset{-16, 0};
constexpr Insets kBubbleFace{24, 16, 24, 26};
constexpr float kBubbleTextSize = 42;

/// Names the button's node after what it does.
template <class Job>
Job& Assign(Button& button) {
  // Replaces the name the button was built with, which is why some are built with an empty one.
  button.GetNode().SetName(TypeName<Job>());
  return button.GetNode().Add<Job>();
}

Button& AddPictureButton(Node& hud, ButtonColor color, std::string_view picture,
                         std::string caption, Vec2 center) {
  // The caption serves as the node's name first, so it may be moved only afterwards, into the
  // label.
  Node& plate = AddButtonPlate(hud, caption, color, At(center, kPictureButtonSize));
  AddImage(plate, picture, kPicture);
  AddLabel(plate, theme::kDisplay.Sized(kPictureCaptionSize), std::move(caption), kPictureCaption);
  return MakeButton(plate);
}

void AddPlayButton(Node& hud) {
  // The press scales the button, so the breathing needs a node of its own.
  Node& holder = AddGroup(hud, "Play", kPlayButton);
  // The curve ends at the scale it began with, so the loop has no jump. Halfway, at 0.8 seconds,
  // the button is 540 * 1.04 = 561.6 wide, still clear of its neighbours.
  const Curve breath{{0, 1}, {kPlayBreathTime / 2, kPlayBreathScale}, {kPlayBreathTime, 1}};
  holder.Add<Animator>().AddClip({.name = "Breathe",
                                  .length = kPlayBreathTime,
                                  .loop = true,
                                  .tracks = {{holder, Animated::Scale, breath}}});
  Assign<ButtonPlay>(AddTextButton(holder, "", ButtonColor::Green, "Play", Fill(), "icons/play"));
}

Node& AddSpeechBubble(Node& hud) {
  Node& tip = hud.AddChild("CharacterMessagePop").SetAnchoredPosition(kBubbleTip);
  Node& bubble = AddImage(tip, "ui/bubble", kBubble).GetNode();
  // The negative x scale mirrors the tail's picture.
  AddImage(bubble, "ui/bubble_tail", anchor::kLeft, kBubbleTailOffset)
      .GetNode()
      .SetLocalScale({-1, 1});
  AddLabel(bubble, theme::kBody.Sized(kBubbleTextSize), "Tap me to try a new look!",
           Fill(kBubbleFace));
  // PlayBubble scales this node from 0 to 1 and back, so the bubble stays unseen until then.
  return tip.SetLocalScale(0);
}

Node& AddChefButton(Node& hud) {
  Node& chef = AddGroup(hud, "", kChefButton);
  AddChefView(chef, CharacterPoseType::IdleHome, kChefFeet, kChefScale);
  AddLabel(AddImage(chef, "ui/tag", kChefTag).GetNode(), theme::kHeading.Sized(kPictureCaptionSize),
           "Chefs", Fill(kChefTagFace));
  // The bubble is a child of the hud, not of the chef, so the press that scales the button leaves
  // it alone.
  Assign<ButtonCharacterSkin>(MakeButton(chef)).CharacterMessagePop = AddSpeechBubble(hud);
  return chef;
}

}  // namespace

void AddRestaurant(Node& scene) {
  Node& canvas = AddCanvas(scene, "Restaurant", theme::order::kScenery);
  // Laid from back to front: the trim goes over the wall props, and the furniture over the trim.
  AddBands(canvas, kRoom);
  AddProps(canvas, kWallProps);
  AddBands(canvas, kTrim);
  AddProps(canvas, kFurniture);
  AddImage(canvas, "brand/logo", kLogo);
}

void AddHomeControls(Node& scene) {
  using enum ButtonColor;
  Node& hud = AddColumn(AddCanvas(scene, "Hud", theme::order::kHud));
  AddCoinCounters(hud, kHomeCoinsOffset, true);
  Assign<ButtonMenu>(AddIconButton(hud, "", Cream, "icons/settings", kMenuButton));
  AddPlayButton(hud);

  auto& quests =
      Assign<ButtonQuest>(AddPictureButton(hud, Teal, "icons/quests", "Quests", kQuestCenter));
  // Of the buttons here only this one is given a marker; the others keep activeNotice false.
  quests.activeNotice = true;
  quests.gobjNotice = AddNotice(quests.GetNode());

  auto& home = scene.AddChild("HomeController").Add<HomeController>();
  home.BtnScore =
      Assign<ButtonScore>(AddPictureButton(hud, Blue, "icons/scores", "Scores", kScoreCenter))
          .GetNode();
  home.BtnShop =
      Assign<ButtonShop>(AddPictureButton(hud, Yellow, "icons/shop", "Shop", kShopCenter))
          .GetNode();
  home.BtnRecipe =
      Assign<ButtonRecipe>(AddPictureButton(hud, Teal, "icons/recipes", "Recipes", kRecipeCenter))
          .GetNode();
  home.BtnCharacterSkin = AddChefButton(hud);
  // As a child of the chef's button, the spot keeps its place relative to the chef.
  home.BtnCharacterTutorialTap =
      home.BtnCharacterSkin->AddChild("TutorialTap").SetAnchoredPosition(kChefTutorialTap);
}

}  // namespace sous
