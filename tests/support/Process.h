#pragma once

#include "support/TempDir.h"

#include <string>
#include <vector>

namespace qel {

/// Another program, running beside the test. It is killed if the test ends first.
class Process {
public:
    /// Each of `environment` is "NAME=value" to set, or "NAME" to unset.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();

    void Signal(int signal) const;

    /// Its exit code, or minus the signal that ended it.
    int Wait();

    /// Standard output and standard error, so far.
    std::string output() const;

private:
    TempDir _folder;
    int _id = 0;
    int _exitCode = 0;
};

}
