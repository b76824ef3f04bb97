#pragma once

#include <vector>

#include "content/mail/mail.h"
#include "engine/core/reactive_map.h"
#include "engine/scene/singleton.h"

namespace lf {

// The mailbox. It holds a record for every row of the mail table, shown or not; no mail comes from a server.
class MailSystem : public PersistentSingleton<MailSystem> {
public:
    struct OnReadMail {
        int MailKey = 0;
    };
    struct OnProgressMail {
        int MailKey = 0;
    };
    // At every full hour: the unread one-time mails, hidden ones included.
    struct OnMailsReceive {
        std::vector<int> MailKeys;
    };

    std::vector<IReadonlyMail*> Mails() const;
    IReadonlyMail& GetMail(int key) const { return *_mails.At(key); }
    bool CanReadAny() const { return !ReadableKeys().empty(); }

    // Both grant the rewards and show them.
    bool TryRead(int key);
    void TryReadAll();

private:
    void Awake() override;

    void Restore();
    Task<> NotifyEveryHour();
    void NotifySentMails() const;
    std::vector<int> ReadableKeys() const;
    void Read(const std::vector<int>& keys);

    ReactiveMap<int, std::shared_ptr<Mail>> _mails;
    Subscription _onLoaded;
};

}  // namespace lf
