/*
 * Dispatches named endpoints through a table. CallEndpoint checks the module, finds the name,
 * applies the developer switch and runs the function with the inner "arguments" object. Coupon
 * functions record uses in coupon_uses, the reporting ones pass their content to records::Store,
 * and each answer is a text.
 */
#include "backend/services/scripts.h"

#include <algorithm>

#include "backend/api/request_handler.h"
#include "backend/services/records.h"

namespace lf::backend::scripts {
namespace {

using nlohmann::json;

constexpr char ModuleName[] = "BrackwendUgsServer";
// Texts with this limit are bounded only by the size of the whole request.
constexpr std::size_t AnyLength = RequestHandler::MaxRequestBytes;

// The numbers go to the client as "is_succeed", so they must not be renumbered; note that success
// is 0.
enum class CouponOutcome { Success = 0, Invalid = 1, AlreadyUsed = 2, NotEligible = 3 };

std::string CouponAnswer(CouponOutcome outcome, const json& reward = json::array()) {
    return json{{"is_succeed", static_cast<int>(outcome)}, {"reward", reward}}.dump();
}

// The order of the checks matters: the use is recorded last, so an unknown code or a player who is
// not eligible uses nothing up. An empty Players set opens the coupon to everybody.
std::string UseCoupon(Call& call, const Arguments& arguments) {
    // The match is exact, and codes read from the settings contain no letters a to z, so a code
    // typed in lower case is Invalid. An empty code also gets that answer instead of a refusal.
    const auto found = call.Config.Coupons.find(arguments.Text("couponCode", 0, AnyLength));
    if (found == call.Config.Coupons.end()) return CouponAnswer(CouponOutcome::Invalid);
    const auto& [code, coupon] = *found;
    if (!coupon.Players.empty() && !coupon.Players.contains(call.Player)) {
        return CouponAnswer(CouponOutcome::NotEligible);
    }
    // The insert is itself the test for an earlier use. With a separate query first, two
    // simultaneous requests could both find the coupon unused and both be rewarded.
    if (!call.Db.Execute("INSERT INTO coupon_uses VALUES (?, ?) ON CONFLICT DO NOTHING", {call.Player, code})) {
        return CouponAnswer(CouponOutcome::AlreadyUsed);
    }
    return CouponAnswer(CouponOutcome::Success, coupon.Reward);
}

std::string ResetCoupons(Call& call, const Arguments&) {
    call.Db.Execute("DELETE FROM coupon_uses WHERE player = ?", {call.Player});
    return CouponAnswer(CouponOutcome::Success);
}

std::string Tracking(Call& call, const Arguments& arguments) {
    records::Store(call, "tracking", arguments.Object("trackingData").dump(), 100);
    return "ok";
}

std::string UploadSaveDataJson(Call& call, const Arguments& arguments) {
    // With 1 record kept, each upload replaces the one before.
    records::Store(call, "save", arguments.Text("jsonData", 0, AnyLength), 1);
    return "ok";
}

std::string ErrorLogging(Call& call, const Arguments& arguments) {
    const json report{{"code", arguments.Text("errorCode", 1, 32)},
                      {"message", arguments.Text("errorMessage", 0, AnyLength)}};
    records::Store(call, "error", report.dump(), 50);
    return "0";
}

// A row of the dispatch table. The flag defaults to false, so a new endpoint is open to players
// unless its row says otherwise.
struct Endpoint {
    std::string_view Name;
    std::string (*Run)(Call&, const Arguments&);
    bool ForDevelopers = false;
};

constexpr Endpoint Endpoints[] = {
    {"UseCoupon", UseCoupon},
    {"Tracking", Tracking},
    {"UploadSaveDataJson", UploadSaveDataJson},
    {"ErrorLogging", ErrorLogging},
    {"ResetCoupons", ResetCoupons, true},
    {"Ping", [](Call&, const Arguments&) { return std::string("Pong"); }, true},
    {"Test", [](Call& call, const Arguments&) { return call.Args.Object("arguments").dump(); }, true},
};

}  // namespace

json CallEndpoint(Call& call) {
    const std::string module = call.Args.Text("module", 1, 64);
    const std::string name = call.Args.Text("endpoint", 1, 64);
    const auto* endpoint = std::ranges::find(Endpoints, name, &Endpoint::Name);
    // A wrong module and an unknown endpoint get the same answer. This must come before the
    // pointer is used, since a failed search leaves it at the end of the table.
    if (module != ModuleName || endpoint == std::end(Endpoints)) {
        throw Refusal(RefusalKind::NotFound, "No endpoint is called " + module + "." + name);
    }
    if (endpoint->ForDevelopers && !call.Config.DeveloperEndpoints) {
        throw Refusal(RefusalKind::Forbidden, "Developer endpoints are off");
    }
    // The text becomes a JSON string, so a client has to parse a coupon answer a second time to
    // reach its fields.
    return endpoint->Run(call, Arguments(call.Args.Object("arguments")));
}

}  // namespace lf::backend::scripts
