/*
 * Forks and runs a command with both output streams going to one file, which output() can read at
 * any time.
 */
#include "support/Process.h"

#include "engine/data/FileSource.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace qel {

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // execvp needs a null pointer to end the list.
    arguments.push_back(nullptr);

    const int output = open((_folder / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    _id = fork();
    if (_id == 0) {
        // Has the kernel kill the child if the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by dup2 stay open across exec, while the original closes through
        // O_CLOEXEC.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        for (const std::string& variable : environment)
            putenv(const_cast<char*>(variable.c_str()));
        execvp(arguments[0], arguments.data());
        // Reached only if execvp fails. _exit skips the exit handlers inherited from the test.
        _exit(127);
    }
    close(output);
    if (_id < 0)
        throw std::system_error(errno, std::generic_category(), command[0]);
}

Process::~Process()
{
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int signal) const
{
    if (_id > 0)
        kill(_id, signal);
}

int Process::Wait()
{
    int status = 0;
    // Clearing the id makes a second Wait return the stored code, and keeps Signal from hitting a
    // reused id. Death by SIGKILL gives -9.
    if (_id > 0 && waitpid(std::exchange(_id, 0), &status, 0) > 0)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return _exitCode;
}

std::string Process::output() const
{
    return ReadFile(_folder / "output");
}

}
