#pragma once
// Tests of what happens where the app may not write: file permissions hold for root only in a
// process that has given root up.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

/// Runs `body` in a child process that ends without any clean-up (as a killed app ends) and
/// returns what `body` returned, or why the child failed. With `unprivileged` the child runs as
/// a user who may not write what root made, so that file permissions hold when the tests run
/// as root.
inline std::string inChildProcess(const std::function<std::string()>& body, bool unprivileged)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const std::string out = body();
        const ssize_t n = ::write(fds[1], out.data(), out.size());
        ::_exit(n == static_cast<ssize_t>(out.size()) ? 0 : 3);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed with status " + std::to_string(status);
    return out;
}

inline std::string asUnprivileged(const std::function<std::string()>& body)
{
    return inChildProcess(body, true);
}
