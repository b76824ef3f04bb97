#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "foundation/to_text.h"

namespace lf {

// A broken invariant, or a failure unwrapped as if it were a value.
class PanicException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The value of an operation that has nothing to hand back.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

template <class T = Unit>
struct Ok {
    // Holds the value as it is, a null pointer included.
    static Ok New(T value) { return {std::move(value)}; }

    T Value{};
};
template <class T>
Ok(T) -> Ok<T>;

template <class TError>
struct Error {
    static Error New(TError error) { return {std::move(error)}; }

    TError E;

    [[noreturn]] void Panic(const std::string& message) const { throw PanicException(message); }
};
template <class TError>
Error(TError) -> Error<TError>;

// The outcome of an operation that can fail. Failures are returned, not thrown: `return Ok{value};`, `return Ok{};`
// or `return Error{error};`. The caller tests the case, then reads Value() or E().
template <class T, class TError>
class IResult {
public:
    template <std::convertible_to<T> U>
    IResult(Ok<U> ok) : _outcome(std::in_place_index<0>, std::move(ok.Value)) {}
    template <std::convertible_to<TError> U>
    IResult(Error<U> error) : _outcome(std::in_place_index<1>, std::move(error.E)) {}

    bool IsOk() const { return _outcome.index() == 0; }
    bool IsError() const { return !IsOk(); }
    explicit operator bool() const { return IsOk(); }

    // Throws PanicException for a failure.
    const T& Value() const {
        RequireOk();
        return std::get<0>(_outcome);
    }
    T& Value() {
        RequireOk();
        return std::get<0>(_outcome);
    }
    const TError& E() const { return std::get<1>(_outcome); }
    // The same Ok; throws PanicException for a failure.
    Ok<T> Unwrap() const { return {Value()}; }

    // "OK<Int32, NetError>: 5" or "Error<Int32, NetError>: 2004:RequestFailed", for diagnostics.
    std::string ToString() const {
        const std::string types = fmt::format("<{}, {}>", ShortTypeName<T>(), ShortTypeName<TError>());
        if (IsOk()) return fmt::format("OK{}: {}", types, TextOf(std::get<0>(_outcome)));
        return fmt::format("Error{}: {}", types, TextOf(E()));
    }

    // Says at the call site what a failure would mean. It never throws and writes nothing.
    const IResult& Expect(std::string_view /*message*/) const { return *this; }

    friend bool operator==(const IResult&, const IResult&) = default;

private:
    template <class Held>
    static std::string TextOf(const Held& held) {
        if constexpr (HasText<Held>) {
            return ToText(held);
        } else {
            return {};
        }
    }

    void RequireOk() const {
        if (IsError()) throw PanicException("Error인 IResult를 Unwrap에 시도했습니다.");
    }

    std::variant<T, TError> _outcome;
};

}  // namespace lf
