#pragma once

#include <memory>

#include "content/completion/completion_checker.h"
#include "data/save/cloneable.h"
#include "data/tables/mail_table.h"
#include "engine/core/date_time.h"
#include "foundation/option.h"

namespace lf {

// The mailbox's record of one row of the mail table: when it was read, and the progress toward its condition.
class Mail : public ICloneable<Mail> {
public:
    int Key = 0;
    // The latest reading.
    IOption<DateTime> ReadTime;

    Mail() = default;
    explicit Mail(const MailDataField& row);

    const MailDataField& Peek() const;
    bool IsDaily() const { return Peek().Type == EMailType::RepeatSend; }
    // For a daily mail: today.
    bool WasRead() const;
    // Reading does not hide a mail.
    bool CanShow() const;
    bool CanRead() const { return CanShow() && !WasRead() && MeetsCondition(); }
    bool MeetsCondition() const { return !_completionChecker || _completionChecker->IsGoal().Value(); }
    // Null without a condition, and after the first reading.
    IReadonlyCompletionChecker* CompletionChecker() const { return _completionChecker.get(); }

    // The key, the reading and an idle clone of the tracker.
    std::shared_ptr<Mail> Clone() const override;

    void TryStartCompletion(std::function<void()> onProgress);
    void Read();

private:
    std::shared_ptr<lf::CompletionChecker> _completionChecker;

    BOOST_DESCRIBE_CLASS(Mail, (), (Key, ReadTime), (), (_completionChecker))
};

using IReadonlyMail = const Mail;

}  // namespace lf
