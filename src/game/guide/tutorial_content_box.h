#pragma once

#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace sous {

/// The note that tells a step's story. It fills the spot that it is put in.
class TutorialContentBox : public Component {
 public:
  void Initialize(std::string content) const {
    ContentText->SetText(std::move(content));
    rectTransform->SetLocalScale(1).Stretch().SetActive(true);
  }

  Ref<Node> rectTransform;
  Ref<Text> ContentText;
};

}  // namespace sous
