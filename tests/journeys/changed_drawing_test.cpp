/*
 * Walks from the home screen through a popup and a scene load to the board, and compares two
 * renderings of each frame pixel by pixel. Each input is followed by a run of compared frames, so
 * the check covers things that appear, move and vanish.
 */
#include "pilot/board_player.h"
#include "platform/render/window.h"
#include "support/game_test.h"

namespace sous {
namespace {

constexpr int kFramesOfAGlance = 6;
/// Long enough for the scenery to be drawn and used.
constexpr int kFramesAtRest = 45;

/// The game's screen draws each frame only where it changed, and a second window draws it whole:
/// the two pictures must agree.
class ChangedDrawing : public GameTest {
 protected:
  ChangedDrawing() { StartAtHome(); }

  void ExpectBothWaysAlike(int frames, std::string_view screen) {
    // Each frame is compared, not just the last: a spot left stale in one frame could be painted
    // over by the next.
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      const Bitmap changed = Render();
      // Without this the second window could also reuse its earlier picture and share the same
      // error.
      whole.GetRenderer().RedrawWhole();
      whole.GetRenderer().Draw(Draw());
      ASSERT_EQ(Differing(changed, whole.GetRenderer().ReadPixels()), 0)
          << screen << ", frame " << frame;
    }
  }

  static int Differing(const Bitmap& one, const Bitmap& other) {
    int count = 0;
    // Walks both pictures by the size of the first, so they must be equally large.
    for (int i = 0; i < one.Size().x * one.Size().y; ++i) count += one.Data()[i] != other.Data()[i];
    return count;
  }

  // Takes the size of the device's screen, so that the two pictures match pixel for pixel.
  Window whole{"offscreen", Vec2i(device.screen.Size()), device.assets};
};

TEST_F(ChangedDrawing, BusyScreensLookAsWhenDrawnWhole) {
  ExpectBothWaysAlike(kFramesAtRest, "the home screen at rest");
  Tap("ButtonQuest");
  ExpectBothWaysAlike(3 * kFramesOfAGlance, "a popup coming in");
  Press("QuestTabButton1");
  ExpectBothWaysAlike(kFramesOfAGlance, "another tab");
  Press("CloseButton");
  ExpectBothWaysAlike(3 * kFramesOfAGlance, "a popup going");
  Press("ButtonPlay");
  ExpectBothWaysAlike(5 * kFramesOfAGlance, "the load of the game scene");
  ASSERT_TRUE(WaitForButton("PauseButton"));
  ExpectBothWaysAlike(kFramesAtRest, "the board at rest");
  const BoardMove move = LegalMoves().front();
  // The pointer stays down until Up, so the frames in between show the block while it is held.
  Down(ScreenPointOfCell(move.from));
  Move(ScreenPointOfCell({move.toColumn, move.from.y}));
  ExpectBothWaysAlike(kFramesOfAGlance, "a block held aside");
  Up();
  ExpectBothWaysAlike(3 * kFramesOfAGlance, "the move played out");
  Press("PauseButton");
  ExpectBothWaysAlike(kFramesOfAGlance, "the pause popup");
}

}  // namespace
}  // namespace sous
