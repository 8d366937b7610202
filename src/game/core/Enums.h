#pragma once

#include <string_view>

// Saves and tables store these as integers, so a member never changes its value.
namespace game {

enum class RankItem {
    Normal = 1,
    Good,
    Better,
    Excellent1,
    Excellent2,
    Excellent3,
    Epic1,
    Epic2,
    Epic3,
    Epic4,
    Legend1,
    Legend2,
    Legend3,
    Legend4,
    Legend5,
};

/// Each kind but `All` has an equipment slot.
enum class TypeItem { Weapon, Necklace, Glove, Armor, Belt, Boots, All };

/// Named after the action that the item offers: an `Equip` item is not worn, an `Unequip` item is.
enum class ItemState { Equip, Unequip };

enum class Ability { ATTACK, HEALTH, REGEN, SPEED };

enum class AbilityUnlock {
    BonusDamage,
    BonusCriticalChance,
    BonusCriticalDamage,
    BonusAttackSpeed,
    BonusSpellDamage,
    BonusHp,
    BonusHpRegen,
    BonusDodgeAttackChance,
    BonusLifeSteal,
    BonusGold,
    BonusExp,
};

enum class AttributeType { Metal, Wood, Water, Fire, Earth };

/// Gold, gems and the five recipes.
enum class TypeResource { Gold, Ruby, Necklace, Glove, Armor, Belt, Shoes };

enum class TypeEnemy { BasicEnemy = 1, EnemyRange, MiniBoss, Boss };

/// The member's name, as the game shows it. A value that is no member is an error.
std::string_view Name(RankItem rank);
std::string_view Name(TypeItem type);
std::string_view Name(ItemState state);
std::string_view Name(AbilityUnlock ability);

} // namespace game
