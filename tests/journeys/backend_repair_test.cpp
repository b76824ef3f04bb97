#include <filesystem>
#include <fstream>

#include "backend/api/request_handler.h"
#include "backend/storage/database.h"
#include "engine/platform/files.h"
#include "growth/inventory/inventory_system.h"
#include "journeys/intercept.h"
#include "journeys/journey.h"
#include "playtest/title_steps.h"

namespace lf::playtest {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int GrantedItem = 100003;
constexpr char Database[] = "backend.sqlite";
constexpr char Notice[] = "WindowOkNoView";

int Held() { return InventorySystem::Instance().GetItem(GrantedItem).Quantity().Value().ToI32(); }

// Every write of the game's files fails as on a device with no room left.
void FillTheDisk() {
    Files::SetFaultInjector([](EFileStep step, std::string_view) { return step == EFileStep::Write; }, ENOSPC);
}

void ExpectNothingSetAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_FALSE(entry.path().string().contains(".damaged")) << entry.path();
    }
}

enum class EDamage { Header, Half, Empty, Missing };

void Damage(const fs::path& file, EDamage damage) {
    switch (damage) {
        case EDamage::Header: {
            std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
            for (int byte = 0; byte < 100; ++byte) stream.put(static_cast<char>(byte * 37 + 11));
            break;
        }
        case EDamage::Half:
            fs::resize_file(file, fs::file_size(file) / 2);
            break;
        case EDamage::Empty:
            fs::resize_file(file, 0);
            break;
        case EDamage::Missing:
            fs::remove(file);
            break;
    }
}

struct Case {
    const char* Name;
    EDamage Damage;
    bool IsGuest;
};

class DamagedBackend : public testing::TestWithParam<Case> {
protected:
    // Plays a little, quits, damages the built-in backend's database, and starts again until the title is ready.
    void PlayThenDamage() {
        const TemporaryFolder& folder = _folder;
        DriverOptions options;
        options.Game.Engine.DataFolder = folder.Path();
        {
            Driver first(options);
            SignInFirst(first);
            RunScript(first, "grant 100003 7\nwait 5");
            _held = Held();
            options.Game.Engine.SimulatedStart = DateTime::Now().AddSeconds(60);
            ++options.Game.Engine.Seed;
            EXPECT_THAT(first.Errors(), testing::IsEmpty());
        }
        // The quit has closed the database, with all of its journal written back.
        ASSERT_TRUE(fs::exists(folder.Path() / Database));
        Damage(folder.Path() / Database, GetParam().Damage);
        _game.emplace(options);
    }

    void SignInFirst(Driver& driver) {
        if (GetParam().IsGuest) {
            SignInAsGuest(driver);
            EnterGame(driver);
        } else {
            StartGame(driver, "mira");
        }
    }

    // The notice comes first, and the player then signs in as before.
    std::string StartAgain() {
        _game->WaitFor(Notice);
        std::string notice = _game->TextOf(Notice);
        _game->Tap("WindowOkNoView/Button_Ok");
        _game->WaitUntilGone(Notice, Driver::Patience);
        if (GetParam().IsGuest) SignInAsGuest(*_game);
        StartGame(*_game, "mira");
        return notice;
    }

    TemporaryFolder _folder;
    std::optional<Driver> _game;
    int _held = 0;
};

TEST_P(DamagedBackend, StartsWithTheProgressOnThisDeviceAndKeepsTheDamagedFile) {
    PlayThenDamage();
    const std::string notice = StartAgain();
    EXPECT_EQ(Held(), _held);
    if (GetParam().Damage == EDamage::Missing) {
        EXPECT_THAT(notice, HasSubstr("was missing"));
        EXPECT_FALSE(fs::exists(_folder.Path() / "backend.sqlite.damaged"));
    } else {
        EXPECT_THAT(notice, HasSubstr("set aside as backend.sqlite.damaged"));
        EXPECT_TRUE(fs::exists(_folder.Path() / "backend.sqlite.damaged"));
    }
    EXPECT_THAT(notice, testing::Not(HasSubstr("connection")));
    _game->Wait(5);
    EXPECT_THAT(_game->Errors(), testing::IsEmpty());

    // The progress has reached the new database: another start needs no repair and still has it.
    _game->Restart();
    if (GetParam().IsGuest) SignInAsGuest(*_game);
    StartGame(*_game, "mira");
    EXPECT_EQ(Held(), _held);
    EXPECT_FALSE(_game->IsVisible(Notice));

    // An account's progress is its cloud save again, and no longer only in the backup. A guest's stays on the device.
    _game.reset();
    backend::Database database((_folder.Path() / Database).string());
    const std::int64_t items = database.First("SELECT COUNT(*) FROM cloud_items WHERE name = ?", {"Level"})->Integer(0);
    EXPECT_EQ(items, GetParam().IsGuest ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(, DamagedBackend,
                         testing::Values(Case{"Header", EDamage::Header, false}, Case{"Half", EDamage::Half, false},
                                         Case{"Empty", EDamage::Empty, false}, Case{"Missing", EDamage::Missing, false},
                                         Case{"GuestHeader", EDamage::Header, true},
                                         Case{"GuestMissing", EDamage::Missing, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// What a full disk does to the saves, through the file seam: the guest's file is the only copy of the progress.
TEST(FullStorage, SaysSoOnceLetsPlayGoOnAndLosesNothingOnceThereIsRoom) {
    Driver game;
    SignInAsGuest(game);
    EnterGame(game);
    RunScript(game, "grant 100003 3\nwait 3");
    FillTheDisk();
    RunScript(game, "grant 100003 4\nwait 3");
    game.WaitFor(Notice);
    EXPECT_THAT(game.TextOf(Notice), HasSubstr("storage is full"));
    game.Tap("WindowOkNoView/Button_Ok");
    game.WaitUntilGone(Notice, Driver::Patience);

    // Play goes on, and the saves that fail again say nothing more.
    RunScript(game, "grant 100003 5\nwait 5");
    EXPECT_FALSE(game.IsVisible(Notice));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());

    Files::SetFaultInjector({});
    RunScript(game, "grant 100003 1\nwait 3");
    game.Restart();
    SignInAsGuest(game);
    EnterGame(game);
    EXPECT_EQ(Held(), 13);
    ExpectNothingSetAside(game.Options().Game.Engine.DataFolder);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// A start on a device with no room for the save store's files, through the file seam: the built-in backend still has
// the room it had, so the start goes through, and the player is told why nothing is saved on the device, once.
TEST(FullStorage, AStartWithNoRoomSaysSoOnceAndLosesNothingOnceThereIsRoom) {
    const TemporaryFolder folder;
    DriverOptions options;
    options.Game.Engine.DataFolder = folder.Path();
    std::optional<Driver> game;
    const auto startAgain = [&](bool isFull) -> Driver& {
        game.reset();
        ++options.Game.Engine.Seed;
        options.OnLaunch = [isFull] {
            if (isFull) FillTheDisk();
        };
        StartGame(game.emplace(options), "mira");
        return *game;
    };
    {
        Driver first(options);
        StartGame(first, "mira");
        RunScript(first, "grant 100003 3\nwait 3");
        EXPECT_THAT(first.Errors(), testing::IsEmpty());
    }
    {
        Driver& full = startAgain(true);
        RunScript(full, "grant 100003 4\nwait 3");
        full.WaitFor(Notice);
        EXPECT_THAT(full.TextOf(Notice), HasSubstr("storage is full"));
        EXPECT_THAT(full.TextOf(Notice), testing::Not(HasSubstr("connection")));
        full.Tap("WindowOkNoView/Button_Ok");
        full.WaitUntilGone(Notice, Driver::Patience);
        RunScript(full, "grant 100003 5\nwait 5");
        EXPECT_FALSE(full.IsVisible(Notice));
        EXPECT_EQ(Held(), 12);
        EXPECT_THAT(full.Errors(), testing::IsEmpty());
    }
    Driver& roomy = startAgain(false);
    EXPECT_EQ(Held(), 12);
    EXPECT_FALSE(roomy.IsVisible(Notice));
    ExpectNothingSetAside(folder.Path());
    EXPECT_THAT(roomy.Errors(), testing::IsEmpty());
}

// A first start on a device with no room: the sign-in cannot be remembered, but it holds for this run. The player is
// told why, once, and plays; nothing else is refused.
TEST(FullStorage, ANewPlayerOnAFullDeviceIsToldOnceAndPlays) {
    for (const bool isGuest : {false, true}) {
        DriverOptions options;
        options.OnLaunch = FillTheDisk;
        Driver game(options);
        isGuest ? SignInAsGuest(game) : SignIn(game, "mira");
        game.WaitFor(Notice);
        EXPECT_THAT(game.TextOf(Notice), HasSubstr("storage is full")) << isGuest;
        game.Tap("WindowOkNoView/Button_Ok");
        game.WaitUntilGone(Notice, Driver::Patience);
        StartGame(game, "mira");
        RunScript(game, "grant 100003 2\nwait 5");
        EXPECT_EQ(Held(), 2);
        EXPECT_FALSE(game.IsVisible(Notice));
        EXPECT_THAT(game.Errors(), testing::IsEmpty()) << isGuest;
    }
}

// What the built-in backend answers when its database cannot grow.
const std::string StorageFullRefusal =
    nlohmann::json{{"error", {{"kind", "Unavailable"}, {"message", backend::RequestHandler::StorageFullMessage}}}}
        .dump();

// The built-in backend's database is on this device: when it has no room, the sheet says so and does not blame the
// server, and the player may sign in once there is room.
TEST(FullStorage, TheSignInSheetSaysTheStorageIsFullNotThatTheServerDidNotAnswer) {
    Driver game;
    const auto isFull = std::make_shared<bool>(true);
    Intercept([isFull](const std::string& request) -> std::optional<std::string> {
        if (*isFull && request.contains("identity.signIn")) return StorageFullRefusal;
        return std::nullopt;
    });
    RunScript(game, "until Button_SignIn\ntap Button_SignIn\nuntil SignInSheet\ntap Button_Submit\nuntil Text_Problem");
    EXPECT_THAT(game.TextOf("SignInSheet/Text_Problem"),
                testing::AllOf(HasSubstr("storage is full"), testing::Not(HasSubstr("server"))));

    *isFull = false;
    game.Tap("SignInSheet/Button_Submit");
    game.WaitUntilGone("SignInSheet", Driver::Patience);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// Cloud saves that the built-in backend cannot keep for want of room are storage, not an unavailable service: one
// warning a try and no error, the one storage notice of the run, and play goes on until a save gets through.
TEST(FullStorage, CloudSavesThatFindNoRoomAreWarnedOfAndKeepTrying) {
    const TemporaryFolder folder;
    DriverOptions options;
    options.Game.Engine.DataFolder = folder.Path();
    std::optional<Driver> game(options);
    StartGame(*game, "mira");
    const auto isFull = std::make_shared<bool>(true);
    const auto refused = std::make_shared<int>(0);
    Intercept([isFull, refused](const std::string& request) -> std::optional<std::string> {
        if (!*isFull || !request.contains(R"("op":"cloud.save")")) return std::nullopt;
        ++*refused;
        return StorageFullRefusal;
    });
    RunScript(*game, "grant 100003 4\nwait 3");
    game->WaitFor(Notice);
    EXPECT_THAT(game->TextOf(Notice), HasSubstr("storage is full"));
    game->Tap("WindowOkNoView/Button_Ok");
    game->WaitUntilGone(Notice, Driver::Patience);
    RunScript(*game, "grant 100003 5\nwait 30");
    EXPECT_FALSE(game->IsVisible(Notice));
    EXPECT_GE(*refused, 2);
    EXPECT_THAT(game->Errors(), testing::IsEmpty());

    *isFull = false;
    RunScript(*game, "grant 100003 1\nwait 30");
    EXPECT_THAT(game->Errors(), testing::IsEmpty());
    game.reset();
    std::optional<Driver> again(options);
    StartGame(*again, "mira");
    EXPECT_EQ(Held(), 10);
    EXPECT_THAT(again->Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace lf::playtest
