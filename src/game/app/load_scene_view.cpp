/*
 * Builds the two pages of the loading screen and hands their parts to LoadScene, which animates
 * them. Both pages start at alpha 0 over a solid cream background, so that colour is what shows
 * before the splash fades in and between the two pages.
 */
#include "engine/animation/animator.h"
#include "game/app/load_scene.h"
#include "game/ui/kit/widgets.h"

namespace sous {
namespace {

// Centred on the same point as kEmblem, so that the rays surround the emblem; move the two
// together.
constexpr Box kSplashRays = At({0, 130}, {1300, 1300});
constexpr Color kSplashRayColor = theme::kCheese.WithAlpha(0.55f);
constexpr Vec2 kEmblem{0, 130};
constexpr Box kMotto = At({0, -270}, {900, 110});
constexpr float kMottoSize = 72;

constexpr Vec2 kLogo{0, 500};
constexpr Vec2 kPot{0, -130};
constexpr float kPotBob = 16;
constexpr float kPotBobTime = 1.2f;
constexpr Box kCaption = At({0, -540}, {900, 70});
constexpr Box kProgress = At({0, -630}, {760, 60});
constexpr Box kVersion = At(anchor::kBottom, {0, 90}, {400, 50});
constexpr TextStyle kVersionStyle = theme::kCaption.Colored(theme::kCream);

CanvasGroup& AddHiddenPage(Node& canvas, std::string name) {
  auto& page = AddGroup(canvas, std::move(name)).Add<CanvasGroup>();
  page.SetAlpha(0);
  return page;
}

void BuildSplash(Node& page) {
  AddSunburst(page, kSplashRayColor, kSplashRays);
  AddImage(page, "brand/splash", anchor::kCenter, kEmblem);
  AddLabel(page, theme::kHeading.Sized(kMottoSize), "Slide. Cook. Serve.", kMotto);
}

void BuildLoading(Node& page, LoadScene& screen) {
  AddTiles(page, "brand/pattern");
  AddImage(page, "brand/logo", anchor::kCenter, kLogo);
  Node& pot = AddImage(page, "brand/loading", anchor::kCenter, kPot).GetNode();
  // The keys are absolute heights, not offsets: from -130 up to -114 at 0.6 seconds and back to
  // -130 at 1.2. Equal ends let the loop repeat without a jump, and building on kPot.y keeps the
  // motion in place if the pot is moved.
  const Curve bob{{0, kPot.y}, {kPotBobTime / 2, kPot.y + kPotBob}, {kPotBobTime, kPot.y}};
  pot.Add<Animator>().AddClip(
      {.name = "Simmer", .length = kPotBobTime, .loop = true, .tracks = {{pot, Animated::Y, bob}}});

  AddLabel(page, theme::kDisplay, "Warming up the stove...", kCaption);
  screen.progressBar = AddBar(page, "ui/bar_track", "ui/bar_yellow", kProgress);
  // Starts empty and is raised by FillProgressBar.
  screen.progressBar->fillAmount = 0;
  // Left blank here, as PlayTimeline writes the version just before the bar starts to fill.
  screen.versionText = AddLabel(page, kVersionStyle, "", kVersion);
}

}  // namespace

void BuildLoadingScreen(Node& scene) {
  Node& canvas = AddCanvas(scene, "LoadingScreen", theme::order::kHud);
  AddSolid(canvas, theme::kCream);
  // LoadScene uses its references without checking them, so all five must be set in this function
  // before OnStart launches the timeline.
  auto& screen = canvas.Add<LoadScene>();
  screen.SplashScreen = AddHiddenPage(canvas, "Splash");
  BuildSplash(screen.SplashScreen->GetNode());
  screen.LoadingScreen = AddHiddenPage(canvas, "Loading");
  BuildLoading(screen.LoadingScreen->GetNode(), screen);
  screen.audioSource = canvas.Add<AudioSource>();
  screen.audioSource->clip = AudioClip("splash");
}

}  // namespace sous
