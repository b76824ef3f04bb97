/*
 * Tests what accompanies the hero: the pet deck and the worn cosmetics. Equipping pets edits a
 * draft, and only confirming it changes the stats, the save and the pets in the scene. Cosmetics
 * load asynchronously, so these tests step the engine to let a load end, or cancel it halfway.
 * Whether a template was really let go is seen by loading its address again after its file has
 * been replaced.
 */
#include "engine/core/event_bus.h"
#include "engine/platform/assets.h"
#include "engine/scene/component_registry.h"
#include "growth/cosmetics/character_adorn_system.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

constexpr int Pet = item_keys::PetBase + 1;

class TamePet : public Component, public IPetCompanion {
public:
    // Keeps the position the pet has when it is initialized, so that later movement cannot blur
    // the check.
    void Init() override { PlacedAt = Object().Position(); }
    Vec3 PlacedAt{0};
};

using PetsTest = GrowthFixture;

TEST_F(PetsTest, OnlyTheConfirmedDeckCountsAndIsSaved) {
    StartScene();
    auto& pets = PetSystem::Instance();
    const BigWrapper bare = Bonus(EStats::ATKAddPet);
    EXPECT_EQ(pets.WorstEquippedPetKey(), -1);
    // The second 0 is ignored as a duplicate, and 5 finds the deck full at five. After pet 0
    // leaves, the order is 4, 1, 2, 3.
    for (int offset : {4, 0, 0, 1, 2, 3, 5}) pets.EquipPet(Pet + offset);
    pets.UnequipPet(Pet);
    EXPECT_EQ(pets.WorstEquippedPetKey(), Pet + 1);
    // Without a confirm the bonus must not move.
    EXPECT_EQ(Bonus(EStats::ATKAddPet), bare);

    pets.ConfirmPetDeck();
    const BigWrapper withPets = Bonus(EStats::ATKAddPet);
    EXPECT_GT(withPets, bare);
    // This removal is never confirmed, so the restart brings the pet back along with the whole
    // bonus.
    pets.UnequipPet(Pet + 1);
    RestartGame();
    EXPECT_THAT(PetSystem::Instance().PetDeck().Items(), testing::ElementsAre(Pet + 4, Pet + 1, Pet + 2, Pet + 3));
    EXPECT_EQ(Bonus(EStats::ATKAddPet), withPets);
}

TEST_F(PetsTest, AConfirmDuringASpawnLeavesOnlyTheNewDeck) {
    // The component is registered so that the template below can name it.
    ComponentRegistry::Get().Add<TamePet>();
    Assets::Substitute("templates/pets/tame.json", R"({"components": {"TamePet": {}}})");
    for (int key : {Pet, Pet + 1, Pet + 2})
        EditRow<ItemDataTable>(key, [](auto& row) { row.ResourceId = "pets/tame"; });
    StartScene();
    SceneObject& hero = SceneObject::Create("Hero");
    hero.Tag = "Player";
    hero.LocalPosition = {3, 0, 4};

    auto& pets = PetSystem::Instance();
    for (int key : {Pet, Pet + 1, Pet + 2}) pets.EquipPet(key);
    pets.ConfirmPetDeck();
    // Stops as soon as the first pet exists, so the next confirm arrives while the first deck is
    // still being spawned. Waiting longer would miss the case under test.
    ASSERT_TRUE(engine->StepUntil([] { return Scenes::FindFirst<TamePet>() != nullptr; }));
    pets.UnequipPet(Pet);
    pets.ConfirmPetDeck();
    engine->StepFor(1);

    const auto spawned = Scenes::FindAll<TamePet>();
    // Two pets are left in the new deck; a third would be a leftover of the first confirm.
    ASSERT_EQ(spawned.size(), 2u);
    // The pet starts at the hero's position with 2 added to the second coordinate.
    EXPECT_EQ(spawned[0]->PlacedAt, Vec3(3, 2, 4));
}

class CosmeticsTest : public SaveFixture {
protected:
    // A wing that nobody holds any more is read anew: the next load of its address sees the file as it is now.
    void ExpectWingALetGo(const char* why) {
        // The tests first give this file as an empty object, so a template still held would show
        // no child. Finding the Feather proves a new read.
        Assets::Substitute("templates/wings/a.json", R"({"children": {"Feather": {}}})");
        Task<AddressableInstance<ObjectTemplate>> reread = AddressableInstance<ObjectTemplate>::Create("wings/a");
        engine->StepFor(0.1);
        EXPECT_EQ(reread.Result()->Children.size(), 1u) << why;
    }
};

TEST_F(CosmeticsTest, TheLatestCosmeticIsHeldForTheNextHero) {
    for (const char* path : {"templates/wings/a.json", "templates/wings/b.json"}) Assets::Substitute(path, "{}");
    auto& adorns = CreateSystem<CharacterAdornSystem>();
    SceneObject& hero = SceneObject::Create("Hero");
    EXPECT_EQ(adorns.ReattachAdorns(EAdornType::Wing, hero), nullptr);
    Await(adorns.SwapAdornAsync(EAdornType::Wing, hero, "wings/a"));
    Await(adorns.SwapAdornAsync(EAdornType::Wing, hero, "wings/b"));

    SceneObject& next = SceneObject::Create("NextHero");
    // The wing last swapped in goes onto the new hero at once, without waiting for a load.
    const SceneObject* wing = adorns.ReattachAdorns(EAdornType::Wing, next);
    EXPECT_EQ(wing->Name(), "b");
    EXPECT_EQ(Await(adorns.SwapAdornAsync(EAdornType::Wing, next, "wings/b")), wing) << "no second copy";
    EXPECT_EQ(adorns.GetName(EAdornType::Avatar), std::nullopt);

    ExpectWingALetGo("the wing swapped away was let go");
}

TEST_F(CosmeticsTest, ASwapCutShortByTheHerosSceneLetsGoOfTheWingItWasLoading) {
    Assets::Substitute("templates/wings/a.json", "{}");
    auto& adorns = CreateSystem<CharacterAdornSystem>();
    SceneObject& hero = SceneObject::Create("Hero");
    Task<SceneObject*> swap = adorns.SwapAdornAsync(EAdornType::Wing, hero, "wings/a");
    // The task was not awaited, so the cancel comes while the wing is still loading. The steps
    // after it give the load time to end with no one to take it.
    swap.Cancel();
    engine->StepFor(0.1);
    EXPECT_EQ(adorns.GetName(EAdornType::Wing), std::nullopt);

    ExpectWingALetGo("the wing that nobody came for was let go");
}

TEST_F(CosmeticsTest, OnlyTheNamesAreKeptOverTheLoadingScreenAndTheNextSceneLoadsThemAgain) {
    Assets::Substitute("templates/wings/a.json", "{}");
    auto& adorns = CreateSystem<CharacterAdornSystem>();
    int reloads = 0;
    // Counts finished reloads; a pass through the loading screen with nothing worn must not raise
    // the event.
    const auto counting = EventBus::Listen<CharacterAdornSystem::OnAdornsReloaded>([&](const auto&) { ++reloads; });
    const auto passThroughLoadingScreen = [&] {
        // The change to the loading screen drops the loaded wing and the change to the next scene
        // starts loading it again. The name stays empty in between, so callers must wait for the
        // reload event.
        Scenes::OnActiveChanged().Emit("LoadingScreen");
        EXPECT_EQ(adorns.GetName(EAdornType::Wing), std::nullopt);
        Scenes::OnActiveChanged().Emit("Stage");
        EXPECT_EQ(adorns.GetName(EAdornType::Wing), std::nullopt) << "until the load ends";
        engine->StepFor(0.1);
    };

    passThroughLoadingScreen();
    EXPECT_EQ(reloads, 0) << "nothing was set, so nothing is loaded";

    SceneObject& hero = SceneObject::Create("Hero");
    Await(adorns.SwapAdornAsync(EAdornType::Wing, hero, "wings/a"));
    passThroughLoadingScreen();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(adorns.GetName(EAdornType::Wing), "wings/a");
    EXPECT_EQ(adorns.GetName(EAdornType::Avatar), std::nullopt);
    EXPECT_NE(adorns.ReattachAdorns(EAdornType::Wing, SceneObject::Create("NextHero")), nullptr);
}

}  // namespace
}  // namespace lf
