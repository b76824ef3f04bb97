/*
 * Defines item rarities and item kinds as enums, lists both for Boost.Describe, and tells at
 * compile time which kinds can be equipped. An EItemTypes value is a kind and not an item key:
 * Gold is 10001 here but 100001 in item_keys.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// The rarity of items, skills, artifacts and options. The inventory holds items up to God.
enum class EGrade {
    None = 0,
    // The grades rise one by one from None at 0 to Transcendence at 8, so comparing two with <
    // ranks them by rarity.
    Normal = 1,
    Magic = 2,
    Rare = 3,
    Hero = 4,
    Legend = 5,
    God = 6,
    Ancient = 7,
    Transcendence = 8,
};
BOOST_DESCRIBE_ENUM(EGrade, None, Normal, Magic, Rare, Hero, Legend, God, Ancient, Transcendence)

enum class EItemTypes {
    None = 0,
    Weapon = 1,
    Armor = 10,
    Helmet = 11,
    Glove = 12,
    Necklace = 20,
    Ring = 21,
    Earring = 22,
    Pet = 30,
    Costume = 120,
    CostumeWeapon = 121,
    ActiveSkillBook = 130,
    PassiveSkillBook = 131,
    RandomBox = 200,
    Gold = 10001,
    Diamond = 10002,
    Mileage = 10003,
    Ads = 10004,
    FreeCoin = 10005,
    Exp = 10006,
    // The permits do not follow the order of the ticket keys: Pet comes right after Enchant here,
    // while its ticket, 100206, comes after the Holy one. A kind therefore cannot be turned into a
    // ticket key by a fixed offset.
    EnchantDungeonPermit = 10020,
    DungeonPermitPet = 10021,
    DungeonPermitTreasure = 10022,
    DungeonPermitHonor = 10023,
    DungeonPermitMagic = 10024,
    DungeonPermitHoly = 10025,
    DungeonPermitWing = 10026,
    EnchantStone = 10100,
    SmeltingStone = 10101,
    PvpTicket = 10200,
    RaidTicket = 10201,
    HonorPoint = 10300,
    MagicShard = 10301,
    AltarStoneAttack = 10302,
    AltarStoneLife = 10303,
    AltarStoneCritical = 10304,
    AltarStoneGold = 10305,
    AltarStoneExp = 10306,
    OriginStone = 10400,
    EmergencyPiece = 10401,
    EmergencyCrystal = 10402,
    HolyChisel = 10403,
    HolyGhostPiece = 10404,
    KRW = 10500,
    USD = 10501,
    RulletCoin = 10600,
    BingoCoin = 10601,
};
BOOST_DESCRIBE_ENUM(EItemTypes, None, Weapon, Armor, Helmet, Glove, Necklace, Ring, Earring, Pet, Costume,
                    CostumeWeapon, ActiveSkillBook, PassiveSkillBook, RandomBox, Gold, Diamond, Mileage, Ads, FreeCoin,
                    Exp, EnchantDungeonPermit, DungeonPermitPet, DungeonPermitTreasure, DungeonPermitHonor,
                    DungeonPermitMagic, DungeonPermitHoly, DungeonPermitWing, EnchantStone, SmeltingStone, PvpTicket,
                    RaidTicket, HonorPoint, MagicShard, AltarStoneAttack, AltarStoneLife, AltarStoneCritical,
                    AltarStoneGold, AltarStoneExp, OriginStone, EmergencyPiece, EmergencyCrystal, HolyChisel,
                    HolyGhostPiece, KRW, USD, RulletCoin, BingoCoin)

// Whether the hero can wear the item or take it along: gear, accessories and pets.
constexpr bool IsEquipment(EItemTypes type) {
    using enum EItemTypes;
    // Each kind is named because the values form no unbroken range. Costume (120) and
    // CostumeWeapon (121) give false, and so does a kind added to the enum until it is named here.
    return type == Weapon || type == Armor || type == Helmet || type == Glove || type == Necklace || type == Ring ||
           type == Earring || type == Pet;
}

}  // namespace lf
