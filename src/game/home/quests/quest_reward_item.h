#pragma once

#include "game/records/game_quest_data.h"
#include "game/ui/kit/rising_reward.h"

namespace sous {

/// One reward on a quest's row.
class QuestRewardItem : public Component {
 public:
  /// A reward without a picture leaves it blank.
  void Initialize(const IQuestReward& reward) const;

  Ref<Image> Icon;
  Ref<Text> ValueText;
};

/// The copy of a reward that floats up when it is claimed.
class QuestRewardEffectItem : public RisingReward {
 public:
  void Initialize(const QuestRewardItem& item) {
    Hold(item.Icon->sprite, item.ValueText->GetText());
  }
  void Reset();
  void DoEffect();
};

}  // namespace sous
