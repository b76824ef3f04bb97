#include <QImage>
#include <QPainter>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/world/qt/draw_list_painter.h"
#include "engine/world/sprite_catalog.h"

namespace lf {
namespace {

constexpr glm::vec2 ScreenSize{1080, 1920};

struct Placement {
    const char* Case;
    glm::vec2 Across;
    glm::vec2 Down;
};

class FieldPainting : public testing::Test {
protected:
    // A standing picture as the field paints it, at half the screen's size, as in the first window.
    QImage Paint(std::optional<glm::mat3x2> placement, EDrawLayer layer = EDrawLayer::Standing) {
        DrawList list;
        list.Backdrop = {0x808080};
        if (placement) list.Sprites.push_back({arrow, *placement, {}, layer, 1});
        QImage image(QSize(540, 960), QImage::Format_RGB32);
        QPainter on(&image);
        on.scale(0.5, 0.5);
        painter.Paint(on, list, ScreenSize);
        return image;
    }

    // A turn too small to see sends a picture by the way that scales and turns it as it is painted.
    static glm::mat3x2 BarelyTurned(const glm::mat3x2& placement) {
        const float angle = glm::radians(0.01f);
        const glm::mat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
        return {turn * placement[0], turn * placement[1], placement[2]};
    }

    // The mean difference of the channels, over the pixels where either image has more than the backdrop and its haze.
    double MeanDifference(const QImage& a, const QImage& b) {
        double sum = 0;
        int painted = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                if (p == q && p == empty.pixel(x, y)) continue;
                ++painted;
                sum += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))) /
                       3.0;
            }
        }
        return painted == 0 ? 255 : sum / painted;
    }

    Engine engine;
    SpriteId arrow = SpriteCatalog::Current().Find("fx/arrow");
    DrawListPainter painter;
    QImage empty = Paint(std::nullopt);
};

TEST_F(FieldPainting, ACopiedPictureLooksAsOneThatIsScaledAndTurnedAsItIsPainted) {
    const Placement placements[] = {
        {"plain", {180, 0}, {0, 180}},
        {"mirrored", {-180, 0}, {0, 180}},
        {"squashed and small", {47.3f, 0}, {0, 31.9f}},
        {"turned on the ground", {150, 90}, {-90, 150}},
    };
    for (const auto& [name, across, down] : placements) {
        SCOPED_TRACE(name);
        const glm::mat3x2 placement(across, down, glm::vec2(400.3f, 700.6f));
        const EDrawLayer layer = across.y != 0 ? EDrawLayer::Ground : EDrawLayer::Standing;
        const QImage copied = Paint(placement, layer);
        // A little further on, from the same copy.
        const glm::mat3x2 further(across, down, placement[2] + glm::vec2(13, 5));
        const QImage moved = Paint(further, layer);
        EXPECT_LT(MeanDifference(copied, Paint(BarelyTurned(placement))), 14);
        EXPECT_LT(MeanDifference(moved, Paint(BarelyTurned(further))), 14);
        EXPECT_GT(MeanDifference(copied, moved), 25);
    }
}

TEST_F(FieldPainting, AnUnturnedPictureThatGrowsByLessThanAPixelKeepsItsCopyAndThenGetsANewOne) {
    const auto placed = [](float side) { return glm::mat3x2({side, 0}, {0, side}, {300, 500}); };
    const QImage first = Paint(placed(200));
    EXPECT_EQ(Paint(placed(200.8f)), first);
    const QImage grown = Paint(placed(210));
    EXPECT_NE(grown, first);
    EXPECT_LT(MeanDifference(grown, Paint(BarelyTurned(placed(210)))), 14);
}

}  // namespace
}  // namespace lf
