/*
 * Names a presenter by its dynamic type and tests a scene name against a presenter's list.
 */
#include "app/presenters/presenter_contract.h"

#include <ranges>

#include "engine/core/type_name.h"

namespace lf {

std::string IPresenter::ClassName() const { return TypeName(typeid(*this)); }

bool IsSupportScene(std::string_view supportScenes, std::string_view scene) {
    for (const auto part : supportScenes | std::views::split(',')) {
        std::string_view entry(part.begin(), part.end());
        while (entry.starts_with(' ')) entry.remove_prefix(1);
        while (entry.ends_with(' ')) entry.remove_suffix(1);
        // "Stage*" fits "BossStage1", as the rest may stand anywhere in the name; "*" alone fits
        // every scene.
        if (entry.ends_with('*') ? scene.contains(entry.substr(0, entry.size() - 1)) : scene == entry) return true;
    }
    return false;
}

}  // namespace lf
