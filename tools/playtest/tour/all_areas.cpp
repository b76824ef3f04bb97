/*
 * Builds the list of tour areas, pairing each name with the function that walks it. The functions
 * are declared here by hand, not through headers, so each declaration has to match a definition in
 * this namespace, and a definition with other parameters shows up only at link time. A new area
 * needs both a declaration and an entry in the list.
 */
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourAdvertisement(Tour& tour);
void TourBattlefields(Tour& tour);
void TourGrowthTab(Tour& tour);
void TourDrawing(Tour& tour);
void TourSanctuary(Tour& tour);
void TourBuffs(Tour& tour);
void TourSkills(Tour& tour);
void TourSkillEffects(Tour& tour);
void TourQuests(Tour& tour);
void TourHud(Tour& tour);
void TourDungeonScreens(Tour& tour);
void TourSettings(Tour& tour);
void TourTitle(Tour& tour);
void TourShop(Tour& tour);
void TourEvents(Tour& tour);
void TourSocial(Tour& tour);
void TourClaims(Tour& tour);
void TourLounge(Tour& tour);
void TourInventory(Tour& tour);
void TourPets(Tour& tour);
void TourOverlays(Tour& tour);

std::vector<TourArea> AllTourAreas() {
    std::vector<TourArea> areas;
    areas.push_back({"advertisement", TourAdvertisement});
    areas.push_back({"battlefields", TourBattlefields});
    areas.push_back({"growth", TourGrowthTab});
    areas.push_back({"drawing", TourDrawing});
    areas.push_back({"sanctuary", TourSanctuary});
    areas.push_back({"buffs", TourBuffs});
    areas.push_back({"skills", TourSkills});
    areas.push_back({"skill_effects", TourSkillEffects});
    areas.push_back({"quests", TourQuests});
    areas.push_back({"hud", TourHud});
    // Names need not follow the functions: "dungeons" runs TourDungeonScreens, which is defined
    // beside the HUD tour, while the visits to every dungeon type belong to "battlefields".
    areas.push_back({"dungeons", TourDungeonScreens});
    areas.push_back({"settings", TourSettings});
    areas.push_back({"title", TourTitle});
    areas.push_back({"shop", TourShop});
    areas.push_back({"events", TourEvents});
    areas.push_back({"social", TourSocial});
    areas.push_back({"claims", TourClaims});
    areas.push_back({"lounge", TourLounge});

    areas.push_back({"inventory", TourInventory});
    areas.push_back({"pets", TourPets});
    areas.push_back({"overlays", TourOverlays});
    return areas;
}

}  // namespace lf::playtest
