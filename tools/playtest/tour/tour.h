#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace lf::playtest {

// What the areas of a tour have found so far.
struct TourLog {
    std::set<std::string> ExistingViews;
    std::set<std::string> VisitedViews;
    std::vector<std::string> Faults;
};

// One walk through a new game, with a screenshot of each screen on the way. A view is a component whose class name
// ends in "View".
class Tour : public Driver {
public:
    Tour(DriverOptions options, std::filesystem::path folder, TourLog& log);

    // Waits for the view to show and come to rest, checks every label on the screen, and writes VIEW.png, or
    // VIEW-STATE.png for a further look at the same view. Brief banners want a shorter rest.
    void Visit(const std::string& view, const std::string& state = {}, double restSeconds = 0.5);
    // Script commands, a line each.
    void Run(const std::string& script);

private:
    std::filesystem::path _folder;
    TourLog& _log;
};

// The screens of one part of the game, and the taps that lead to them. Each area gets a new player at the title.
struct TourArea {
    std::string Name;
    std::function<void(Tour&)> Walk;
};

// Each file in tour/ holds one area; tour/all_areas.cpp lists them.
std::vector<TourArea> AllTourAreas();

// Walks the areas and returns the faults: logged errors, failed taps, labels that do not fit and, when the areas are
// meant to cover the whole game, views that none of them visited.
std::vector<std::string> RunTour(const std::vector<TourArea>& areas, const DriverOptions& options,
                                 const std::filesystem::path& folder, bool expectsEveryView);

}  // namespace lf::playtest
