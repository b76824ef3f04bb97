#pragma once

#include <string>
#include <vector>

#include "contracts/item_types.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_particles.h"
#include "foundation/big_wrapper.h"
#include "ui/framework/screens/widget.h"

namespace lf {

class ArtifactItem;
class BaseItem;

// How a slot draws an item of the item table: its icon, the frame in its grade's colour and its quality.
struct ItemPicture {
    std::string Icon;
    EGrade Grade = EGrade::None;
    int Quality = 0;

    static ItemPicture Of(int key);
};

// Shows a granted or drawn item, and on request reveals it with the fanfare that its grade deserves.
class DrawingItemSlot : public Widget {
public:
    explicit DrawingItemSlot(const Props& props);

    // A row of the item table. A count of 0 is not shown. It hides the effects of an earlier reveal.
    void Configure(int key, const BigWrapper& count = 0);
    void Configure(const ItemPicture& picture, const BigWrapper& count);
    void Configure(const BaseItem& item, const BigWrapper& count);
    // An artifact always shows its count, and never a quality.
    void Configure(const ArtifactItem& artifact, const BigWrapper& count);

    // Legend to Ancient get the grade reveal, lower grades the normal one; `isSkip` gives the normal one, silently.
    Task<> ShowEffectByGrade(EGrade grade, bool isSkip = false);
    // Fades in, in 0.6 s.
    Task<> ShowNormalEffect();
    // Builds up for 2 s, slams down, and fades in.
    Task<> ShowGradeEffect();
    // ShowEffectByGrade without the wait. It replaces a reveal that it started earlier.
    void StartEffect(EGrade grade, bool isSkip = false);
    // Stops the emitters of every grade, then the plain ones; they stay shown.
    void StopEffect();

private:
    void ShowPicture(EGrade grade, const std::string& icon);
    Subscription RestoreAfterReveal();

    Image& _gradeFrame = Find<Image>("GradeFrame");
    Image& _itemIcon = Find<Image>("ItemIcon");
    Label* _textCount = FindOptional<Label>("Text_Count");
    LocalizationTextHelper* _textQuility = FindOptionalText("Text_Quility");
    UiParticles* _dustUIParticles = FindOptional<UiParticles>("Dust");
    std::vector<UiParticles*> _normalUIParticles = FindAll<UiParticles>("NormalEffects");
    std::vector<UiParticles*> _gradeUIParticles = FindAll<UiParticles>("GradeEffects");
    CanvasGroup& _canvasGroup = Find<CanvasGroup>("Contents");
    float _duration;
    float _alphaDuration;
    float _scaleUpper;
    Task<> _reveal;
};

}  // namespace lf
