#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gw {

/// goldwall-server as a child process on a free loopback port. It never outlives this object or this process.
class ServerProcess {
public:
    /// Returns once it listens. Given a port, it takes the place of an earlier one.
    ServerProcess(const std::filesystem::path& program, const std::filesystem::path& dataFolder,
                  const std::filesystem::path& assetsFolder, std::uint16_t port = 0) {
        const std::string address = "127.0.0.1:" + std::to_string(port);
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error("cannot start a process");
        if (id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--listen", address.c_str(), "--data-dir", dataFolder.c_str(),
                  "--assets", assetsFolder.c_str(), nullptr);
            _exit(127);
        }
        close(output[1]);
        reader = output[0];
        const std::string line = ReadLine();
        if (line.empty()) throw std::runtime_error(program.string() + " did not start");
        url = line.substr(line.find("http"));
    }

    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        Stop(SIGKILL);
        close(reader);
    }

    /// Signals it and waits. Returns the wait status, which is 0 after a clean exit.
    int Stop(int signal) {
        int status = 0;
        if (id > 0 && kill(id, signal) == 0) waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }

    /// The next line that it prints, waiting for it; empty once it has ended.
    std::string ReadLine() {
        std::string line;
        for (char c; read(reader, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    /// What it printed after the lines read, once it has stopped.
    std::string Output() {
        std::string text;
        for (char c; read(reader, &c, 1) == 1;) text += c;
        return text;
    }

    pid_t Id() const { return id; }
    const std::string& Url() const { return url; }
    std::uint16_t Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }

private:
    pid_t id = 0;
    int reader = -1;
    std::string url;
};

}  // namespace gw
