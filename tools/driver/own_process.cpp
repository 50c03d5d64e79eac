/*
 * Forks, runs the body in the child and turns the child's way of ending into a bool for the
 * waiting parent.
 */
#include "driver/own_process.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gw {

bool RunInOwnProcess(const std::function<void()>& body) {
    // Text still buffered at the fork would be copied into the child and printed twice, once by
    // each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    if (WIFSIGNALED(status)) fmt::print(stderr, "the game was ended by a signal: {}\n", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace gw
