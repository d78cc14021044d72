#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/text_layout.h"

namespace sous::theme {

inline constexpr Color kInk = Color::Hex(0x4a2511);
inline constexpr Color kSoftInk = Color::Hex(0x8a5a3a);
inline constexpr Color kCream = Color::Hex(0xfff4dc);
inline constexpr Color kWood = Color::Hex(0xd98a45);
inline constexpr Color kBoard = Color::Hex(0x5b3420);
inline constexpr Color kTomato = Color::Hex(0xf2543d);
inline constexpr Color kCheese = Color::Hex(0xffc53d);
inline constexpr Color kLeaf = Color::Hex(0x6cc24a);
inline constexpr Color kFish = Color::Hex(0x4aaee8);
inline constexpr Color kAubergine = Color::Hex(0xa871d8);
inline constexpr Color kTeal = Color::Hex(0x2f9c95);
/// What dims the screen behind a popup.
inline constexpr Color kShade = Color::Hex(0x24110a);

// In reference pixels.
inline constexpr float kSmallestText = 32;
inline constexpr float kSmallestTouchTarget = 110;
/// Kept free at the bottom of the home and game screens.
inline constexpr float kBannerHeight = 150;

/// White with an ink outline: it reads on buttons, ribbons and pictures.
inline constexpr TextStyle kDisplay{
    .font = "title", .size = 56, .outline = 0.11f, .outlineColor = kInk, .minSize = kSmallestText};
/// Names and numbers on a light ground.
inline constexpr TextStyle kHeading{
    .font = "title", .size = 48, .color = kInk, .minSize = kSmallestText};
/// Sentences.
inline constexpr TextStyle kBody{
    .font = "body", .size = 46, .color = kInk, .wrap = true, .minSize = kSmallestText};
inline constexpr TextStyle kCaption = kBody.Sized(36).Colored(kSoftInk);

/// Sort orders, back to front. A screen may use the numbers between two of them.
namespace order {
inline constexpr int kScenery = -100;
inline constexpr int kBoard = 0;
inline constexpr int kHud = 100;
inline constexpr int kEffects = 200;
inline constexpr int kCutIn = 300;
/// Under every backdrop, so that it can never hide a button.
inline constexpr int kBanner = 390;
inline constexpr int kPopups = 400;
inline constexpr int kTopPopups = 500;
inline constexpr int kTutorial = 600;
/// Over the tutorial, whose shade would keep a message that comes during a step from its button.
inline constexpr int kNotifications = 700;
inline constexpr int kSceneCover = 800;
}  // namespace order

}  // namespace sous::theme
