#pragma once
// A forked copy of the test process with a pipe back to the parent: the child's body
// runs with the writing end and must never return (it ends with _exit or is killed).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

class ChildProcess {
public:
    explicit ChildProcess(const std::function<void(int writeFd)>& body) {
        int fds[2];
        if (pipe(fds) != 0) std::abort();
        m_pid = fork();
        if (m_pid < 0) std::abort();
        if (m_pid == 0) {
            close(fds[0]);
            body(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        m_read = fds[0];
    }
    ~ChildProcess() {
        if (m_pid > 0) Kill();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Everything the child sends until it ends.
    std::string ReceiveAll() {
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = read(m_read, buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
        return text;
    }
    // The next value the child sent; false when it closed the pipe (ended) first.
    bool Receive(uint32_t& value) { return read(m_read, &value, sizeof value) == ssize_t(sizeof value); }
    // Kills the child with SIGKILL and waits for it; true when the signal ended it.
    bool Kill() {
        kill(m_pid, SIGKILL);
        return Wait() == -SIGKILL;
    }
    // Waits for the child to end: its exit code, or minus the signal that ended it.
    int Wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        close(m_read);
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }

    // For the child's body: sends one value to the parent, or ends the child.
    static void Send(int writeFd, uint32_t value) {
        if (write(writeFd, &value, sizeof value) != ssize_t(sizeof value)) _exit(100);
    }

    static void SendText(int writeFd, const std::string& text) {
        if (write(writeFd, text.data(), text.size()) != ssize_t(text.size())) _exit(100);
    }

private:
    pid_t m_pid = -1;
    int m_read = -1;
};
