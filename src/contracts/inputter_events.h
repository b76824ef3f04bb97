#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/lth_entry.h"

namespace lf {
namespace inputter_events {

// Asks the player to type a line of text.
struct OnRequestShow {
    LthEntry Title;
    LthEntry Desc;
    std::optional<LthEntry> Placeholder;
    std::function<void(const std::string&)> OnYes;
    std::function<void()> OnNo;
    std::function<bool(const std::string&)> OkCondition;  // what the text must meet before Yes can be pressed
};

}  // namespace inputter_events

// Puts a text input request together. Each setter returns a changed copy.
class InputterBuilder {
public:
    using Request = inputter_events::OnRequestShow;

    static InputterBuilder Create() { return {}; }

    InputterBuilder SetTitle(LthEntry title) const { return With(&Request::Title, std::move(title)); }
    InputterBuilder SetDesc(LthEntry desc) const { return With(&Request::Desc, std::move(desc)); }
    InputterBuilder SetPlaceholder(LthEntry text) const { return With(&Request::Placeholder, std::move(text)); }
    InputterBuilder SetOnYes(decltype(Request::OnYes) action) const { return With(&Request::OnYes, std::move(action)); }
    InputterBuilder SetOnNo(decltype(Request::OnNo) action) const { return With(&Request::OnNo, std::move(action)); }
    InputterBuilder SetOkCondition(decltype(Request::OkCondition) condition) const {
        return With(&Request::OkCondition, std::move(condition));
    }

    Request Build() const { return _request; }

private:
    template <class Field, class Value>
    InputterBuilder With(Field Request::* field, Value value) const {
        InputterBuilder copy = *this;
        copy._request.*field = std::move(value);
        return copy;
    }

    Request _request;
};

}  // namespace lf
