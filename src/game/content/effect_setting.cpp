/*
 * Checks effect records, picks the text for a combo and reads an effect as one of three derived
 * types.
 */
#include "game/content/effect_setting.h"

#include <fmt/core.h>

#include "engine/core/find.h"
#include "engine/core/json_tagged.h"

namespace sous {
namespace {

/// A dish icon hovers for up to 0.6 s and then flies for 0.2 s.
constexpr float kShortestDishEffect = 0.8f;

}  // namespace

void EffectSO::Validate(const JsonReader& reader) const {
  reader.Require(EffectTime >= 0, "EffectTime", "must not be negative");
  reader.Require(static_cast<bool>(Prefab), "Prefab", "must name a template");
}

std::string ComboEffectSO::GetComboText(int value) const {
  const auto* info = FindFirst(comboInfos, &ComboInfo::xCombo, value);
  // The null test comes first. A missing entry and one of only blanks both get the default praise.
  const bool hasText = info && info->comboText.find_first_not_of(" \t\r\n") != std::string::npos;
  return hasText ? info->comboText : "Incredible!";
}

void OrderCompleteEffectSO::Validate(const JsonReader& reader) const {
  reader.Require(EffectTime >= kShortestDishEffect, "EffectTime",
                 fmt::format("must be at least {}", kShortestDishEffect));
  // The override must call the base check itself, or a record without a template would pass.
  EffectSO::Validate(reader);
}

void ReadJson(const JsonReader& reader, std::shared_ptr<const EffectSO>& effect) {
  ReadTagged<ComboEffectSO, OrderCompleteEffectSO, GameplayEffectSO>(reader, effect);
}

}  // namespace sous
