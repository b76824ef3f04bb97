/*
 * Opens the odds popup on request for a draw type and level, and lets the player step through the
 * levels that have a table row. The type picks the title and the detail page, while the level
 * alone picks the percentages.
 */
#include "ui/growth/drawing/drawing_per_table_popup.h"

#include "app/urls.h"
#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "engine/platform/device.h"

namespace lf {
namespace {

struct OddsPage {
    EDrawingItemTypes Type;
    int TitleKey;
    const char* DetailUrl;
};

// A type without an entry here has no odds page, and a request for it leaves the popup as it was.
constexpr OddsPage Pages[]{
    {EDrawingItemTypes::Weapon, 10277, Urls::WeaponSummonRate},
    {EDrawingItemTypes::Equipment, 10278, Urls::EquipmentSummonRate},
    {EDrawingItemTypes::Accessorie, 10280, Urls::AccessorySummonRate},
    {EDrawingItemTypes::Artifact, 10279, Urls::ArtifactSummonRate},
    {EDrawingItemTypes::Pet, 2100110, Urls::PetSummonRate},
};

}  // namespace

void DrawingPerTablePopupPresenter::OnInitialize() {
    Listen(&DrawingPerTablePopupPresenter::Show);
    OnClick(View().PrevButton, [this] { TryChangeLevel(_currentLevel - 1); });
    OnClick(View().NextButton, [this] { TryChangeLevel(_currentLevel + 1); });
    OnClick(View().DetailButton, [this] { OpenDetail(); });
}

void DrawingPerTablePopupPresenter::Show(const OnRequestShow& request) {
    const OddsPage* page = std::ranges::find(Pages, request.DrawingType, &OddsPage::Type);
    if (page == std::end(Pages)) return;
    _currentType = request.DrawingType;
    View().MainLabel.SetLocalizeID(page->TitleKey, _currentLevel);
    TryChangeLevel(request.Level);
    View().Show();
}

void DrawingPerTablePopupPresenter::OpenDetail() const {
    const OddsPage* page = std::ranges::find(Pages, _currentType, &OddsPage::Type);
    // Until a first request is accepted the type is None, which has no entry, so nothing opens.
    if (page != std::end(Pages)) Device::Get().OpenUrl(page->DetailUrl);
}

bool DrawingPerTablePopupPresenter::TryChangeLevel(int level) {
    const auto* row = FindRow<DrawingLevelDataTable>(level);
    // A level without a row changes nothing, so the popup keeps the last valid level.
    if (!row) return false;
    _currentLevel = level;
    View().MainLabel.SetFormat(level);
    // A button is off when its neighbouring level has no row: if rows start at 1, level 1 looks
    // for 0 and turns this one off.
    View().PrevButton.SetInteractable(FindRow<DrawingLevelDataTable>(level - 1) != nullptr);
    View().NextButton.SetInteractable(FindRow<DrawingLevelDataTable>(level + 1) != nullptr);
    for (const auto& [grade, percent] : row->Percents) {
        Label& text = View().GradeText(grade);
        text.SetText(percent.DisplayPercent);
        // The real chance decides whether the grade's row shows; the displayed one is only text.
        text.Object().Parent()->SetActive(percent.RealPercent != 0);
    }
    return true;
}

}  // namespace lf
