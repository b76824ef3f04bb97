#pragma once

#include <boost/mp11/list.hpp>

#include "data/tables/banword_table.h"
#include "data/tables/buff_table.h"
#include "data/tables/config_table.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/drawing_tables.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/growth_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/localization_table.h"
#include "data/tables/mail_table.h"
#include "data/tables/pass_table.h"
#include "data/tables/quest_tables.h"
#include "data/tables/sanctuary_tables.h"
#include "data/tables/shop_table.h"
#include "data/tables/skill_tables.h"
#include "data/tables/stage_tables.h"
#include "data/tables/system_message_table.h"

namespace lf {

// Every table that has a file in assets/tables/. The texts, which lie in several files, are not among them.
using AllTables = boost::mp11::mp_list<
    AdvancementDataTable, AltarDataTable, ArtifactDataTable, ArtifactLevelUpPerDataTable, BanwordDataTable,
    BuffDataTable, ConfigDataTable, ContentLockDataTable, DrawingDataTable, DrawingLevelDataTable, DrawingListDataTable,
    DungeonDataTable, DungeonRewardDataTable, EessenceDataTable, EventBingoDataTable, EventBingoRewardDataTable,
    GrowthDataTable, GuideQuestRewardTable, GuideQuestTable, ItemDataTable, ItemLevelBuffDataTable,
    LevelUpStatDataTable, MailDataTable, MainQuestDataTable, MissionDataTable, MonsterDataTable, PassDataTable,
    RandomBoxDataTable, RandomboxlistDataTable, RankingStageRewardDataTable, RepeatQuestTable, RewardDailyDataTable,
    RouletteTable, ShopDataTable, SkillDataTable, SkillGradePrefabDataTable, SkillLevelBuffDataTable, SlateDataTable,
    StageDataTable, StageRewardDataTable, StatOptionDataTable, SystemMessageDataTable>;

}  // namespace lf
