#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/content/rewards/reward_setting.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(AnyQuestType, None, AnySkin, AnyCharacter, AnyBooster)

/// A quest as a settings asset. The game's own quests come from the mission table.
struct QuestDataSO {
  virtual ~QuestDataSO() = default;
  virtual BoosterType GetBoosterType() const { return BoosterType::Frozen; }
  virtual CharacterType GetCharacterType() const { return CharacterType::Celeste; }
  virtual CharacterSkinType GetCharacterSkinType() const { return CharacterSkinType::Skin1; }
  virtual QuestCompleteType GetQuestCompleteType() const { return QuestCompleteType::None; }
  virtual ComboEffectType GetComboEffectType() const { return ComboEffectType::ComboX; }
  virtual ComboXType GetComboXType() const { return ComboXType::X2; }
  virtual AnyQuestType GetAnyQuestType() const { return AnyQuestType::None; }

  std::string UniqueId;
  QuestType questType{};
  DailyQuestType dailyQuestType{};
  QuestItemType questItemType{};
  QuestCompleteType questCompleteType{};
  QuestGroupType questGroupType{};
  bool Active = false;
  std::string QuestName;
  std::string QuestDesc;
  Sprite Icon;
  int Amount = 0;
  float Target = 0;
  RewardAssets QuestRewards;
};
BOOST_DESCRIBE_STRUCT(QuestDataSO, (),
                      (UniqueId, questType, dailyQuestType, questItemType, questCompleteType,
                       questGroupType, Active, QuestName, QuestDesc, Icon, Amount, Target,
                       QuestRewards))

struct AnyCharacterSkinQuestSO : QuestDataSO {
  AnyQuestType GetAnyQuestType() const override { return AnyQuestType::AnySkin; }
};
BOOST_DESCRIBE_STRUCT(AnyCharacterSkinQuestSO, (QuestDataSO), ())

struct BoosterQuestSO : QuestDataSO {
  BoosterType GetBoosterType() const override { return boosterType; }

  BoosterType boosterType{};
};
BOOST_DESCRIBE_STRUCT(BoosterQuestSO, (QuestDataSO), (boosterType))

struct CharacterQuestSO : QuestDataSO {
  CharacterType GetCharacterType() const override { return characterType; }

  CharacterType characterType{};
};
BOOST_DESCRIBE_STRUCT(CharacterQuestSO, (QuestDataSO), (characterType))

struct CharacterSkinQuestSO : CharacterQuestSO {
  CharacterSkinType GetCharacterSkinType() const override { return characterSkinType; }

  CharacterSkinType characterSkinType{};
};
BOOST_DESCRIBE_STRUCT(CharacterSkinQuestSO, (CharacterQuestSO), (characterSkinType))

struct ComboQuestSO : QuestDataSO {
  ComboXType GetComboXType() const override { return comboXType; }

  ComboXType comboXType{};
};
BOOST_DESCRIBE_STRUCT(ComboQuestSO, (QuestDataSO), (comboXType))

struct CustomerQuestSO : QuestDataSO {};
BOOST_DESCRIBE_STRUCT(CustomerQuestSO, (QuestDataSO), ())

struct TotalComboQuestSO : QuestDataSO {};
BOOST_DESCRIBE_STRUCT(TotalComboQuestSO, (QuestDataSO), ())

using QuestAsset = std::shared_ptr<const QuestDataSO>;

void ReadJson(const JsonReader& reader, QuestAsset& quest);

struct QuestSettingSO {
  struct TempMissionSO {
    std::string UniqueId;
    std::string QuestName;
    sous::QuestType QuestType{};
    sous::QuestItemType QuestItemType{};
    sous::QuestCompleteType QuestCompleteType{};
    sous::QuestGroupType QuestGroupType{};
    bool Active = false;
    int Amount = 0;
    int Target = 0;
    std::string QuestRewards;
  };

  /// Fills the two maps.
  void Initialize();
  void AddQuestType(const QuestAsset& quest);
  /// The active quests in order; after `Initialize`, only the first of each id.
  std::vector<QuestAsset> GetQuests() const;
  /// The first active quest of that id, or none.
  QuestAsset GetQuestDataSO(const std::string& id) const;
  /// Every fixed daily quest, then up to `amount` of the random ones.
  std::vector<QuestAsset> TakeRandomQuests(int amount) const;

  std::vector<QuestAsset> GameQuests;
  std::map<std::string, QuestAsset> DictQuest;
  /// Holds the inactive quests too.
  std::map<QuestType, std::vector<QuestAsset>> DictQuestType;
};
BOOST_DESCRIBE_STRUCT(QuestSettingSO, (), (GameQuests))

}  // namespace sous
