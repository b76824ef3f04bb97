/*
 * Draws a flattened decal at ground height under a figure, whatever height the figure itself is
 * at. If SetSkin has given no figure, the first draw looks for one, and nothing is drawn until one
 * is found.
 */
#include "battle/monsters/shadow_mesh_helper.h"

#include "engine/scene/scene_object.h"
#include "engine/world/sprite_catalog.h"
#include "engine/world/world_canvas.h"

namespace lf {
namespace {

constexpr float DepthOverWidth = 0.62f;
constexpr float ShrinkPerUnitOfHeight = 0.1f;

}  // namespace

ShadowMeshHelper::ShadowMeshHelper(const Props& props)
    : _picture(SpriteCatalog::Current().Find("fx/shadow")), _width(props.value("width", 0.7f)) {}

void ShadowMeshHelper::Draw(WorldCanvas& canvas) {
    if (!_skin) _skin = Object().GetComponentInChildren<Figure>(false);
    if (!_skin) return;
    const Vec3 position = _skin->Object().Position();
    // For size 2, width 0.7 and height 1 this is 1.4 / 1.1, about 1.27. Heights below 0 count as
    // 0, so the divisor stays at 1 or more.
    const float width = _skin->Size() * _width / (1 + std::max(position.y, 0.0f) * ShrinkPerUnitOfHeight);
    canvas.Draw(Decal{.Id = _picture,
                      .Position = {position.x, 0, position.z},
                      .Size = {width, width * DepthOverWidth},
                      .Style = {.Opacity = _skin->Solidity()},
                      .Layer = EDrawLayer::Shadow,
                      .IsBlur = true});
}

}  // namespace lf
