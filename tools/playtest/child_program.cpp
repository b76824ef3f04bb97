/*
 * Runs a sibling executable through QProcess and offers it as blocking calls with time limits. The
 * constructor starts it, lines then go in and out, and the destructor kills whatever still runs.
 */
#include "playtest/child_program.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <filesystem>

namespace lf::playtest {
namespace {

constexpr int PatienceMilliseconds = std::chrono::milliseconds(ChildProgram::Patience).count();

}  // namespace

ChildProgram::ChildProgram(const std::string& name, const std::vector<std::string>& arguments)
    : _process(std::make_unique<QProcess>()) {
    // On Linux this link leads to the running executable, so the sibling is found whatever the
    // working directory is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    QStringList words;
    for (const std::string& argument : arguments) words << QString::fromStdString(argument);
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(_runtimeFolder.Path()));

    // Environment and channel mode take effect at the start, so both are set before it.
    _process->setProcessEnvironment(environment);
    _process->setProcessChannelMode(QProcess::MergedChannels);
    _process->start(QString::fromStdString(program), words);
    if (!_process->waitForStarted(PatienceMilliseconds)) throw std::runtime_error(program + " did not start");
}

ChildProgram::~ChildProgram() { Kill(); }

void ChildProgram::WriteLine(const std::string& line) {
    _process->write(QByteArray::fromStdString(line + '\n'));
    // Pushes the line out now, without relying on an event loop to do it.
    _process->waitForBytesWritten(PatienceMilliseconds);
}

std::optional<std::string> ChildProgram::ReadLine(std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience, Qt::PreciseTimer);
    // A read may bring only part of a line, so the wait repeats with the time left: of 500 ms, a
    // piece after 200 leaves 300. A line already buffered is returned without waiting.
    while (!_process->canReadLine()) {
        if (!_process->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return std::nullopt;
    }
    return _process->readLine().trimmed().toStdString();
}

bool ChildProgram::IsRunning() const { return _process->state() != QProcess::NotRunning; }

void ChildProgram::Kill() {
    _process->kill();
    _process->waitForFinished(PatienceMilliseconds);
}

std::optional<int> ChildProgram::WaitForExit() {
    _process->waitForFinished(PatienceMilliseconds);
    // waitForFinished also returns false for a program that had ended before, so the state is
    // asked instead.
    if (IsRunning() || _process->exitStatus() != QProcess::NormalExit) return std::nullopt;
    return _process->exitCode();
}

}  // namespace lf::playtest
