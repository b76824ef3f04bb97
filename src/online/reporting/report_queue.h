#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace lf {

// Something that happened, told to a service that never answers.
struct Report {
    using Value = std::variant<std::string, bool, int, std::int64_t, float, double>;

    std::string Name;
    std::vector<std::pair<std::string, Value>> Parameters;

    bool operator==(const Report&) const = default;
};

enum class EReportKind { Analytics, Attribution, Push };

// Collects reports and uploads them in batches while a player is signed in. Reporting never fails towards the game:
// a batch that cannot be delivered is dropped, and so are the oldest reports when too many wait.
class ReportQueue {
public:
    static ReportQueue& Get() { return PerRun<ReportQueue>(); }

    // Reports of a kind are ignored until its collection has been started.
    void StartCollecting(EReportKind kind);
    void Add(EReportKind kind, Report report);
    // Sends what waits without waiting for an answer.
    void Flush();

    // Emits every report, collected or not.
    Signal<EReportKind, Report> OnReported;

private:
    struct Lane {
        bool IsCollecting = false;
        std::deque<Report> Waiting;
    };

    Task<> UploadRegularly();

    std::array<Lane, 3> _lanes;
    Task<> _uploads;
};

}  // namespace lf
