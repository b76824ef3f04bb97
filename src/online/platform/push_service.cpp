/*
 * Registers this installation for push messages by queuing its token as a report and announcing it
 * through TokenReceived. Registration starts from CheckAndFixDependencies while the stored switch
 * is on, or when the switch is turned on.
 */
#include "online/platform/push_service.h"

#include "engine/core/waits.h"
#include "engine/platform/preferences.h"
#include "online/library/secure_random.h"
#include "online/reporting/report_queue.h"

namespace lf {
namespace {

constexpr char RegistrationKey[] = "push_registration";
constexpr char TokenKey[] = "push_token";

// Drawn once and then kept, so that later registrations carry the same token. Each draw fills
// eight hex digits: 255 becomes 000000ff.
std::string InstallationToken() {
    if (!Preferences::HasKey(TokenKey)) {
        constexpr int Most = std::numeric_limits<int>::max();
        Preferences::SetString(TokenKey,
                               fmt::format("local-{:08x}{:08x}", SecureRandom(0, Most), SecureRandom(0, Most)));
    }
    return Preferences::GetString(TokenKey);
}

}  // namespace

Task<bool> PushService::CheckAndFixDependencies() {
    co_await NextFrame();
    if (IsTokenRegistrationOnInit()) Register();
    co_return IsAvailable;
}

void PushService::SetTokenRegistrationOnInit(bool isOn) {
    // Read before the new value is stored; otherwise turning on a switch that is already on could
    // not be told apart.
    const bool wasOn = IsTokenRegistrationOnInit();
    Preferences::SetInt(RegistrationKey, isOn);
    if (isOn && !wasOn) Register();
}

bool PushService::IsTokenRegistrationOnInit() const { return Preferences::GetInt(RegistrationKey) == 1; }

void PushService::Register() {
    // The switch stays stored, so a later check can still register.
    if (!IsAvailable) return;
    const auto deliver = [this] {
        const std::string token = InstallationToken();
        ReportQueue::Get().StartCollecting(EReportKind::Push);
        ReportQueue::Get().Add(EReportKind::Push, {"register", {{"token", token}}});
        TokenReceived.Emit(token);
    };
    _registration = After(0, deliver, EClock::Real).Logged();
}

}  // namespace lf
