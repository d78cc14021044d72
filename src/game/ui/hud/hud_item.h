#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_enums.h"

namespace sous {

/// An icon and a number that counts up to each new value.
class HUDItem : public Component {
 public:
  /// From `minimum` on, a value is shortened to thousands, millions or billions: "123.46K".
  static std::string FormatCurrency(int value, int minimum);

  void Initialize();
  void SetSpiteIcon(Sprite picture) { imgIcon->sprite = picture; }
  void SetEnablePlusIcon(bool enable) { imgPlus->SetEnabled(enable); }
  void SetTextValue(std::string text) { tmpValue->SetText(std::move(text)); }
  void SetActiveTmpValue(bool active) { tmpValue->GetNode().SetActive(active); }
  /// A `startValue` of 0 counts from the value given last.
  void UpdateValueHUD(int endValue, bool animate, int startValue = 0);
  void PlayAddItemAnimation(int start, int end, float duration);
  void KillAnimationHUD();

  CurrencyType currencyType = CurrencyType::SilveCoin;
  Sprite spriteICon;
  bool showPlus = false;
  float durationAnim = 0.25f;
  int minWidth = 200;
  int minHeight = 80;
  Ref<Text> tmpValue;
  Ref<Image> imgIcon;
  Ref<Image> imgPlus;

 protected:
  virtual void OnInitialize() {}

  bool initialized = false;

 private:
  void OnStart() override { Initialize(); }
  void InitializeLayoutElement();
  void InitializeUI();
  void ShowValue(int value);

  Tween countUp;
  int currentValue = 0;
};

}  // namespace sous
