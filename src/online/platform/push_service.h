#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace lf {

// Stands in for the device's push-notification service. While registration is on, it hands out a token that stays the
// same for the installation and registers it with the backend. No message ever arrives on a desktop.
class PushService {
public:
    static PushService& Get() { return PerRun<PushService>(); }

    // Whether the service can run on this device.
    Task<bool> CheckAndFixDependencies();
    // Kept on the device.
    void SetTokenRegistrationOnInit(bool isOn);
    bool IsTokenRegistrationOnInit() const;

    Signal<std::string> TokenReceived;
    Signal<std::string> MessageReceived;
    bool IsAvailable = true;

private:
    void Register();

    Task<> _registration;
};

}  // namespace lf
