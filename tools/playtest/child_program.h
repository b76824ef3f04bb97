#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"

class QProcess;

namespace lf::playtest {

// One of the project's programs, found beside the running one, in a process of its own and without a display. What it
// prints, errors included, is read a line at a time. It is killed with this object.
class ChildProgram {
public:
    static constexpr std::chrono::minutes Patience{5};

    ChildProgram(const std::string& name, const std::vector<std::string>& arguments);
    ~ChildProgram();

    void WriteLine(const std::string& line);
    // Empty when the time is up, or when the program has ended and all has been read.
    std::optional<std::string> ReadLine(std::chrono::milliseconds patience = Patience);

    bool IsRunning() const;
    // Gives it no chance to tidy up.
    void Kill();
    // Its exit code. Empty when it crashed or is still running.
    std::optional<int> WaitForExit();

private:
    // Qt complains where the desktop has given it none.
    TemporaryFolder _runtimeFolder;
    std::unique_ptr<QProcess> _process;
};

}  // namespace lf::playtest
