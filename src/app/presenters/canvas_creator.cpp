/*
 * Loads the listed layouts from Awake or on an outside call; each call goes through the whole list
 * again, as this class records nothing of earlier ones.
 */
#include "app/presenters/canvas_creator.h"

#include "engine/canvas/layouts.h"
#include "engine/core/log.h"

namespace lf {

CanvasCreator::CanvasCreator(const Props& props)
    : _layouts(props.at("layouts")), _createsOnAwake(props.value("onAwake", false)) {}

void CanvasCreator::Awake() {
    if (_createsOnAwake) CreateCanvas();
}

void CanvasCreator::CreateCanvas() {
    for (const std::string& layout : _layouts) Log::Guard(layout, [&] { Layouts::Load(layout, &Object()); });
}

}  // namespace lf
