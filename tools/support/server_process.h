#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lf {

// The real lanternfall-server, found beside the running program and listening on loopback, for tests and benchmarks.
class ServerProcess {
public:
    // With `errors`, what the server says on its error output goes to the end of that file.
    explicit ServerProcess(std::string database, std::filesystem::path errors = {})
        : _database(std::move(database)), _errors(std::move(errors)) {
        Start();
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { Kill(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Port() const { return _port; }

    // Returns once the server listens; after a Kill, on the same port as before.
    void Start() {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("lanternfall-server");
        std::vector<std::string> words{program, "--database", _database, "--listen",
                                       "127.0.0.1:" + std::to_string(_port)};
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe for the server's output");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        if (!_errors.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errors.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                             0644);
        }
        if (posix_spawn(&_process, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) _process = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        std::FILE* banner = fdopen(output[0], "r");
        const bool listens = std::fscanf(banner, "Listening on http://127.0.0.1:%d", &_port) == 1;
        std::fclose(banner);
        if (!listens) throw std::runtime_error(program.string() + " did not start");
    }

    // Gives the server no chance to tidy up.
    void Kill() {
        if (_process == 0) return;
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        _process = 0;
    }

private:
    std::string _database;
    std::filesystem::path _errors;
    pid_t _process = 0;
    int _port = 0;
};

}  // namespace lf
