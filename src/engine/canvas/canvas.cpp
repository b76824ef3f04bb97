/*
 * Passes the canvas's calls on to the one Stage it owns, which does the layout, drawing and font
 * work in Qt. The constructor sets a language at once, so a font family is chosen before anything
 * is drawn.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/qt/qt_runtime.h"
#include "engine/canvas/qt/stage.h"
#include "engine/core/per_run.h"

namespace lf {
namespace {

QString FontFamilyOf(std::string_view language) {
    if (language == "ja") return "Noto Sans CJK JP";
    if (language == "zh-Hans") return "Noto Sans CJK SC";
    if (language == "zh-Hant") return "Noto Sans CJK TC";
    // Korean forms serve "ko" and whatever is not listed above, "en" included.
    return "Noto Sans CJK KR";
}

}  // namespace

Canvas& Canvas::Current() { return PerRun<Canvas>(); }

Canvas::Canvas() {
    // Must come before the stage, whose window needs a running Qt application.
    QtRuntime::Start();
    _stage = std::make_unique<Stage>();
    SetLanguage("en");
}

// Defaulted here because unique_ptr can delete a Stage only where its full type is known.
Canvas::~Canvas() = default;

void Canvas::SetLanguage(std::string_view code) { _stage->SetFontFamily(FontFamilyOf(code)); }

Subscription Canvas::SetFieldPainter(std::function<void(QPainter&)> painter) {
    return _stage->PaintingField.Subscribe([paint = std::move(painter)](QPainter* with) { paint(*with); });
}

float Canvas::PixelsPerUnit() const { return static_cast<float>(_stage->PixelsPerUnit()); }

void Canvas::LayOut() { _stage->LayOut(_stage->Root()); }

void Canvas::Draw() { _stage->Draw(); }

void Canvas::CollectGarbage() { _stage->CollectGarbage(); }

void Canvas::SaveScreenshot(const std::filesystem::path& file) {
    if (!_stage->Grab().save(QString::fromStdString(file.string()), "PNG")) {
        throw std::runtime_error(fmt::format("Cannot write the screenshot {}", file.string()));
    }
}

}  // namespace lf
