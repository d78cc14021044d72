/*
 * Builds three hidden prompts, each a sign with its own arrows, and on each late update shows the
 * one whose key matches the board's state. Row and column arrows are placed once, from the level's
 * size and the board mask, while the arrows over blocks are placed anew whenever their prompt is
 * enabled, since the piles change between picks.
 */
#include "game/play/boosters/pick_prompt_view.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "game/content/so_container.h"
#include "game/play/effects/effect_kit.h"
#include "game/ui/kit/pop_in.h"
#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

// The sign lies on the counter, where it hides no block.
constexpr Box kSign = At(FromColumnCorner({540, 516}), {460, 108});
constexpr Box kSignIcon = At(anchor::kLeft, {58, 4}, {70, 70});
constexpr Insets kSignLine{98, 0, 24, 8};

constexpr Vec2 kArrowSize{70, 70};
/// From the board's edge to the middle of an arrow beside it.
constexpr float kArrowMargin = 58;

/// Keeps the one prompt showing that goes with the board's state.
class PickPrompts : public Component {
 public:
  std::map<BoardState, Ref<Node>> prompts;

 private:
  void OnLateUpdate() override {
    for (const auto& [state, prompt] : prompts) {
      prompt->SetActive(state == BoardController::BoardState());
    }
  }
};

/// Sets its children over the blocks that have nothing above them.
class PileMarkers : public Component {
  void OnEnable() override {
    const BoardController& board = *BoardController::Instance();
    // There is one marker for each column, and that is enough: two blocks with nothing above them
    // cannot share a column. Markers left over are hidden, as they may still be active from the
    // time before.
    std::vector<Ref<Node>> spare = GetNode().Children();
    for (const auto& block : board.LstIngredients()) {
      if (!IsOnTop(board, *block)) continue;
      const Vec2 above = board.CenterOf(block->GridPos() + Vec2i(0, 1));
      spare.back()->SetPosition(above + block->GetPositionDeviation()).SetActive(true);
      spare.pop_back();
    }
    for (const auto& marker : spare) marker->SetActive(false);
  }

  // Tests each column that the block spans, from the row above it to the top of the board: a block
  // of size 3 at (2, 1) is covered if any cell in columns 2 to 4 from row 2 up holds a block.
  static bool IsOnTop(const BoardController& board, const Ingredient& block) {
    for (int y = block.GridPos().y + 1; y < board.BoardSize().y; ++y) {
      for (int i = 0; i < block.Size(); ++i) {
        if (board.BlockAt({block.GridPos().x + i, y})) return false;
      }
    }
    return true;
  }
};

Node& AddPrompt(Node& layer, std::string_view icon, std::string line) {
  Node& prompt = layer.AddChild("Prompt").SetActive(false);
  Node& sign = AddImage(prompt, "ui/plate", kSign).GetNode();
  AddImage(sign, icon, kSignIcon);
  AddLabel(sign, theme::kHeading, std::move(line), Fill(kSignLine));
  PopInWhenShown(sign);
  return prompt;
}

}  // namespace

void AddPickPrompts(Node& scene, const BoardController& board) {
  Node& layer = AddEffectLayer(scene, "PickPrompts");
  Node& rows = AddPrompt(layer, "boosters/overheat", "Pick a row!");
  Node& columns = AddPrompt(layer, "boosters/god_slice", "Pick a column!");
  Node& blocks = AddPrompt(layer, "boosters/skill_spoon", "Pick a block!");
  layer.Add<PickPrompts>().prompts = {{BoardState::HandleInteractRow, rows},
                                      {BoardState::HandleInteractCol, columns},
                                      {BoardState::HandlePickIngedient, blocks}};

  const InfinityLevel& level = SOContainer::LevelSO();
  const Vec2 cell = level.eachGridSize * kPixelsPerUnit;
  const Rect squares =
      Rect::Around(board.maskBoard->Position() * kPixelsPerUnit, cell * Vec2(level.boardSize));
  // With cells 100 high, the arrows of row 0 stand 50 above the lower edge and those of row 1 at
  // 150, one on each side, pointing inwards.
  for (int row = 0; row < level.boardSize.y; ++row) {
    const float y = squares.min.y + (static_cast<float>(row) + 0.5f) * cell.y;
    AddPointingArrow(rows, At({squares.min.x - kArrowMargin, y}, kArrowSize), heading::kRight);
    AddPointingArrow(rows, At({squares.max.x + kArrowMargin, y}, kArrowSize), heading::kLeft);
  }

  Node& markers = blocks.AddChild("Markers");
  markers.Add<PileMarkers>();
  for (int column = 0; column < level.boardSize.x; ++column) {
    // In the middle of the column, 0.3 of a cell below the board's upper edge: with cells of 100,
    // column 2 gives 250 across and 30 down.
    const Vec2 top = Vec2(squares.min.x, squares.max.y) + Vec2(column + 0.5, -0.3) * cell;
    AddPointingArrow(columns, At(top, kArrowSize), heading::kDown);
    AddPointingArrow(markers, Sized(kArrowSize), heading::kDown);
  }
}

}  // namespace sous
