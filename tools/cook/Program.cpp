/*
 * Starts a program with its output and errors sent into one pipe, reads that to the end, and then
 * judges the exit status.
 */
#include "cook/Program.h"

#include "engine/data/ContentError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qel {

void RunProgram(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw ContentError(command[0] + " cannot be started");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t id = 0;
    const bool started = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Unless our own writing end is closed, the loop below never sees the end of the pipe.
    close(ends[1]);

    std::string said;
    char block[1024];
    // Read before waiting: a program that fills the pipe would stall, and waitpid with it.
    for (ssize_t count = 0; (count = read(ends[0], block, sizeof block)) > 0;)
        said.append(block, size_t(count));
    close(ends[0]);

    if (!started)
        throw ContentError(command[0] + " cannot be started. Is it installed?");
    if (int status = 0; waitpid(id, &status, 0) != id || status != 0)
        throw ContentError(fmt::format("{} failed: {}", command[0], said));
}

ScratchFile::~ScratchFile()
{
    // With an error code the removal does not throw, even if the file was never made.
    std::error_code ignored;
    remove(_path, ignored);
}

}
