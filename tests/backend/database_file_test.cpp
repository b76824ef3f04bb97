#include "backend/storage/database_file.h"

#include <QProcess>
#include <filesystem>
#include <fstream>

#include <sys/mount.h>
#include <unistd.h>

#include "backend/backend_fixture.h"

namespace lf::backend {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Scribble(const fs::path& file) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    for (int byte = 0; byte < 100; ++byte) stream.put(static_cast<char>(byte * 37 + 11));
}

// A database that holds a player, closed as the game leaves it.
fs::path MakeDatabase(const QTemporaryDir& folder) {
    const fs::path file = folder.filePath("backend.sqlite").toStdString();
    RequestHandler handler({.DatabaseLocation = file});
    handler.Handle(R"({"op":"auth.signUp","args":{"username":"mira","password":"open sesame"}})");
    return file;
}

class DatabaseFile : public testing::Test {
protected:
    int _argumentCount = 1;
    char _programName[14] = "backend_tests";
    char* _arguments[2] = {_programName, nullptr};
    QCoreApplication _application{_argumentCount, _arguments};
    QTemporaryDir _folder;
};

TEST_F(DatabaseFile, ADamagedFileIsSetAsideUnderAFreeNameAndASoundOneStays) {
    const fs::path file = MakeDatabase(_folder);
    const std::string sound = Contents(file);
    EXPECT_EQ(SetAsideIfDamaged(file).State, DatabaseFileCheck::EState::Sound);
    EXPECT_EQ(Contents(file), sound);

    const auto damageWith = [&](const std::function<void()>& damage) {
        MakeDatabase(_folder);
        damage();
        const std::string damaged = Contents(file);
        const DatabaseFileCheck check = SetAsideIfDamaged(file);
        EXPECT_EQ(check.State, DatabaseFileCheck::EState::SetAside);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(Contents(check.KeptAs), damaged);
        return check;
    };
    const auto header = damageWith([&] { Scribble(file); });
    EXPECT_EQ(fs::path(header.KeptAs).filename(), "backend.sqlite.damaged");
    EXPECT_THAT(header.Reason, HasSubstr("file is not a database"));
    const auto half = damageWith([&] { fs::resize_file(file, fs::file_size(file) / 2); });
    EXPECT_EQ(fs::path(half.KeptAs).filename(), "backend.sqlite.damaged2");
    const auto empty = damageWith([&] { fs::resize_file(file, 0); });
    EXPECT_EQ(fs::path(empty.KeptAs).filename(), "backend.sqlite.damaged3");
    EXPECT_EQ(Contents(header.KeptAs).size(), sound.size());

    EXPECT_EQ(SetAsideIfDamaged(file).State, DatabaseFileCheck::EState::Missing);
    EXPECT_FALSE(fs::exists(file));
    // A journal whose database is gone would be played into the new one, so it goes aside too.
    std::ofstream(file.string() + "-wal") << "frames";
    EXPECT_EQ(SetAsideIfDamaged(file).State, DatabaseFileCheck::EState::Missing);
    EXPECT_EQ(Contents(file.string() + ".damaged4-wal"), "frames");
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
}

TEST_F(DatabaseFile, TheServerRefusesADamagedFileByNameAndLeavesItAsItWas) {
    const fs::path file = MakeDatabase(_folder);
    Scribble(file);
    const std::string damaged = Contents(file);

    QProcess server;
    const auto program = fs::read_symlink("/proc/self/exe").replace_filename("lanternfall-server");
    server.start(QString::fromStdString(program),
                 {"--database", QString::fromStdString(file), "--listen", "127.0.0.1:0"});
    ASSERT_TRUE(server.waitForFinished(30'000));
    EXPECT_NE(server.exitCode(), 0);
    EXPECT_THAT(server.readAllStandardError().toStdString(), HasSubstr(file.string() + ": file is not a database"));
    EXPECT_EQ(Contents(file), damaged);
    // Nor is a new database begun beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace lf::backend

namespace lf::backend {
namespace {

// What SQLite would only call "unable to open database file", or a read-only database, is named with its file.
TEST_F(DatabaseFile, AFileTheServerCannotWriteIsRefusedByNameAndWhy) {
    const fs::path root = _folder.path().toStdString();
    const fs::path locked = root / "locked.sqlite";
    std::ofstream(locked).put('x');
    const fs::path stub = root / "stub.sqlite";
    std::ofstream(stub).put('x');
    fs::permissions(locked, fs::perms::owner_read);
    const std::pair<fs::path, std::string> cases[] = {
        {root / "absent" / "lanternfall.sqlite", "the folder " + (root / "absent").string() + " does not exist"},
        {root, "cannot be written"},
        // Root passes every permission check, and then meets a file that is no database.
        {locked, ::geteuid() == 0 ? "is shorter than" : "cannot be written: Permission denied"},
        // SQLite would take it for a new database and write one over it.
        {stub, "is shorter than a database's header"},
    };
    for (const auto& [file, reason] : cases) {
        try {
            CheckDatabaseFile(file.string());
            ADD_FAILURE() << file << " passed";
        } catch (const DatabaseError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(file.string() + ": "));
            EXPECT_THAT(error.what(), HasSubstr(reason));
        }
    }
    EXPECT_EQ(fs::file_size(stub), 1U);
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
    EXPECT_NO_THROW(CheckDatabaseFile((root / "new.sqlite").string()));
}

// A database on a disk with no room left refuses a write as storage that is full, changes nothing, and takes the write
// once there is room again. It needs a size-limited file system, which only a privileged test can mount.
TEST_F(DatabaseFile, AFullDiskIsRefusedAsStorageThatIsFullAndTheWriteGoesThroughOnceThereIsRoom) {
    const QTemporaryDir folder;
    const fs::path disk = folder.filePath("disk").toStdString();
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "cannot mount a small file system";
    const std::shared_ptr<void> unmount(nullptr, [&](void*) { ::umount(disk.c_str()); });

    RequestHandler handler({.DatabaseLocation = disk / "backend.sqlite"});
    const json grant =
        json::parse(handler.Handle(R"({"op":"auth.signUp","args":{"username":"mira","password":"open sesame"}})").Body);
    const std::string token = grant.at("/result/accessToken"_json_pointer);
    {
        std::ofstream fill(disk / "fill", std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), block.size()) && fill.flush()) {
        }
    }
    const std::string save =
        json{{"op", "cloud.save"}, {"token", token}, {"args", {{"items", {{"big", std::string(300'000, 'y')}}}}}}
            .dump();
    const json refused = json::parse(handler.Handle(save).Body);
    EXPECT_EQ(refused.value("/error/kind"_json_pointer, ""), "Unavailable");
    EXPECT_EQ(refused.value("/error/message"_json_pointer, ""), RequestHandler::StorageFullMessage);

    fs::remove(disk / "fill");
    EXPECT_TRUE(json::parse(handler.Handle(save).Body).contains("result"));
}

}  // namespace
}  // namespace lf::backend
