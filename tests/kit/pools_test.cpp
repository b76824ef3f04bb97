/*
 * Checks that pools lend out, reuse and finally destroy copies of a small template, whose objects
 * hide themselves a second after they are shown.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/singleton.h"
#include "kit/kit_components.h"
#include "kit/pools/object_pooler.h"

namespace lf {
namespace {

class Pools : public testing::Test {
protected:
    Pools() {
        RegisterKitComponents(ComponentRegistry::Get());
        Assets::Substitute("templates/test/spark.json", R"({"components": {"PoolableObject": {"lifeTime": 1}}})");
    }

    Engine engine;
};

TEST_F(Pools, AFixedPoolRunsDryAndAnEarlierUsesLifeDoesNotEndTheNext) {
    auto& pooler = CreateSystem<SimpleObjectPooler>(Props{{"template", "test/spark"}, {"canExpand", false}});
    SceneObject* spark = pooler.ShowAt(Vec3(0));
    EXPECT_EQ(pooler.ShowAt(Vec3(0)), nullptr);

    engine.StepFor(0.8);
    spark->Hide();
    EXPECT_EQ(pooler.ShowAt(Vec3(0)), spark);
    // By now 1.6 seconds have passed since the first use but only 0.8 since the second. The life
    // counted from the first showing must not end this one, which lasts until 0.3 seconds later.
    engine.StepFor(0.8);
    EXPECT_TRUE(spark->IsActive());
    engine.StepFor(0.3);
    EXPECT_FALSE(spark->IsActive());
}

TEST_F(Pools, CopiesAreFoundByNameOrAddressAndEndWithTheirPooler) {
    auto& pooler = CreateSystem<MultipleObjectPooler>();
    pooler.AddPool(Templates::Get("test/spark"), 1);
    const Ref<SceneObject> first = pooler.GetPooledGameObjectOfType("spark");
    // The copy has to be shown before the next request, since one that is not in use could be
    // handed out again. The pool starts with one, so the second copy makes it grow.
    first->Show();
    const Ref<SceneObject> second = pooler.GetPooledGameObjectOfType("test/spark");
    EXPECT_TRUE(second && second != first);
    EXPECT_EQ(pooler.GetPooledGameObjectOfType("smoke"), nullptr);

    pooler.Object().Hide();
    EXPECT_TRUE(first->IsActiveInHierarchy());
    pooler.Object().Destroy();
    engine.Step();
    // The references turn empty once their objects are destroyed, which the step above completes.
    EXPECT_FALSE(first || second);
}

}  // namespace
}  // namespace lf
