/*
 * Gets an exception's text by rethrowing the stored pointer and catching it again.
 */
#include "contracts/net_error.h"

namespace lf {

std::string NetError::ExceptionMessage() const {
    // std::rethrow_exception must not be given a null pointer.
    if (!ExceptionOrNull) return {};
    try {
        std::rethrow_exception(ExceptionOrNull);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        // An exception not derived from std::exception offers no what().
        return {};
    }
}

}  // namespace lf
