/*
 * Runs this same program once per job, a limited number at a time, and hands each child's output
 * and exit code to a callback. A single thread does it all: it fills free places with new
 * children, waits in poll() for output, and at end of file reaps the child and reports it. Results
 * therefore arrive in the order children finish, and the job index tells them apart.
 */
#include "app/sim/WorkerPool.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <thread>

extern char** environ;

namespace brimble::sim {

namespace {

struct Running {
    pid_t pid;
    int fd;
    std::size_t job;
    std::string out;
};

std::string ThisProgram() {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the length returned.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, std::size_t(n)) : std::string("/proc/self/exe");
}

/// Starts one child with its standard output on a pipe; false when it could not start.
bool Spawn(const std::string& program, const std::vector<std::string>& args, Running& child) {
    int fds[2];
    // Close-on-exec keeps this pipe out of children started later. One holding the write end would
    // delay end of file for this child.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicate doesn't inherit close-on-exec, so standard output stays open in the child.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int spawned =
        posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end must go too, or reading would never reach end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return false;
    }
    child.fd = fds[0];
    return true;
}

int Reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and gives -1, as does one that couldn't start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// With no workers allowed, Run() would loop without starting anything.
WorkerPool::WorkerPool(int workers) : _workers(std::max(workers, 1)) {}

int WorkerPool::CoreCount() {
    // hardware_concurrency() may return 0 when the count is unknown.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

void WorkerPool::Run(const std::vector<std::vector<std::string>>& jobs, const Done& done) const {
    const std::string program = ThisProgram();
    std::vector<Running> running;
    std::vector<pollfd> polls;
    std::size_t next = 0;
    char buffer[4096];
    while (next < jobs.size() || !running.empty()) {
        while (int(running.size()) < _workers && next < jobs.size()) {
            Running child{0, -1, next, {}};
            if (Spawn(program, jobs[next], child))
                running.push_back(std::move(child));
            else
                done({next, -1, {}});
            ++next;
        }
        // Every start in this round failed; poll() on nothing with no timeout would wait forever.
        if (running.empty()) continue;

        polls.clear();
        for (const Running& child : running) polls.push_back({child.fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Goes backwards so that erasing a child shifts only those already handled, and polls[i]
        // still belongs to running[i].
        for (std::size_t i = polls.size(); i-- > 0;) {
            // Any event counts, not just POLLIN: a closed pipe may report only a hang-up, and the
            // read below then returns 0.
            if (polls[i].revents == 0) continue;
            Running& child = running[i];
            const ssize_t n = ::read(child.fd, buffer, sizeof buffer);
            if (n > 0) {
                child.out.append(buffer, std::size_t(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            ::close(child.fd);
            done({child.job, Reap(child.pid), std::move(child.out)});
            running.erase(running.begin() + std::ptrdiff_t(i));
        }
    }
    // Only a failing poll gets here with children left: let them finish unheard.
    for (Running& child : running) {
        ::close(child.fd);
        done({child.job, Reap(child.pid), std::move(child.out)});
    }
}

}  // namespace brimble::sim
