/*
 * Backs a developer panel that is loaded into the canvas of stage and dungeon scenes. On waking it
 * binds buttons by name to commands, which read their input fields at the moment of the click and
 * then call a system or trigger an event. Fields are read in two ways: ParseArgument throws on bad
 * text and leaves it to the guard around the command, while NumberIn returns empty so that the
 * command can choose a default or a message. Spawned monsters are remembered by id until their
 * death is announced.
 */
#include "game/console/console_tools.h"

#include <filesystem>
#include <map>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "app/localization/localization_manager.h"
#include "app/presenters/canvas_creator.h"
#include "battle/spawning/spawner_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/damage_meter_events.h"
#include "contracts/scene_names.h"
#include "contracts/stage_types.h"
#include "data/tables/database_manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/assets.h"
#include "engine/platform/device.h"
#include "game/console/character_avatar.h"
#include "game/console/console_choice.h"
#include "game/console/console_log.h"
#include "growth/cosmetics/character_adorn_system.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/stat_system.h"
#include "online/client_manager.h"

namespace lf {
namespace {

constexpr float MotionSeconds = 0.25f;
constexpr float MotionDistance = 100;
// Half the side of the square in which monsters appear: both ground axes run from -20 to 20.
constexpr float SpawnRange = 20;
constexpr float SpawnHeight = 3;
// Added to a skill's key to get the item key of its book: skill 12 gives 90012.
constexpr int SkillBookBase = 90000;
constexpr char Source[] = "cheat";
constexpr char BadCount[] = "결과: 잘못된 아이템 개수입니다.";

void Grant(int key, int count) { TriggerEvent(InventorySystem::OnRequestAddItem{key, count, Source}); }

const BigWrapper& Held(int key) { return InventorySystem::Instance().GetItem(key).Quantity().Value(); }
// The inventory item is changed by a difference, so this adds what is lacking: from 100 to 250
// adds 150, and from 100 to 40 adds -60.
void SetHeld(int key, const BigWrapper& quantity) {
    InventorySystem::Instance().GetItem(key).Add(quantity - Held(key));
}

std::vector<std::string> WingNames() {
    auto names = Assets::List("templates/wings");
    // The stem drops folders and the extension, leaving the bare name that the change event
    // carries.
    for (std::string& name : names) name = std::filesystem::path(name).stem().string();
    return names;
}

std::vector<std::string> AvatarNames() {
    std::vector<std::string> names;
    // Enumerators are visited in the order of their declaration, so the choice starts with Fumiko.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<ECharacterAvatar>>(
        [&names](auto avatar) { names.emplace_back(avatar.name); });
    return names;
}

// "{model}_{key}" of the first row of each model, sorted.
std::vector<std::string> MonsterKinds() {
    std::map<std::string, int> firstKeys;
    // try_emplace leaves an existing entry alone, so later rows of the same model are skipped.
    for (const auto& [key, row] : Table<MonsterDataTable>().Fields) firstKeys.try_emplace(row.ResourceId, key);
    std::vector<std::string> kinds;
    kinds.reserve(firstKeys.size());
    for (const auto& [model, key] : firstKeys) kinds.push_back(fmt::format("{}_{}", model, key));
    // The map's order is not enough, because the underscore takes part in the comparison: model a
    // comes before a1, but a1_3 sorts before a_5.
    std::ranges::sort(kinds);
    return kinds;
}

}  // namespace

void InstallConsole(ComponentRegistry& registry) {
    // Registered before any scene can load the layout that uses these components.
    registry.Add<ConsoleTools, ConsoleLog, ConsoleChoice>();
    // A type of its own gives this subscription its own PerRun scope, apart from any scene's
    // objects.
    struct Installation : Scope {};
    PerRun<Installation>().Observe(Scenes::OnLoaded(), [](const std::string& scene) {
        if (scene != scene_names::Stage && !scene_names::IsDungeon(scene)) return;
        Layouts::Load("console/ConsoleTools", &CanvasCreator::Instance().Object());
    });
}

// Turns the exception of ParseArgument into an empty optional. An empty field, trailing letters
// and a number too large for the type all come back empty.
template <class Number>
std::optional<Number> ConsoleTools::NumberIn(std::string_view field) const {
    try {
        return ParseArgument<Number>(TextOf(field));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string ConsoleTools::TextOf(std::string_view field) const { return Find<TextField>(field).Text(); }

void ConsoleTools::Awake() {
    Bind("Button_Console", [this] { ShowOrHide(); });
    BindCurrencies();
    BindProgress();
    BindItems();
    BindCosmetics();
    BindMonsters();
    BindDiagnostics();
}

void ConsoleTools::OnEnable() {
    // Deaths of all monsters arrive here; erasing an id that is not in the set does nothing.
    WhileEnabled().Listen<SpawnerSystem::OnMonsterDead>(
        [this](const SpawnerSystem::OnMonsterDead& death) { _monsterStack.erase(death.ID); });
}

void ConsoleTools::ShowOrHide() {
    // Drives fade and slide from one value: at 0 the panel is transparent and 100 below its place,
    // at 0.25 it is 75 below, at 1 it is opaque and in place.
    const auto place = [this](float shown) {
        _root.SetAlpha(shown);
        RectOf(_root).SetAnchoredPosition({0, (shown - 1) * MotionDistance});
    };
    if (_root.Object().IsActive()) {
        // The object is hidden only when the motion ends, or the fade would not be seen. Opening
        // does the reverse and shows it first.
        _motion.Play({.From = 1, .To = 0, .Duration = MotionSeconds, .Ease = EEase::InQuad, .Clock = EClock::Real},
                     place, [this] { _root.Object().Hide(); });
    } else {
        _root.Object().Show();
        _motion.Play({.Duration = MotionSeconds, .Ease = EEase::OutQuad, .Clock = EClock::Real}, place);
    }
}

// The command is moved into the click handler, which Life holds. An exception thrown for a bad
// field leaves the command inside Log::Guard.
void ConsoleTools::Bind(std::string_view button, std::function<void()> command) {
    Life().Observe(Find<Button>(button).Clicked, [command = std::move(command)] { Log::Guard("Console", command); });
}

void ConsoleTools::BindCurrencies() {
    for (const auto& [name, key] :
         {std::pair<std::string, int>{"Gold", item_keys::Gold}, {"Diamond", item_keys::Diamond}}) {
        // The handlers outlive the loop, so name and key are captured by copy. The amount is
        // signed: -50 takes 50 away.
        Bind(name + "/Run", [=, this] { SetHeld(key, Held(key) + ParseArgument<int>(TextOf(name + "/Input"))); });
        // The cast cuts the factor toward zero: 2.9 doubles the amount, and anything below 1
        // empties it.
        Bind(name + "/Multiply",
             [=, this] { SetHeld(key, Held(key) * static_cast<int>(Find<Slider>(name + "/Factor").Value())); });
    }
    // Being constexpr, it can be used in the lambdas without a capture.
    constexpr int Stones = item_keys::EnchantStone;
    // The amount is unsigned here, so a text with a minus sign is rejected.
    Bind("Stones/Run",
         [this] { SetHeld(Stones, Held(Stones) + ParseArgument<std::uint64_t>(TextOf("Stones/Input"))); });
    // The factor is not cut to a whole number as the currencies' is, but the stones still come whole.
    Bind("Stones/Multiply",
         [this] { SetHeld(Stones, (Held(Stones) * Find<Slider>("Stones/Factor").Value()).Round()); });
}

void ConsoleTools::BindProgress() {
    Bind("Level/Run", [this] { StatSystem::Instance().LevelUp(ParseArgument<std::uint64_t>(TextOf("Level/Input"))); });
    Bind("Stage/Run", [this] {
        auto* stages = StageSystem::TryGetInstance();
        // An unreadable field counts as 0, as does a chapter beyond 16 bits such as 40000. The sum
        // is made in 64 bits because the stage may be any int.
        const std::int64_t key = MakeStageKey(NumberIn<std::int16_t>("Stage/Chapter").value_or(0), 0) +
                                 std::int64_t{NumberIn<int>("Stage/Input").value_or(0)};
        if (stages) stages->StopAndStartAt(static_cast<int>(key));
    });
}

void ConsoleTools::BindItems() {
    Bind("Item/Run", [this] { GrantItem(); });
    Bind("AllItems/Run", [this] { GrantAllItems(); });

    std::vector<std::string> books;
    // The options are the item keys as text, which the Run button parses back into a number.
    for (const auto& [key, row] : Table<SkillDataTable>().Fields) books.push_back(std::to_string(SkillBookBase + key));
    auto& book = Find<ConsoleChoice>("Books/Choice");
    book.SetOptions(std::move(books));
    Bind("Books/Run",
         [this, &book] { Grant(ParseArgument<int>(book.Text()), ParseArgument<int>(TextOf("Books/Input"))); });
}

void ConsoleTools::GrantItem() {
    auto& result = Find<Label>("Result");
    const auto key = NumberIn<int>("Item/Key");
    // An unreadable key and a key with no row both end in a null row and share one message.
    const auto* row = key ? FindRow<ItemDataTable>(*key) : nullptr;
    if (!row) return result.SetText("결과: 잘못된 아이템 아이디입니다.");
    // Unreadable text becomes 0, so the test below rejects it together with zero and negative
    // counts.
    const int count = NumberIn<int>("Item/Input").value_or(0);
    if (count <= 0) return result.SetText(BadCount);

    Grant(*key, count);
    result.SetText(fmt::format("결과: 아이템({})을 추가했습니다.", LocalizationManager::Localize(row->Name)));
}

void ConsoleTools::GrantAllItems() {
    auto& result = Find<Label>("Result");
    const int count = NumberIn<int>("AllItems/Input").value_or(0);
    if (count <= 0) return result.SetText(BadCount);

    ItemCounts items;
    for (const auto& [key, row] : Table<ItemDataTable>().Fields) items.emplace_back(key, count);
    // The whole list goes out in a single event instead of one for each item.
    TriggerEvent(InventorySystem::OnRequestAddItem{items, Source});
    result.SetText("결과: 아이템 전체를 을 추가했습니다.");
}

void ConsoleTools::BindCosmetics() {
    auto& wing = Find<ConsoleChoice>("Wing/Choice");
    wing.SetOptions(WingNames());
    // The text is read at the click, so the wing shown at that moment is the one requested.
    Bind("Wing/Run", [&wing] { TriggerEvent(CharacterAdornSystem::OnRequestChangeWing{wing.Text()}); });

    auto& avatar = Find<ConsoleChoice>("Avatar/Choice");
    avatar.SetOptions(AvatarNames());
    Bind("Avatar/Run", [&avatar] { TriggerEvent(CharacterAdornSystem::OnRequestChangeAvatar{avatar.Text()}); });
}

void ConsoleTools::BindMonsters() {
    Find<ConsoleChoice>("Monsters/Choice").SetOptions(MonsterKinds());
    // Spawning waits for assets, so the task is run by Life, which ties it to this widget.
    Bind("Monsters/Run", [this] { Life().Run(SpawnMonsters()); });
    Bind("RemoveMonsters", [this] {
        for (const int id : _monsterStack) SpawnerSystem::Instance().Despawn(id);
    });
}

Task<> ConsoleTools::SpawnMonsters() {
    const int count = NumberIn<int>("Monsters/Input").value_or(0);
    if (count <= 0) co_return;
    const std::string kind = Find<ConsoleChoice>("Monsters/Choice").Text();
    // The key follows the last underscore, since a model's name may contain others: orc_red_12
    // gives 12. It is read before the wait, so changing the choice meanwhile has no effect on this
    // batch.
    const int key = ParseArgument<int>(kind.substr(kind.rfind('_') + 1));

    auto& spawner = SpawnerSystem::Instance();
    // The model's assets must be loaded and pooled before the first Spawn.
    co_await spawner.LoadAssetAndPooling({Row<MonsterDataTable>(key).ResourceId});
    for (int i = 0; i < count; ++i) {
        const Vec3 position{Random::Range(-SpawnRange, SpawnRange), SpawnHeight,
                            Random::Range(-SpawnRange, SpawnRange)};
        // The id is kept so that RemoveMonsters can find the monster again.
        _monsterStack.insert(spawner.Spawn(position, key, false));
    }
}

void ConsoleTools::BindDiagnostics() {
    Life().Observe(Find<Toggle>("DamageMeter").ValueChanged,
                   [](bool isOn) { TriggerEvent(damage_meter_events::OnSetDamageMeterState{isOn}); });
    // Called at each click instead of once at binding, so a token that is set after the panel woke
    // is still found.
    const auto token = [] { return ClientManager::Instance().UgsService().DeviceToken; };
    Bind("ShowToken", [this, token] { Find<Label>("Result").SetText(token()); });
    Bind("CopyToken", [token] { Device::Get().CopyToClipboard(token()); });
}

}  // namespace lf
