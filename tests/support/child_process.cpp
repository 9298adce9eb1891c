/*
 * Spawns a program with its output and error on two pipes, gathers their text in memory and reaps
 * the process once. The constructor leaves pid_ at -1 on failure, and the other methods test that
 * before they signal or wait. Reading goes through read_available(), which sets a descriptor to -1
 * at end of file, so the descriptors also tell which pipes are open. Whichever of running() and
 * kill_and_wait() reaps the child sets reaped_ and keeps the status for later calls.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::string& path, const std::vector<std::string>& args)
{
    int out_pipe[2];
    int err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(err_pipe, O_CLOEXEC) != 0) {
        close(out_pipe[0]);
        close(out_pipe[1]);
        return;
    }
    std::vector<std::string> strings;
    strings.push_back(path);
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the buffers of strings, so strings must stay unchanged until posix_spawn
    // has returned.
    for (std::string& s : strings) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates on 1 and 2 lose the close-on-exec flag, while the pipe's own descriptors keep
    // it and vanish in the child.
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, its reads would never reach end of file.
    close(out_pipe[1]);
    close(err_pipe[1]);
    out_fd_ = out_pipe[0];
    err_fd_ = err_pipe[0];
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0 && !reaped_) {
        kill_and_wait(SIGKILL);
    }
    close_pipes();
}

bool ChildProcess::running()
{
    if (pid_ <= 0 || reaped_) {
        return false;
    }
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        reaped_ = true;
        status_ = status;
        return false;
    }
    return r == 0;
}

void ChildProcess::read_available(int timeout_ms)
{
    pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
    if (poll(fds, 2, timeout_ms) <= 0) {
        return;
    }
    int* fd_of[2] = {&out_fd_, &err_fd_};
    std::string* text_of[2] = {&out_, &err_};
    for (int i = 0; i < 2; ++i) {
        // A hang-up counts as readable, since the read that follows is what finds end of file and
        // closes the pipe.
        if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        char buf[4096];
        ssize_t n = read(fds[i].fd, buf, sizeof buf);
        if (n > 0) {
            text_of[i]->append(buf, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            close(*fd_of[i]);  // end of file
            *fd_of[i] = -1;
        }
    }
}

void ChildProcess::drain()
{
    // poll ignores negative descriptors; read while there is something, but
    // not without bound from a child that never stops writing.
    constexpr std::size_t kLimit = 64 * 1024;
    // Tested before each pass, so the total can pass the limit by up to two reads: 65535 bytes
    // held may become 73727.
    while (out_.size() + err_.size() < kLimit) {
        std::size_t before = out_.size() + err_.size();
        int open_before = (out_fd_ >= 0) + (err_fd_ >= 0);
        read_available(0);
        // A pipe reaching end of file adds no text but counts as progress, so the other pipe is
        // tried again.
        if (out_.size() + err_.size() == before && ((out_fd_ >= 0) + (err_fd_ >= 0)) == open_before) {
            return;
        }
    }
}

int ChildProcess::wait_for_exit(std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while ((out_fd_ >= 0 || err_fd_ >= 0) && std::chrono::steady_clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The cast drops fractions: with 0.4 ms left, count() is 0 and poll would spin without
        // waiting; adding 1 makes it sleep.
        read_available(static_cast<int>(left.count()) + 1);
    }
    // A child may close its pipes before it ends. running() comes first so that a child already
    // ended is reaped even after the deadline.
    while (running() && std::chrono::steady_clock::now() < deadline) {
        usleep(1000);
    }
    if (!reaped_) {
        kill_and_wait(SIGKILL);
        return -1;
    }
    return status_;
}

int ChildProcess::kill_and_wait(int sig)
{
    // Once reaped, the process id may belong to another process, so no signal is sent.
    if (pid_ <= 0 || reaped_) {
        return status_;
    }
    kill(pid_, sig);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    status_ = status;
    return status_;
}

long ChildProcess::cpu_ticks() const
{
    if (pid_ <= 0 || reaped_) {
        return -1;
    }
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    if (!std::getline(in, line)) {
        return -1;
    }
    // Fields after the command name, which is in parentheses: state is field 3,
    // utime field 14 and stime field 15.
    std::size_t close_paren = line.rfind(')');
    if (close_paren == std::string::npos) {
        return -1;
    }
    // The name may itself hold parentheses: in "7 (a) b) S 1" the last one is found, and skipping
    // 2 characters lands on S, field 3.
    std::istringstream fields(line.substr(close_paren + 2));
    std::string field;
    long utime = -1;
    long stime = -1;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14) {
            utime = std::stol(field);
        } else if (number == 15) {
            stime = std::stol(field);
        }
    }
    return (utime < 0 || stime < 0) ? -1 : utime + stime;
}

std::string ChildProcess::take_out()
{
    std::string taken;
    taken.swap(out_);
    return taken;
}

void ChildProcess::close_pipes()
{
    if (out_fd_ >= 0) {
        close(out_fd_);
        out_fd_ = -1;
    }
    if (err_fd_ >= 0) {
        close(err_fd_);
        err_fd_ = -1;
    }
}
