/*
 * Places background strips and props, turning points measured from the column's top left, with y
 * down, into offsets from the canvas centre, with y up.
 */
#include "game/ui/kit/scenery.h"

namespace sous {

void AddBands(Node& canvas, std::span<const Band> bands) {
  // An end at kWindowEdge is tied to the window's own edge with no offset. Any other end is tied
  // to the middle, so it keeps its place beside the column when the window's height changes.
  const auto anchorOf = [](float y, float edge) { return y == kWindowEdge ? edge : 0.5f; };
  const auto offsetOf = [](float y) { return y == kWindowEdge ? 0 : FromColumnCorner({0, y}).y; };
  for (const Band& band : bands) {
    Image& tiles = AddTiles(canvas, band.picture);
    tiles.tileOffset.x = FromColumnCorner({}).x;
    tiles.GetNode()
        .SetAnchors({0, anchorOf(band.bottom, 0)}, {1, anchorOf(band.top, 1)})
        .SetOffsets({0, offsetOf(band.bottom)}, {0, offsetOf(band.top)});
  }
}

void AddProps(Node& canvas, std::span<const Prop> props) {
  for (const Prop& prop : props) {
    AddImage(canvas, prop.picture, anchor::kCenter, FromColumnCorner(prop.center));
  }
}

}  // namespace sous
