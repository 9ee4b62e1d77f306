/*
 * Reads the command line into Options, builds a Router from them and passes it the requests until
 * the server is told to stop. The router is made before listening starts, so if that throws, no
 * connection has been taken yet. The exit status tells a failure from an orderly stop.
 */
#include "server/Router.h"
#include "server/http/HttpServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

using namespace glimmora::server;

int main(int argc, char** argv)
{
    Options options;
    CLI::App command("Serves Glimmora's site, and stores the faces that its users share.", "glimmora-server");
    command.add_option("--site", options.site, "The application folder")->required()->check(CLI::ExistingDirectory);
    command.add_option("--data", options.data, "Where shared pictures are kept; made if missing")->required();
    command.add_option("--port", options.port, "The port to listen on; 0 picks a free one")->required();
    command.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    command
        .add_option("--connections-per-address", options.connectionsPerAddress,
                    "The most connections that one client address may hold, of which 4 may upload at once; 0 for no "
                    "limit on either, as behind a proxy")
        ->capture_default_str();
    // Zero is refused, as it would leave no room for any body, whereas for the connections above
    // it lifts the limit.
    command
        .add_option("--upload-memory", options.uploadMemory,
                    "The most mebibytes that the uploads under way may hold together; more are asked to come again")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    command.add_flag("--allow-settings-save", options.allowSettingsSave,
                     "Let the tuning panel replace the settings document");
    command.failure_message(CLI::FailureMessage::help);
    // The macro itself returns from main after a parse error or a request for help.
    CLI11_PARSE(command, argc, argv);

    // Whoever started the server may stop reading its output once they have the address.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        Router router(options);
        // The router is captured by reference and called from several threads at once; it stays in
        // scope because serveHttp blocks while serving. Widening before the shift matters for
        // large values: 4096 mebibytes are 2^32 bytes, one more than 32 bits can hold. The flush
        // in endl lets a reader on a pipe see the address at once.
        serveHttp(
            options.host, options.port, {options.connectionsPerAddress, std::uint64_t{options.uploadMemory} << 20},
            [&](const Request& request) { return router.answer(request); },
            [](const std::string& address) { std::cout << address << std::endl; });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "glimmora-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
