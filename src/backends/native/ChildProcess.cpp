/*
 * Starts other programs through posix_spawnp. A ChildProcess keeps the read end of a pipe that
 * takes the program's standard output. Each poll first reaps the program if it has ended, then
 * drains the pipe into result_, which is handed out once id_ is 0. A zero id_ means that nothing
 * is left to kill or reap.
 */
#include "backends/native/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <thread>

namespace glimmora {

namespace {

/// Gives the process's id, or 0. Of this program's open files it gets only `output`, if that is one.
pid_t spawn(ChildProcess::Command command, const FileDescriptor& output)
{
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, standard, "/dev/null", O_RDWR, 0);
    if (output)
        posix_spawn_file_actions_adddup2(&files, output.get(), STDOUT_FILENO);
    // The actions run in order: the copy onto standard output must be made before this closes the
    // descriptor it came from.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error ? 0 : id;
}

} // namespace

ChildProcess::ChildProcess(const Command& command)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    pipe_ = FileDescriptor(ends[0]);
    fcntl(pipe_.get(), F_SETFL, O_NONBLOCK);
    // The write end is a temporary that closes after this statement, so this process keeps none
    // open.
    id_ = spawn(command, FileDescriptor(ends[1]));
}

ChildProcess::~ChildProcess()
{
    if (id_ == 0)
        return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::optional<ChildProcess::Result> ChildProcess::poll()
{
    // Its end is looked for first, so that its last words are read below.
    if (int status = -1; id_ != 0 && waitpid(id_, &status, WNOHANG) != 0) {
        // A reaped id may be given to another process, which the destructor must not kill.
        id_ = 0;
        // A failed waitpid leaves status at -1, which does not read as a normal exit, so the
        // result is -1 too.
        result_.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::array<char, 4096> buffer;
    for (ssize_t size; (size = read(pipe_.get(), buffer.data(), buffer.size())) > 0;)
        result_.output.append(buffer.data(), static_cast<std::size_t>(size));
    return id_ == 0 ? std::optional(result_) : std::nullopt;
}

bool ChildProcess::startDetached(const Command& command)
{
    const pid_t id = spawn(command, FileDescriptor());
    // Someone must reap the program once it ends, or it would stay behind as a zombie.
    if (id != 0)
        std::thread([id] { waitpid(id, nullptr, 0); }).detach();
    return id != 0;
}

} // namespace glimmora
