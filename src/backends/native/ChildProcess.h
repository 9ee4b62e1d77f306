#pragma once

#include "runtime/files/FileDescriptor.h"

#include <optional>
#include <string>
#include <vector>

namespace glimmora {

/// Another program, started without a shell and never waited for. Destroying this ends it.
class ChildProcess {
public:
    /// The program's name, looked up on the PATH, and its arguments.
    using Command = std::vector<std::string>;

    struct Result {
        int status; ///< negative if it could not be started, or was killed
        std::string output;
    };

    explicit ChildProcess(const Command& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Nothing while it is still running.
    std::optional<Result> poll();

    /// Starts a program that may outlive this one, and says whether it could.
    static bool startDetached(const Command& command);

private:
    pid_t id_ = 0;
    FileDescriptor pipe_;
    Result result_{-1, {}};
};

} // namespace glimmora
