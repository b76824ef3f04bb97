#pragma once

// What the game's code takes for granted about its content, one function and one file an area.
namespace lf::validate {

class Content;

void CheckTexts(Content& content);
void CheckLayouts(Content& content);
void CheckItems(Content& content);
void CheckDrawing(Content& content);
void CheckSkills(Content& content);
void CheckGrowth(Content& content);
void CheckBattle(Content& content);
void CheckQuests(Content& content);
void CheckQuestChains(Content& content);
void CheckClaims(Content& content);
void CheckShopAndEvents(Content& content);
void CheckShopLayout(Content& content);
void CheckEventBoards(Content& content);
// Last, as it needs what the others have noted of rewards and prices.
void CheckEconomy(Content& content);

}  // namespace lf::validate
