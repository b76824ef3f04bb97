// lanternfall-server: the game's backend as JSON over HTTP. TLS is left to a proxy.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>
#include <cstdio>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "backend/storage/database_file.h"
#include "backend/transport/http_server.h"
#include "build_settings.h"

// Reads the options, opens the database, starts to listen and then stays in Qt's event loop. A
// failure on the way there prints one line to stderr and ends with exit code 1.
int main(int argc, char** argv) {
    using namespace lf::backend;

    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(lf::build::Version);

    const QCommandLineOption listen("listen", "Where to listen (default 127.0.0.1:8470; port 0 takes a free one).",
                                    "HOST:PORT", "127.0.0.1:8470");
    const QCommandLineOption database("database", "A SQLite file (default lanternfall.sqlite) or a postgres:// URL.",
                                      "FILE|URL", "lanternfall.sqlite");
    const QCommandLineOption settings("settings", "The published version, the coupons and the bans, as JSON.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves accounts, cloud saves, the ranking and the chat of Lanternfall.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({listen, database, settings});
    // Ends the program by itself for --help, --version and unknown options, so the code below sees
    // only options declared above.
    parser.process(application);

    try {
        if (!parser.positionalArguments().isEmpty()) {
            throw std::runtime_error("unexpected argument " + parser.positionalArguments().front().toStdString());
        }
        // The scheme is added so that QUrl can split host and port. A value without a port gives
        // -1 and is refused, while an explicit port 0 passes.
        QUrl address("http://" + parser.value(listen), QUrl::StrictMode);
        if (address.host().isEmpty() || address.port() < 0) {
            throw std::runtime_error("--listen takes HOST:PORT, not " + parser.value(listen).toStdString());
        }

        HandlerOptions options{.DatabaseLocation = parser.value(database).toStdString()};
        if (options.DatabaseLocation.empty()) throw std::runtime_error("--database takes a file or a URL");
        // A damaged file is refused by name; opening it would only fail later, or start a new database beside it.
        const bool isFile = !options.DatabaseLocation.starts_with("postgres://") &&
                            !options.DatabaseLocation.starts_with("postgresql://");
        if (isFile) CheckDatabaseFile(options.DatabaseLocation);
        if (parser.isSet(settings)) options.Config = Settings::Load(parser.value(settings).toStdString());
        // The options are moved into the handler below, and the error message still needs the
        // location.
        const std::string location = options.DatabaseLocation;
        // An optional lets the handler be made inside the inner try and still outlive it. It is
        // declared before the server, which refers to it, and so is destroyed after it.
        std::optional<RequestHandler> handler;
        try {
            handler.emplace(std::move(options));
        } catch (const DatabaseError& error) {
            // A URL may hold a password, so only a file is named.
            if (isFile && !std::string_view(error.what()).starts_with(location)) {
                // The file name is put in front only when the message does not begin with it
                // already, so it is not printed twice.
                throw DatabaseError(fmt::format("{}: {}", location, error.what()));
            }
            throw;
        }
        const HttpServer server(*handler, address.host().toStdString(), static_cast<std::uint16_t>(address.port()));

        // For port 0 the system picks the port, so the printed address takes it from the server.
        address.setPort(server.Port());
        fmt::print("Listening on {}\n", address.toString().toStdString());
        // Output to a pipe or a file is buffered, so without the flush a program that waits for
        // this line might not see it while the event loop runs.
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        fmt::print(stderr, "lanternfall-server: {}\n", error.what());
        return 1;
    }
}
