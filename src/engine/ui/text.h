#pragma once

#include <optional>
#include <string>

#include "engine/draw/graphic.h"
#include "engine/ui/text_layout.h"

namespace sous {

/// A label, centred vertically in its node's rectangle. See `ParseRichText` for its tags.
class Text : public Graphic {
 public:
  /// Which side of the node follows the text.
  enum class Fit { None, Width, Height };

  explicit Text(TextStyle style, std::string text = {});

  const std::string& GetText() const { return text; }
  void SetText(std::string newText);
  const TextStyle& Style() const { return style; }
  void SetStyle(TextStyle newStyle);
  void SetFit(Fit newFit);

  /// The text as it is set in the node's present rectangle.
  const TextLayout& GetLayout();
  void Paint(Painter& painter) override;

 private:
  void OnLayout() override;
  void Invalidate();
  const Font& GetFont() const;

  TextStyle style;
  std::string text;
  Fit fit = Fit::None;
  std::optional<TextLayout> layout;
  Vec2 layoutBox{};
  std::optional<Vec2> fittedSize;
};

}  // namespace sous
