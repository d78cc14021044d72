#pragma once

#include "engine/scene/singleton.h"

namespace sous {

/// Starts the menu music and a new player's tour, and tells the tour where to point.
class HomeController : public SceneSingleton<HomeController> {
 public:
  Ref<Node> BtnScore;
  Ref<Node> BtnRecipe;
  Ref<Node> BtnShop;
  Ref<Node> BtnCharacterSkin;
  /// The tour points 200 reference pixels above this spot, which is at the chef's middle.
  Ref<Node> BtnCharacterTutorialTap;

 private:
  void OnStart() override;
};

}  // namespace sous
