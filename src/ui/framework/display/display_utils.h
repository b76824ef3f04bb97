#pragma once

#include <cstdint>

#include "contracts/drawing_types.h"
#include "contracts/item_types.h"
#include "contracts/stat_types.h"
#include "engine/canvas/image.h"

// The colours and text keys under which every screen shows the game's enumerations.
namespace lf {

namespace ColorUtils {
// From 0xRRGGBB.
Color ToColor(std::uint32_t colorCode);
}  // namespace ColorUtils

// Both throw std::out_of_range for None.
namespace GradeUtils {
Color GetColor(EGrade grade);
int ToLocalizationKey(EGrade grade);
}  // namespace GradeUtils

// A stat that has no such text gives the key of the bare argument.
namespace StatTypeUtils {
// The name followed by one argument, the value.
int ToLocalizationKey(EStats stat);
int ToStatNameLocalizationKey(EStats stat);
}  // namespace StatTypeUtils

namespace DrawingUtils {
// The caption of a draw button; 0 for an item type that is not drawn. Throws std::out_of_range for no count.
int GetLocalizationID(EDrawingItemTypes itemTypes, EDrawingCountType countType);
}  // namespace DrawingUtils

}  // namespace lf
