#pragma once

#include <stdexcept>
#include <string>

#include <boost/describe.hpp>

namespace lf::backend {

// Why a request was refused. The name goes to the client; the value is the HTTP status.
enum class RefusalKind {
    Invalid = 400,
    Unauthenticated = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    Unavailable = 503,
};
BOOST_DESCRIBE_ENUM(RefusalKind, Invalid, Unauthenticated, Forbidden, NotFound, Conflict, TooLarge, Unavailable)

// Thrown by an operation to answer with an error; whatever it had written is rolled back.
struct Refusal : std::runtime_error {
    Refusal(RefusalKind kind, const std::string& message) : std::runtime_error(message), Kind(kind) {}

    RefusalKind Kind;
};

}  // namespace lf::backend
