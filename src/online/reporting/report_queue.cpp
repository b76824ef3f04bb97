/*
 * Keeps one lane of waiting reports for each kind and empties the lanes into batches for the
 * backend. Add fills a lane once StartCollecting has opened it, and the first StartCollecting also
 * starts the upload loop that serves all lanes. Flush empties them in between. A batch leaves its
 * lane before its request is answered, so a report is tried once at most.
 */
#include "online/reporting/report_queue.h"

#include "online/internet_service.h"
#include "online/library/backend_client.h"

namespace lf {
namespace {

using nlohmann::json;

constexpr double UploadPeriodSeconds = 30;
// Applies to each lane by itself, so a busy kind cannot push out the reports of another.
constexpr std::size_t MaxWaiting = 500;
constexpr char UploadOperation[] = "records.add";
// Indexed by the value of EReportKind, so the order must match the enum. A new kind needs a name
// here and a further lane in _lanes.
constexpr const char* KindNames[] = {"analytics", "attribution", "push"};

json TakeBatch(std::size_t kind, std::deque<Report>& waiting) {
    json batch{{"kind", KindNames[kind]}};
    json& entries = batch["entries"];
    for (const Report& report : waiting) {
        json& entry = entries.emplace_back();
        entry["name"] = report.Name;
        for (const auto& [name, value] : report.Parameters) {
            // The parameters object comes into being with the first parameter, so a report without
            // any has no such key.
            std::visit([&](const auto& held) { entry["parameters"][name] = held; }, value);
        }
    }
    // Emptying the lane now leaves it free for reports added while the request is under way; they
    // go into the next batch.
    waiting.clear();
    return batch;
}

bool CanUpload() { return BackendClient::Get().IsSignedIn() && InternetService::IsConnected(); }

}  // namespace

void ReportQueue::StartCollecting(EReportKind kind) {
    _lanes[std::to_underlying(kind)].IsCollecting = true;
    if (!_uploads.IsRunning()) _uploads = UploadRegularly().Logged();
}

void ReportQueue::Add(EReportKind kind, Report report) {
    // Listeners come first because the report is moved into the lane below.
    OnReported.Emit(kind, report);
    Lane& lane = _lanes[std::to_underlying(kind)];
    if (!lane.IsCollecting) return;
    if (lane.Waiting.size() == MaxWaiting) lane.Waiting.pop_front();
    lane.Waiting.push_back(std::move(report));
}

void ReportQueue::Flush() {
    if (!CanUpload()) return;
    for (std::size_t kind = 0; kind < _lanes.size(); ++kind) {
        std::deque<Report>& waiting = _lanes[kind].Waiting;
        if (!waiting.empty()) BackendClient::Get().Post(UploadOperation, TakeBatch(kind, waiting));
    }
}

Task<> ReportQueue::UploadRegularly() {
    while (true) {
        co_await DelayReal(UploadPeriodSeconds);
        for (std::size_t kind = 0; kind < _lanes.size(); ++kind) {
            std::deque<Report>& waiting = _lanes[kind].Waiting;
            // Checked anew for each lane, since the player may have signed out or gone offline
            // during the previous upload. A lane that is skipped keeps its reports for the next
            // round.
            if (waiting.empty() || !CanUpload()) continue;
            try {
                co_await BackendClient::Get().Call(UploadOperation, TakeBatch(kind, waiting));
            } catch (const RequestFailedException&) {
                // Not worth a retry or the player's attention.
            }
        }
    }
}

}  // namespace lf
