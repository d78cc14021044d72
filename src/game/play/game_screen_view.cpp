/*
 * Builds the still scenery of the game screen, its coin counters, its score plate and its start
 * sign. The diner is painted from back to front, and the column left open in the middle goes to
 * the caller to be filled. The plate and the sign each get the component that drives them, with
 * its references set here, so the caller only has to keep the result.
 */
#include "game/play/game_screen_view.h"

#include <array>

#include "game/ui/hud/coin_hud_view.h"
#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

// The wainscot ends at 520 and the floor starts at 560. The counter's band, from 516 to 588,
// covers that gap, so these edges must be changed together.
constexpr auto kRoom = std::to_array<Band>(
    {{"game/wall", 128, 400}, {"game/wainscot", 400, 520}, {"game/floor", 560, kWindowEdge}});
constexpr auto kWallProps = std::to_array<Prop>({{"game/window", {900, 286}},
                                                 {"game/shelf", {520, 290}},
                                                 {"game/picture", {-100, 280}},
                                                 {"game/shelf", {-330, 290}},
                                                 {"game/window", {-760, 286}},
                                                 {"game/picture", {1180, 280}},
                                                 {"game/shelf", {1410, 290}},
                                                 {"game/window", {1840, 286}},
                                                 {"game/lamp", {-540, 200}},
                                                 {"game/lamp", {1620, 200}},
                                                 {"game/lamp", {-1000, 200}},
                                                 {"game/lamp", {2080, 200}},
                                                 {"game/plant", {-540, 424}},
                                                 {"game/plant", {1620, 424}}});
// The lower band reaches to 168 while the wall starts at 128, so the two overlap by 40 and no seam
// shows.
constexpr auto kAwning =
    std::to_array<Band>({{"game/awning_top", kWindowEdge, 0}, {"game/awning", 0, 168}});
constexpr auto kCounter = std::to_array<Band>({{"game/counter", 516, 588}});
constexpr auto kCounterProps = std::to_array<Prop>({{"game/bell", {640, 494}}});

constexpr Vec2 kCoinsOffset{12, -26};
constexpr Box kScorePlate = At(anchor::kTop, {0, -68}, {204, 104});
constexpr Insets kScoreFace{20, 0, 20, 8};
constexpr float kScoreSize = 68;

/// The tutorial's hand points at the sign's pivot, which is therefore clear of the words.
constexpr Vec2 kSignPivot{0.8f, 0.25f};
constexpr Vec2 kSignPlace = FromColumnCorner({768, 976});
constexpr Box kSignTitle = At({0, -26}, {540, 150});
constexpr float kSignTitleSize = 136;
constexpr Box kSignLine = At({0, -132}, {540, 60});

}  // namespace

Node& AddDiner(Node& scene) {
  Node& canvas = AddCanvas(scene, "Diner", theme::order::kScenery);
  AddBands(canvas, kRoom);
  AddProps(canvas, kWallProps);
  AddBands(canvas, kAwning);
  // The order of these calls decides what covers what: the column comes after the wall and the
  // awning but before the counter, so people stand in front of the one and behind the other.
  Node& behindCounter = AddColumn(canvas);
  AddBands(canvas, kCounter);
  AddProps(canvas, kCounterProps);
  return behindCounter;
}

Node& AddGameCoinCounters(Node& hud) { return AddCoinCounters(hud, kCoinsOffset, false); }

ScoreHandler& AddScorePlate(Node& hud) {
  Node& plate = AddImage(hud, "ui/plate", kScorePlate).GetNode();
  auto& score = plate.Add<ScoreHandler>();
  score.tmpScoreValue = AddLabel(plate, theme::kHeading.Sized(kScoreSize), "0", Fill(kScoreFace));
  return score;
}

GameStartEffect& AddStartSign(Node& scene) {
  // The hook holds the sign's place on the screen. The sign itself can then rest at local zero,
  // which is where GameStartEffect moves it to.
  Node& hook = AddCanvas(scene, "StartSign", theme::order::kEffects).AddChild("Hook");
  Node& sign = AddImage(hook.SetAnchoredPosition(kSignPlace), "ui/start_board", anchor::kCenter, {})
                   .GetNode();
  AddLabel(sign, theme::kDisplay.Sized(kSignTitleSize), "Open!", kSignTitle);
  AddLabel(sign, theme::kBody.Colored(theme::kCream), "Let's get cooking", kSignLine);
  // The effect sits on the hook, which stays active, because it switches the sign's own node on
  // and off.
  auto& effect = hook.Add<GameStartEffect>();
  effect.StartBoard = sign.SetPivot(kSignPivot).SetActive(false);
  return effect;
}

}  // namespace sous
