/*
 * Builds the scene for the board: the frame with its squares, the masked well that holds the
 * blocks, both controllers and the two centre nodes from which the grids are measured. The
 * builders for cells, blocks and flying scores are not run here; they are handed to the board
 * controller as prefabs for its spawns. The frame is laid out in reference pixels, and dividing by
 * kPixelsPerUnit gives the world units that the controllers use.
 */
#include "game/play/board/board_view.h"

#include <string>
#include <utility>

#include "engine/draw/mask.h"
#include "game/content/so_container.h"
#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

// In reference pixels.
constexpr float kBoardTop = FromColumnCorner({0, 602}).y;
constexpr float kRailHeight = 20;
/// Only the top of the preview row shows.
constexpr float kPreviewHeight = 62;
// Negative insets push the picture beyond the rectangle it fills, by 24 on three sides and 32 on
// the fourth.
constexpr Insets kFrameRim{-24, -24, -24, -32};

// The frame lies one step below the blocks and the rail one above, so blocks cross in front of the
// squares but behind the rail.
constexpr int kFrameOrder = theme::order::kBoard - 1;
constexpr int kRailOrder = theme::order::kBoard + 1;
constexpr Color kPreviewTint = Color::Hex(0xcdbfb4);
constexpr float kHintAlpha = 0.55f;

constexpr float kLandingTime = 0.24f;
constexpr TextStyle kScoreStyle = theme::kDisplay.Sized(92).Colored(theme::kCheese);
constexpr Vec2 kScoreSize{500, 110};
constexpr float kScoreRise = 1;
constexpr float kScoreTime = 0.9f;

SpriteRenderer& AddRenderer(Node& parent, std::string name, bool active) {
  return parent.AddChild(std::move(name)).SetActive(active).Add<SpriteRenderer>();
}

void BuildCell(Node& node) {
  SpriteRenderer& highlight = AddRenderer(node, "Highlight", false);
  highlight.sprite = Sprite("game/cell_highlight");
  node.Add<Cell>().spritHighlight = highlight;
}

// On landing the block flattens to 0.84 of its height at 0.06, stretches to 1.04 at 0.15 and is
// back at 1 at 0.24. The curves start and end at the rest pose, so the clip joins the idle one
// without a jump.
void AddBlockClips(Animator& animator, Node& body) {
  const Curve width{{0, 1}, {0.06f, 1.03f}, {0.15f, 0.99f}, {kLandingTime, 1}};
  const Curve height{{0, 1}, {0.06f, 0.84f}, {0.15f, 1.04f}, {kLandingTime, 1}};
  // Keeps the underside on the ground while the block is squashed.
  const Curve sink{{0, 0}, {0.06f, -0.1f}, {0.15f, 0.025f}, {kLandingTime, 0}};
  // A single key per track holds the rest pose, so going back to idle also undoes a squash that
  // was cut short.
  animator.AddClip({.name = std::string(Ingredient::kIdleState),
                    .tracks = {{body, Animated::Scale, {{0, 1}}}, {body, Animated::Y, {{0, 0}}}}});
  animator.AddClip({.name = std::string(Ingredient::kLandedState),
                    .length = kLandingTime,
                    .tracks = {{body, Animated::ScaleX, width},
                               {body, Animated::ScaleY, height},
                               {body, Animated::Y, sink}}});
}

// The clips write only to Body, so they do not disturb the position of the block's own node, which
// spawning sets. Burn and Freeze sit under Body too and are squashed along with the picture.
template <class Block>
void BuildBlock(Node& node) {
  node.Add<BoxCollider>();
  auto& block = node.Add<Block>();
  block.holderSprite = node.AddChild("Holder");
  Node& body = block.holderSprite->AddChild("Body");
  block.sprIngredient = AddRenderer(body, "Picture", true);
  block.sprBurn = AddRenderer(body, "Burn", false);
  block.sprFreeze = AddRenderer(body, "Freeze", false);
  block.animator = node.Add<Animator>();
  AddBlockClips(*block.animator, body);
}

void BuildPreviewBlock(Node& node) {
  BuildBlock<IngredientPrepare>(node);
  // Looked up as Ingredient, so this relies on IngredientPrepare deriving from it.
  node.Get<Ingredient>()->sprIngredient->tint = kPreviewTint;
}

void BuildScoreFly(Node& node) {
  auto& label = node.SetSortOrder(theme::order::kEffects).Add<ScoreFly>();
  label.transScore = node;
  label.canvasWorldSpace = node.AddChild("Canvas").Add<WorldCanvas>();
  label.tmpScore = AddLabel(label.canvasWorldSpace->GetNode(), kScoreStyle, "", Sized(kScoreSize));
  label.yDistanceFly = kScoreRise;
  label.duration = kScoreTime;
  label.ease = Ease::OutCubic;
}

// Counts from the top down, while the grid's row 0 is at the bottom. So down == 0 is the grid's
// last row, the one where CheckLose looks for a block.
void AddSquares(Node& inside, Vec2i boardSize, Vec2 cell) {
  for (int down = 0; down < boardSize.y; ++down) {
    for (int x = 0; x < boardSize.x; ++x) {
      const std::string_view plain = (x + down) % 2 == 0 ? "game/cell" : "game/cell_alt";
      // Half a square is added to reach the centre, and y is turned negative to go down: with
      // squares of 100, x = 2 and down = 1 give (250, -150) from the top left corner.
      AddImage(inside, down == 0 ? "game/cell_danger" : plain,
               At(anchor::kTopLeft, (Vec2(x, down) + 0.5f) * cell * Vec2(1, -1), cell));
    }
  }
}

/// Returns the inside of the frame, in the world.
Rect AddFrame(Node& scene, const InfinityLevel& level) {
  const Vec2 cell = level.eachGridSize * kPixelsPerUnit;
  const Vec2 squares = cell * Vec2(level.boardSize);
  const Vec2 size = squares + Vec2(0, kRailHeight + kPreviewHeight);

  Node& canvas = scene.AddChild("BoardFrame").SetSortOrder(kFrameOrder);
  canvas.Add<WorldCanvas>();
  // Placed by its centre, so half the height is taken off to bring the top edge to kBoardTop.
  Node& inside = AddGroup(canvas, "Inside", At({0, kBoardTop - size.y / 2}, size));
  AddImage(inside, "game/board_frame", Fill(kFrameRim));
  AddSquares(inside, level.boardSize, cell);
  // Insets of the squares above and the preview below leave a strip exactly kRailHeight high.
  AddImage(inside, "game/board_rail", Fill({0, squares.y, 0, kPreviewHeight}))
      .GetNode()
      .SetSortOrder(kRailOrder);
  return Apply(inside.LocalToWorld(), inside.LocalRect());
}

}  // namespace

BoardParts AddBoard(Node& scene) {
  // Frame and centres take their measures from this level, so the level later given to the board
  // controller must have the same board and cell sizes.
  const InfinityLevel& level = SOContainer::LevelSO();
  const Rect inside = AddFrame(scene, level);
  // The mask covers the squares, the rail and the visible strip of the preview, and cuts off
  // whatever reaches below it.
  Node& well = AddGroup(scene, "Well", At(inside.Center(), inside.Size()));
  well.SetSortOrder(theme::order::kBoard).Add<Mask>();

  auto& dragging = well.AddChild("Dragging").Add<DragDropController>();
  dragging.sprIngredientFade = AddRenderer(dragging.GetNode(), "Ghost", false);
  dragging.sprFadeTutorial = AddRenderer(dragging.GetNode(), "Hint", false);
  dragging.sprFadeTutorial->SetAlpha(kHintAlpha);

  // At the world's origin, so that a block's local position is its position in the world.
  auto& board = well.AddChild("BoardController").SetPosition({}).Add<BoardController>();
  board.prefabCell = {"Cell", BuildCell};
  board.prefabIngredient = {"Ingredient", BuildBlock<Ingredient>};
  board.prefabIngrePrepare = {"IngredientPrepare", BuildPreviewBlock};
  board.prefabScoreFly = {"ScoreFly", BuildScoreFly};
  // The squares end 82 reference pixels above the inner bottom edge: 62 of preview and 20 of rail.
  const float squaresBottom = inside.min.y + (kRailHeight + kPreviewHeight) / kPixelsPerUnit;
  const float previewTop = inside.min.y + kPreviewHeight / kPixelsPerUnit;
  board.maskBoard =
      scene.AddChild("BoardCenter").SetPosition({0, (inside.max.y + squaresBottom) / 2});
  // Half a cell below the top of the strip, so the preview row's upper edge meets it and the rest
  // hangs below, out of sight.
  board.maskPrepare =
      scene.AddChild("PreviewCenter").SetPosition({0, previewTop - level.eachGridSize.y / 2});
  return {board, dragging};
}

}  // namespace sous
