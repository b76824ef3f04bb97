/*
 * Runs areas one after another, each in its own Tour, and gathers what they find in one shared
 * TourLog. A visit waits for a view, takes its picture and records label faults and view names.
 * RunTour turns a thrown failure into a fault with a picture, adds the driver's errors, and
 * finally compares the views that exist with those visited.
 */
#include "playtest/tour/tour.h"

#include <fmt/format.h>

#include "engine/canvas/inspector.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "playtest/script.h"

namespace lf::playtest {
namespace {

constexpr double LongestWaitForView = 20;

// A set, because several components on the screen can share a class.
std::set<std::string> ViewNames() {
    std::set<std::string> names;
    for (const Component* component : Scenes::FindAll<Component>()) {
        if (std::string name = TypeName(typeid(*component)); name.ends_with("View")) names.insert(std::move(name));
    }
    return names;
}

// Any component will do, as not every screen's class is called a view.
bool IsShown(const std::string& className) {
    return std::ranges::any_of(Scenes::FindAll<Component>(false), [&](const Component* component) {
        return TypeName(typeid(*component)) == className && Inspector::IsVisible(component->Object());
    });
}

// Keeps the order of discovery. A label that fails on several screens with the same text is listed
// once.
void AddOnce(std::vector<std::string>& faults, std::string fault) {
    if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
}

}  // namespace

Tour::Tour(DriverOptions options, std::filesystem::path folder, TourLog& log)
    : Driver(std::move(options)), _folder(std::move(folder)), _log(log) {}

void Tour::Visit(const std::string& view, const std::string& state, double restSeconds) {
    const auto isShown = [&view] { return IsShown(view); };
    WaitUntil(isShown, view + " to show", LongestWaitForView);
    Wait(restSeconds);
    // The view may close during the rest; without this second look, a picture of another screen
    // would count as a visit.
    if (!isShown()) throw std::runtime_error(view + " was gone before its picture was taken");

    Shot(_folder / (view + (state.empty() ? "" : "-" + state) + ".png"));
    for (std::string& fault : Inspector::LabelFaults()) AddOnce(_log.Faults, std::move(fault));
    _log.VisitedViews.insert(view);
    // Names add up over the visits, so a view found during one visit counts even if no later
    // screen holds it.
    _log.ExistingViews.merge(ViewNames());
}

void Tour::Run(const std::string& script) { RunScript(*this, script); }

std::vector<std::string> RunTour(const std::vector<TourArea>& areas, const DriverOptions& options,
                                 const std::filesystem::path& folder, bool expectsEveryView) {
    std::filesystem::create_directories(folder);
    TourLog log;
    for (const TourArea& area : areas) {
        // The log outlives the tours, which hold a reference to it.
        Tour tour(options, folder, log);
        try {
            area.Walk(tour);
        } catch (const std::exception& failure) {
            const auto picture = folder / fmt::format("stuck-{}.png", area.Name);
            // A failure ends this area's walk but not the run; the loop goes on with the next
            // area.
            log.Faults.push_back(fmt::format("{}: {} (see {})", area.Name, failure.what(), picture.string()));
            tour.Shot(picture);
        }
        tour.Quit();
        // Read after Quit, so errors logged while quitting can count too. The area's name is part
        // of the text, so the same error in two areas gives two faults.
        for (const std::string& error : tour.Errors()) AddOnce(log.Faults, area.Name + ": " + error);
    }

    // Starts from the existing views, so visited classes whose names do not end in "View", such as
    // NicknameInputter, do no harm.
    for (const std::string& view : log.ExistingViews) {
        if (expectsEveryView && !log.VisitedViews.contains(view)) log.Faults.push_back(view + " was never reached");
    }
    return log.Faults;
}

}  // namespace lf::playtest
