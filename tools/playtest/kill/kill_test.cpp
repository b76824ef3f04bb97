/*
 * Runs a child process that keeps saving, kills it at a random moment, and holds the count that
 * the next start loads against bounds learnt from earlier output. The last count reported as saved
 * is the least a load may give, and the highest one announced is the most. Each start so checks
 * the kill before it, which is why one more start follows the last kill.
 */
#include "playtest/kill/kill_test.h"

#include <random>

#include <fmt/format.h>

#include "data/save/save_file.h"
#include "playtest/child_program.h"
#include "playtest/kill/keep_saving.h"

namespace lf::playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration LongestPlay = std::chrono::milliseconds(1500);
constexpr double ShareKilledWhileStarting = 0.2;
constexpr int CloudOnlyEvery = 2;

// For the word "saved ", the line "saved 12" gives 12; a line that begins otherwise gives nothing.
std::optional<int> CountAfter(std::string_view word, const std::string& line) {
    return line.starts_with(word) ? std::optional(std::stoi(line.substr(word.size()))) : std::nullopt;
}

// One device, through all the runs of its game.
class KillTest {
public:
    KillTest(std::filesystem::path folder, bool asGuest, std::uint64_t seed)
        : _folder(std::move(folder)), _asGuest(asGuest), _random(seed) {}

    void StartAndKill() {
        const bool killsWhileStarting = std::bernoulli_distribution(ShareKilledWhileStarting)(_random);
        ChildProgram game = Start();
        if (!killsWhileStarting) {
            WaitForLoad(game);
            // However slow the machine is, there must be something to lose.
            while (_saved == 0) HearNext(game);
        }
        // A kill meant for the start falls within the time that the last awaited load took, or
        // within LongestPlay before one was measured. The load may still finish first, so the
        // report goes by what was heard and not by the plan.
        const Clock::duration latest = killsWhileStarting ? _startTakes : LongestPlay;
        const auto moment = Clock::now() + Clock::duration(_random() % latest.count());
        while (Clock::now() < moment) {
            // Rounded up, so that a remainder below a millisecond does not become a timeout of
            // zero.
            const auto line = game.ReadLine(std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now()));
            if (line) Hear(*line);
            if (!line && !game.IsRunning()) throw std::runtime_error("the game ended by itself");
        }
        // Lines printed before the kill can still be waiting in the pipe. They must be heard too,
        // since a "saved" among them raises what the next load has to reach.
        game.Kill();
        while (const auto line = game.ReadLine()) Hear(*line);
        ++(!_hasLoaded ? Report.WhileStarting : _isSaving ? Report.InsideASave : Report.BetweenSaves);
    }

    void StartAndCheck() {
        ChildProgram game = Start();
        WaitForLoad(game);
    }

    KillReport Report;

private:
    // With an account, the local backup is removed before starts 2, 4, 6 and so on. A guest keeps
    // it.
    ChildProgram Start() {
        // The local backup would hide a cloud save that has fallen behind.
        if (!_asGuest && ++_starts % CloudOnlyEvery == 0) std::filesystem::remove(_folder / save_files::Backup);
        // Looked up before the child runs, as the child works in the same folder. The flags below
        // belong to one run, while _saved and _gained carry over to the next.
        _hasOnlyTheCloud = !_asGuest && _saved > 0 && !std::filesystem::exists(_folder / save_files::Backup);
        _hasLoaded = _isSaving = false;
        return {"playtest",
                {"keep-saving", "--data-dir", _folder, "--player", _asGuest ? "guest" : "account", "--seed",
                 std::to_string(_random())}};
    }

    void WaitForLoad(ChildProgram& game) {
        const auto start = Clock::now();
        while (!_hasLoaded) HearNext(game);
        _startTakes = Clock::now() - start;
    }

    void HearNext(ChildProgram& game) {
        const auto line = game.ReadLine();
        if (!line) throw std::runtime_error(game.IsRunning() ? "the game hangs" : "the game ended by itself");
        Hear(*line);
    }

    void Hear(const std::string& line) {
        if (const auto loaded = CountAfter(saving_lines::Loaded, line)) {
            // With 7 saved and 8 announced, 7 and 8 are both right: the kill may have come after
            // the save was written but before it was reported. A 6 has lost a completed save, and
            // a 9 was never gained.
            if (*loaded < _saved || *loaded > _gained) {
                throw std::runtime_error(
                    fmt::format("loaded {} after {} were saved and {} gained", *loaded, _saved, _gained));
            }
            _hasLoaded = true;
            ++Report.Loads;
            Report.LoadsFromTheCloud += _hasOnlyTheCloud;
        } else if (const auto gained = CountAfter(saving_lines::Saving, line)) {
            // After a load that fell back to an older count, the announcements begin lower again;
            // the maximum keeps the upper bound from sinking with them.
            _gained = std::max(_gained, *gained);
            _isSaving = true;
        } else if (const auto saved = CountAfter(saving_lines::Saved, line)) {
            _saved = *saved;
            _isSaving = false;
            ++Report.CompletedSaves;
        } else if (line.starts_with("error:") || line.starts_with("playtest:")) {
            throw std::runtime_error("the game says " + line);
        } else {
            fmt::print(stderr, "{}\n", line);
        }
    }

    std::filesystem::path _folder;
    bool _asGuest;
    std::mt19937_64 _random;
    Clock::duration _startTakes = LongestPlay;
    int _starts = 0;
    int _gained = 0;
    int _saved = 0;
    bool _hasOnlyTheCloud = false;
    bool _hasLoaded = false;
    bool _isSaving = false;
};

}  // namespace

KillReport RunKillTest(const std::filesystem::path& dataFolder, int kills, bool asGuest, std::uint64_t seed) {
    KillTest test(dataFolder, asGuest, seed);
    for (int kill = 0; kill < kills; ++kill) test.StartAndKill();
    test.StartAndCheck();
    return test.Report;
}

}  // namespace lf::playtest
