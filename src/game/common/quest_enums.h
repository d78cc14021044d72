#pragma once

#include "engine/core/enums.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(QuestType, None, DailyQuest, AchievementQuest)
/// How a daily quest enters the day's set.
BOOST_DEFINE_ENUM_CLASS(DailyQuestType, None, FixedQuest, RandomQuest)
/// The progress that a quest measures.
BOOST_DEFINE_ENUM_CLASS(QuestItemType, BestScore, TotalCustomer, TotalCombo, TotalGame, UseBooster,
                        UseCharacterSkill, UseRecipe, UnlockCharacter, UnlockRecipe, PurchaseItem,
                        WatchAd, Login, CompleteQuest, Share, ExchangeCurrency)
BOOST_DEFINE_ENUM_CLASS(QuestCompleteType, None, Total, OneGame)
BOOST_DEFINE_ENUM_CLASS(QuestGroupType, GameQuest, MireloQuest)
BOOST_DEFINE_ENUM_CLASS(PurchaseQuestType, None, Booster, Character, Skin)
BOOST_DEFINE_ENUM_CLASS(BoosterRewardType, Fixed, Random)

}  // namespace sous
