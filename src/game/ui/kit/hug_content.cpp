/*
 * Fits a row's width to its content and rescales the row whenever its size changes.
 */
#include "game/ui/kit/hug_content.h"

#include <algorithm>

#include "engine/ui/layout_group.h"

namespace sous {
namespace {

class WidthLimit : public Component {
 public:
  float limit = 0;

 private:
  void OnRectResized() override {
    // The larger of the two keeps the scale at 1 or less: with a limit of 600, a width of 800
    // gives 0.75 and 400 gives 1.
    GetNode().SetLocalScale(limit / std::max(GetNode().Size().x, limit));
  }
};

}  // namespace

void HugContent(Node& row, float limit) {
  row.Get<LayoutGroup>()->rules.fitWidth = true;
  row.Add<WidthLimit>().limit = limit;
}

}  // namespace sous
