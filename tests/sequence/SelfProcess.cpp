// This program run again, as a process of its own.
#include "sequence/SelfProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Starts /proc/self/exe with the caller's arguments and this process's environ, blocks until that
// child has ended, and hands back its raw wait status, which is to be read with WIFEXITED and its
// like.
extern char** environ;

namespace {

constexpr char kSelf[] = "/proc/self/exe";

} // namespace

int RunSelf(const std::vector<std::string>& arguments, bool quiet)
{
    std::vector<char*> argv{const_cast<char*>(kSelf)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, so a nonzero value means
    // there is no child to wait for.
    const int spawned = posix_spawn(&child, kSelf, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start another process of the sequence tester");
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}
