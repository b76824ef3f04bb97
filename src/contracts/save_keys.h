/*
 * Fixes the text of each entry in the save: constants for single entries, small functions for
 * entries that repeat per table row or enum value. SaveBuffers looks values up by these texts, so
 * two entries with one text would overwrite each other, and a respelled one would leave its old
 * value unread. The type of a value matters as much as its key: Find skips a value of another
 * type, and the progress report throws on one.
 */
#pragma once

#include <string>

#include "contracts/drawing_types.h"
#include "contracts/dungeon_types.h"

// Every key of the save. Players' files and cloud saves hold these texts, so their spelling never changes.
namespace lf::save_keys {

// Hero.
inline constexpr char Level[] = "Level";
inline constexpr char StatPoint[] = "StatPoint";
// The capital M in the middle is part of the saved text.
inline constexpr char CurrentAdvanceMent[] = "CurrentAdvanceMent";

// Worn gear, skills and pets.
inline constexpr char PlayerWeapon[] = "PlayerWeapon";
inline constexpr char PlayerArmor[] = "PlayerArmor";
inline constexpr char PlayerHelmet[] = "PlayerHelmet";
inline constexpr char PlayerGlove[] = "PlayerGlove";
inline constexpr char PlayerNecklaces[] = "PlayerNecklaces";
inline constexpr char PlayerRings[] = "PlayerRings";
inline constexpr char PlayerEarrings[] = "PlayerEarrings";
inline constexpr char CurrentSkillDeckIndex[] = "CurrentSkillDeckIndex";
inline constexpr char FirstSkillDeck[] = "FirstSkillDeck";
inline constexpr char SecondSkillDeck[] = "SecondSkillDeck";
inline constexpr char ThirdSkillDeck[] = "ThirdSkillDeck";
inline constexpr char PetDeck[] = "PetDeck";

// Sanctuary.
inline constexpr char Altars[] = "Altars";
inline constexpr char EssenceMetadata[] = "EssenceMetadata";
inline constexpr char EssencePlayData[] = "EssencePlayData";
inline constexpr char EssenceGroup[] = "EssenceGroup";
inline constexpr char Slate[] = "Slate";

// Buffs, draws and the shop.
inline constexpr char ActiveBuff[] = "ActiveBuff";
inline constexpr char AdsRemains[] = "AdsRemains";
inline constexpr char BuffFreeRemains[] = "BuffFreeRemains";
inline constexpr char LastWatchedTime[] = "LastWatchedTime";
inline constexpr char LastFreeDrawingTime[] = "LastFreeDrawingTime";
inline constexpr char ShopProductAdsTime[] = "ShopProductAdsTime";

// Stages and dungeons.
inline constexpr char CurrentStage[] = "CurrentStage";
// SaveBuffers::CreateLoggingDto reads this entry as an int and throws if a value of another type
// is pending under it.
inline constexpr char BestStage[] = "BestStage";
inline constexpr char IsRepeatMode[] = "IsRepeatMode";
inline constexpr char ClearedDungeonKeys[] = "ClearedDungeonKeys";
inline constexpr char RankingStageRewardClearedKeys[] = "RankingStageRewardClearedKeys";
// The text begins with a small l, unlike the constant and its neighbours, so look for it in a save
// by the text and not by the constant's name.
inline constexpr char LastOnlineTime[] = "lastOnlineTime";

// Quests, missions and passes.
inline constexpr char MainQuestCurrentKey[] = "MainQuestCurrentKey";
inline constexpr char MainQuestCompletionChecker[] = "MainQuestCompletionChecker";
inline constexpr char RepeatQuestCurrentKey[] = "RepeatQuestCurrentKey";
inline constexpr char RepeatQuestCurrentProgress[] = "RepeatQuestCurrentProgress";
inline constexpr char GuideQuest[] = "GuideQuest";
inline constexpr char GuideQuestBonusGettingFlag[] = "GuideQuestBonusGettingFlag";
inline constexpr char MissionLastRefreshDate[] = "MissionLastRefreshDate";
inline constexpr char MissionCurrentValues[] = "MissionCurrentValues";
inline constexpr char MissionEventId[] = "MissionEventId";
inline constexpr char PassCurrentValues[] = "PassCurrentValues";
inline constexpr char PassPremiumOwnedMap[] = "PassPremiumOwnedMap";
inline constexpr char TutorialProgressed[] = "TutorialProgressed";

// Events and mail.
inline constexpr char Attendances[] = "Attendances";
inline constexpr char BingoLeftAdBingoCount[] = "BingoLeftAdBingoCount";
inline constexpr char BingoLeftFreeBingoCount[] = "BingoLeftFreeBingoCount";
inline constexpr char BingoEventId[] = "BingoEventId";
inline constexpr char LastBingoTime[] = "LastBingoTime";
inline constexpr char BingoBoardConfig[] = "BingoBoardConfig";
inline constexpr char RouletteLeftAdSpinCount[] = "RouletteLeftAdSpinCount";
inline constexpr char RouletteLeftFreeSpinCount[] = "RouletteLeftFreeSpinCount";
inline constexpr char RouletteDailyLoginCount[] = "RouletteDailyLoginCount";
inline constexpr char RouletteEventId[] = "RouletteEventId";
// This text and those of the login entries below are in snake case, so a search of a save for the
// constant's name finds nothing.
inline constexpr char ReceivedMails[] = "received_mails";

// The player.
inline constexpr char FirstLogin[] = "first_login";
inline constexpr char LastLogin[] = "last_login";
inline constexpr char DailyLoginCount[] = "daily_login_count";
inline constexpr char ContinuousDailyLoginCount[] = "continuous_daily_login_count";
inline constexpr char BestContinuousDailyLoginCount[] = "best_continuous_daily_login_count";
inline constexpr char LoginCount[] = "login_count";
// These two keep the capitals of their constants, unlike the login entries above.
inline constexpr char IsPush[] = "IsPush";
inline constexpr char IsPushNight[] = "IsPushNight";

// Only in saves of the earlier layout; read once, then deleted.
inline constexpr char PlayerStatConfig[] = "PlayerStatConfig";

// One key for each row of a table.
inline std::string Item(int itemKey) { return "Item_" + std::to_string(itemKey); }
// The prefix keeps tables with equal row numbers apart: row 7 gives Artifact_7 here and Skill_7
// below.
inline std::string Artifact(int itemKey) { return "Artifact_" + std::to_string(itemKey); }
// The number is written without padding, so text order is not number order: Skill_10 sorts before
// Skill_9.
inline std::string Skill(int skillKey) { return "Skill_" + std::to_string(skillKey); }
inline std::string GrowthStat(int rowKey) { return "GrowthStat_" + std::to_string(rowKey); }
inline std::string LevelUpStats(int rowKey) { return "LevelUpStats_" + std::to_string(rowKey); }
inline std::string Shop(int rowKey) { return "Shop_" + std::to_string(rowKey); }
// Uses the enum's number, so renaming an enumerator leaves the entry alone while renumbering one
// points it at another entry.
std::string DrawingLevel(EDrawingItemTypes type);
// Uses the text that ToText gives for the type, in lower case, so here it is a change of that text
// that moves the entry. The text Gold would give used_gold_sweep_count.
std::string UsedSweepCount(EDungeonType type);

}  // namespace lf::save_keys
