/*
 * Checks game content by walking folders and tables instead of naming each item, so new content is
 * covered once it is listed there. One test creates the templates, looks up effects by name and
 * compares the sprite catalog with the art files. The other ties a skill's effect template to the
 * step in its table row.
 */
#include "battle/actors/arena_fixture.h"
#include "data/tables/skill_tables.h"
#include "engine/platform/assets.h"
#include "engine/world/figure.h"
#include "engine/world/figure_rig.h"
#include "engine/world/particle_effect.h"

namespace lf {
namespace {

using FieldContent = ArenaFixture;

// Cuts by length without comparing the text: "templates/monsters/slime.json" becomes
// "monsters/slime".
std::string Between(std::string path, std::string_view folder, std::string_view ending) {
    return path.substr(folder.size(), path.size() - folder.size() - ending.size());
}

// Pictures are read only when they are first drawn, which a fight may not come to for hours.
TEST_F(FieldContent, EveryTemplateAndEffectLoadsAndNamesOnlyPicturesThatExist) {
    for (const char* folder : {"monsters", "pets", "avatars", "wings", "attacks", "terrains", "boundaries"}) {
        const auto files = Assets::List(fmt::format("templates/{}", folder));
        // With no files the loop below would pass without having checked anything.
        ASSERT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            const SceneObject& object = Templates::Get(Between(file, "templates/", ".json")).InstantiateInactive();
            // The result is dropped because the lookup itself is the check.
            for (const Figure* figure : object.GetComponentsInChildren<Figure>()) FigureRig::Named(figure->Picture());
            for (AIBrain* brain : object.GetComponentsInChildren<AIBrain>()) brain->ResetBrain();
        }
    }
    for (const std::string& file : Assets::List("effects")) {
        const auto group = Props::parse(Assets::Read(file));
        for (const auto& effect : group.items())
            ParticleEffect::Named(Between(file, "effects/", ".json") + "/" + effect.key());
    }

    const auto palettes = Props::parse(Assets::Read("art/palettes.json"));
    for (const auto& [picture, part] : SpriteCatalog::Current().Entries()) {
        // A name such as "a@b" needs art/a.svg and a palette b. Without '@' the whole name is used
        // and the palette test is skipped, since adding 1 to npos would wrap to 0.
        const size_t at = picture.find('@');
        EXPECT_TRUE(Assets::Exists("art/" + picture.substr(0, at) + ".svg")) << picture;
        EXPECT_TRUE(at == std::string::npos || palettes.contains(picture.substr(at + 1))) << picture;
    }
}

TEST_F(FieldContent, OnlyTheThirdStepOfTheFireTornadoRainsMeteors) {
    int tornadoes = 0;
    for (const auto& [key, row] : Table<SkillGradePrefabDataTable>().Fields) {
        if (!row.SkillGradePrefab.starts_with("skills/fire_tornado")) continue;
        ++tornadoes;
        const SceneObject& effect = Templates::Get(row.SkillGradePrefab).InstantiateInactive();
        // Works in both directions: step 3 must have children here and any other step must have
        // none.
        EXPECT_EQ(effect.Require("Meteos").Children().empty(), row.SkillStep != 3) << key;
    }
    // Guards against a prefix that matches no row.
    EXPECT_EQ(tornadoes, 3);
}

}  // namespace
}  // namespace lf
