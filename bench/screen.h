#pragma once
// The screen the window benchmarks measure on. A display that is there
// already is used as it is; without one, a virtual full-HD X server is
// started for the run when Xvfb is installed (as at school: the X11
// platform, the real fonts, no window manager), and the offscreen platform
// stands in when it is not.
#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

class Screen {
public:
    Screen()
    {
        if (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY") || getenv("QT_QPA_PLATFORM")) {
            what_ = getenv("QT_QPA_PLATFORM") ? std::string("platform ") + getenv("QT_QPA_PLATFORM")
                                              : std::string("the display that was there");
            return;
        }
        if (startXvfb())
            return;
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        what_ = "the offscreen platform (no display, and no Xvfb to start one)";
    }
    ~Screen()
    {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& what() const { return what_; }

private:
    // Xvfb tells the display it chose on a pipe once it accepts clients.
    bool startXvfb()
    {
        int pipes[2];
        if (pipe(pipes) != 0)
            return false;
        const std::string fd = std::to_string(pipes[1]);
        const char* args[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                              "-nolisten", "tcp", "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipes[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipes[1]);
        if (failed != 0) {
            close(pipes[0]);
            server_ = 0;
            return false;
        }
        char number[16] = {};
        ssize_t got = 0;
        while (got < ssize_t(sizeof number - 1)) {
            const ssize_t n = read(pipes[0], number + got, sizeof number - 1 - size_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
            if (number[got - 1] == '\n')
                break;
        }
        close(pipes[0]);
        if (got <= 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
            server_ = 0;
            return false;
        }
        const std::string display = ":" + std::to_string(atoi(number));
        setenv("DISPLAY", display.c_str(), 1);
        what_ = "Xvfb " + display + " at 1920x1080, started for this run";
        return true;
    }

    pid_t server_ = 0;
    std::string what_;
};

}  // namespace bench
