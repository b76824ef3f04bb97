/*
 * Photographs the ranking and chat while empty, then brings in other players who post scores and
 * talk, and looks at both again. The empty views must come first, since the posts cannot be taken
 * back here.
 */
#include "playtest/other_player.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourSocial(Tour& tour) {
    tour.Run("start\ntap Button_Menu\ntap Button_Ranking");
    tour.Visit("RankingView", "empty");
    tour.Run("back");
    tour.Visit("ShortChatView", "hint");
    tour.Tap("Button_Chat");
    tour.Visit("ChatPopupView", "empty");

    std::vector<OtherPlayer> others;
    for (const char* name : {"Ember", "등불지기", "Marisol", "WWWWWWWWWWWW", "Moth", "Tallow", "Kindle", "Ash"}) {
        const int place = static_cast<int>(others.size());
        // Scores fall with the place: the first player posts 1848 and "1200", the eighth 1848 -
        // 205 x 7 = 413 and "150".
        others.emplace_back(name).PostScore(1848 - 205 * place, std::to_string(1200 - 150 * place));
    }
    others[0].Say("Has anyone beaten the lich yet?");
    others[1].Say("방어력부터 올려 보세요!");
    tour.Run("wait 1.5\ntap ChatPopupView/InputField\ntype Not yet, but my sword is ready\ntap Button_Send\nwait 1");
    others[2].Say("Yo lo vencí anoche con dos mascotas, el tornado de fuego y muchísima paciencia. ¡Ánimo a todos!");
    // A hundred wide letters without a space test how a message wraps.
    others[3].Say(std::string(100, 'W'));
    tour.Visit("ChatPopupView", {}, 1.5);
    tour.Run("back");
    tour.Visit("ShortChatView");

    tour.Run("wait 60\ntap Button_Menu\ntap Button_Ranking");
    tour.Visit("RankingView");
}

}  // namespace lf::playtest
