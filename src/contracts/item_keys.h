#pragma once

// The keys of the currencies and materials in the item table, and the ranges in which the other items lie.
namespace lf::item_keys {

inline constexpr int FirstWeapon = 1;
inline constexpr int FirstArmor = 101;
inline constexpr int PetBase = 10000;        // Pet n (from 0) is PetBase + n.
inline constexpr int SkillBookBase = 90000;  // A skill's book is SkillBookBase + its key.

inline constexpr int CurrencyBase = 100000;  // A shop price kind from 1 to 5 is the item CurrencyBase + kind.
inline constexpr int Gold = 100001;
inline constexpr int Diamond = 100002;
inline constexpr int Mileage = 100003;
inline constexpr int Ads = 100004;
inline constexpr int FreeCoin = 100005;
inline constexpr int EnchantStone = 100008;
inline constexpr int SmeltingStone = 100009;
inline constexpr int MagicShard = 100013;
inline constexpr int OriginStone = 100014;
inline constexpr int EmergencyPiece = 100015;
inline constexpr int EmergencyCrystal = 100016;
inline constexpr int HolyChisel = 100017;
inline constexpr int HolyGhostPiece = 100018;

inline constexpr int AltarStoneAttack = 100101;
inline constexpr int AltarStoneLife = 100102;
inline constexpr int AltarStoneCritical = 100103;
inline constexpr int AltarStoneGold = 100104;
inline constexpr int AltarStoneExp = 100105;

// Tickets sweep a cleared dungeon level.
inline constexpr int EnchantDungeonTicket = 100200;
inline constexpr int TreasureDungeonTicket = 100201;
inline constexpr int MagicDungeonTicket = 100203;
inline constexpr int HolyDungeonTicket = 100204;
inline constexpr int PetDungeonTicket = 100206;

inline constexpr int RouletteCoin = 100900;
inline constexpr int BingoCoin = 100901;

inline constexpr int Exp = 110000;

// Gold and EXP are counted with fractions; every other item in whole units, so that a count scaled by a factor is
// granted as its nearest whole number.
inline constexpr bool IsCountedWhole(int key) { return key != Gold && key != Exp; }

}  // namespace lf::item_keys
