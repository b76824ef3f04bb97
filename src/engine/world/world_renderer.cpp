/*
 * While a WorldRenderer is enabled, PaintField serves as the canvas's field painter. It builds a
 * projection from the current camera, lets the enabled visuals fill a draw list, and gives the
 * finished list to the painter.
 */
#include "engine/world/world_renderer.h"

#include "engine/camera/camera_brain.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/world/qt/draw_list_painter.h"
#include "engine/world/world_canvas.h"
#include "engine/world/world_visual.h"

namespace lf {
namespace {

constexpr Vec2 ScreenSize{1080, 1920};

// Kept for the run, so that the rasters outlast a change of scene.
struct FieldPainting {
    DrawList List;
    DrawListPainter Painter;
};

void PaintField(QPainter& painter) {
    const CameraBrain* camera = CameraBrain::TryGetInstance();
    if (!camera) return;

    auto& painting = PerRun<FieldPainting>();
    const Projection projection(camera->View(), ScreenSize);
    // The list outlives the call, so the entries of the last painting must go before the visuals
    // add new ones.
    painting.List.Clear();
    WorldCanvas canvas(projection, painting.List);
    for (WorldVisual* visual : WorldVisual::AllEnabled()) {
        Log::Guard(visual->Object().Name(), [&] { visual->Draw(canvas); });
    }
    painting.Painter.Paint(painter, painting.List, ScreenSize);
}

}  // namespace

void WorldRenderer::OnEnable() { WhileEnabled().Add(Canvas::Current().SetFieldPainter(PaintField)); }

}  // namespace lf
