#include "playtest/tour/tour.h"

namespace lf::playtest {

std::vector<TourArea> AllTourAreas() {
    std::vector<TourArea> areas;
    return areas;
}

}  // namespace lf::playtest
