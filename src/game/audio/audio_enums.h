/*
 * Defines the audio kinds with macros that also make the enumerators' names available at run time.
 * AudioController compares sound names with them and BuildAudioService names the player nodes by
 * them, so the spelling counts: "DragDroped" is matched exactly as written.
 */
#pragma once

#include "engine/core/enums.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(AudioType, SFX, Music)
BOOST_DEFINE_ENUM_CLASS(MusicAudioType, MenuMusic, GameplayMusic, EventMusic)
BOOST_DEFINE_ENUM_CLASS(BGMType, Menu, Default, Adventure, Battle, Boss)
BOOST_DEFINE_ENUM_CLASS(SFXEffectType, EatEffect, ScaleEffect, SpeedEffect, ShootEffect,
                        BananaExpEffect, ExplosionEffect, MangoEffect, ShieldEffect, DestroyEffect,
                        ImpactEffect)
BOOST_DEFINE_ENUM_CLASS(SFXAudioType, Click, CollectDish, WinScore, LoseScore, DragBlock,
                        DragDroped, ClearRow, GenerateRow0, ComboGet, ServeDish, FailOrder,
                        OpenPopup, ClaimReward, UnlockItem, ActiveSkill, SkillEffect,
                        BooterEffect_1, BooterEffect_2, BooterEffect_3, Celest_Skill_Pick_1,
                        Leon_Skil_Lighting_1)

}  // namespace sous
