#include "backends/common/Launch.h"

#include "backends/native/launch/NativePlatform.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace glimmora {

int launch(int argc, char** argv, Form form, Application::Entry entry)
{
    Options options;
    CLI::App command("Glimmora, the music visualiser, in a window.");
    for (const OptionField& field : OPTION_FIELDS)
        command.add_option(field.flag, options.*field.member, field.help);
    // Other users of a machine can read a command line, but not an environment.
    command.get_option("--streaming-client-secret")->envname("GLIMMORA_STREAMING_CLIENT_SECRET");
    command.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(command, argc, argv);

    // A server that hangs up is a failed request, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        NativePlatform platform(form, std::move(options));
        Application application(platform);
        application.start(entry);
        platform.run(application);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace glimmora
