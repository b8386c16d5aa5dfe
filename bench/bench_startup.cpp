// Start-up: from the launch of the program to its first painted frame,
// against the same for a bare Qt window with a menu bar of the same menus
// (the floor), the two alternating in one run, each first in every other
// round; and the peak memory of each from the kernel's accounting. Each is
// its own executable with its own libraries: the program is its own main()
// on the shipped tables, the bare window links Qt Widgets only. A small
// probe linked into both reports the first frame (firstframe.cpp).
//
//   bench_startup [runs [program [bare window]]]
//       runs: of each, default 15; program and bare window: other builds of
//       the two to compare, by default those of this build tree
//
// Without a display it starts a virtual 1920x1080 X server (Xvfb) for the
// run; see screen.h.
#include "rounds.h"
#include "screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

Sample RunChild(const char* program, const char* workdir)
{
    int pipes[2];
    if (pipe(pipes) != 0)
        return {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipes[0]);
    if (workdir)
        posix_spawn_file_actions_addchdir_np(&actions, workdir);
    char* args[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, &actions, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s\n", program);
        std::exit(1);
    }
    close(pipes[1]);
    char buffer[16] = {};
    const ssize_t got = read(pipes[0], buffer, sizeof buffer - 1);
    const auto painted = std::chrono::steady_clock::now();
    close(pipes[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    // A child that never painted (no display, say) has nothing to measure.
    if (got <= 0 || std::strncmp(buffer, "painted", 7) != 0) {
        std::fprintf(stderr, "bench_startup: %s did not paint a window\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(painted - start).count(), usage.ru_maxrss};
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc >= 2 ? std::max(1, atoi(argv[1])) : 15;
    const bench::Screen screen;
    const char* program = argc >= 3 ? argv[2] : VONKRAAM_PROGRAM;
    const char* bare = argc >= 4 ? argv[3] : VONKRAAM_BARE_WINDOW;
    const char* tables = VONKRAAM_RUN_DIR;
    std::vector<double> vonkraamTime, bareTime, roundRatio;
    std::vector<long> vonkraamPeak, barePeak;
    RunChild(program, tables);   // warm the file cache for both
    RunChild(bare, nullptr);
    for (int i = 0; i < runs; ++i) {
        // Each goes first in every other round: the launch that follows
        // another one runs measurably slower (about 1% here, the same
        // program on both sides), which would favour the first every time.
        Sample v, b;
        if (i % 2 == 0) {
            v = RunChild(program, tables);
            b = RunChild(bare, nullptr);
        } else {
            b = RunChild(bare, nullptr);
            v = RunChild(program, tables);
        }
        vonkraamTime.push_back(v.milliseconds);
        vonkraamPeak.push_back(v.peakKilobytes);
        bareTime.push_back(b.milliseconds);
        barePeak.push_back(b.peakKilobytes);
        roundRatio.push_back(v.milliseconds / b.milliseconds);
    }
    using bench::Median;
    const double vt = Median(vonkraamTime), bt = Median(bareTime);
    const long vp = Median(vonkraamPeak), bp = Median(barePeak);
    std::printf("start-up of vonkraam against a bare Qt window (the floor), medians of %d runs of each, alternating,\n"
                "on %s\n", runs, screen.what().c_str());
    std::printf("  launch to first frame: vonkraam %.1f ms, bare window %.1f ms, ratio %.2f\n", vt, bt, vt / bt);
    // The two launches of one round follow each other closely, so their
    // ratio is spared the load of the machine as it changes over the run.
    const bench::MedianRange rounds = bench::MedianWith95(roundRatio);
    std::printf("                         median of the ratios of each round %.3f (95 %% between %.3f and %.3f)\n",
                rounds.median, rounds.low, rounds.high);
    std::printf("  peak memory:           vonkraam %ld KiB, bare window %ld KiB, ratio %.2f\n", vp, bp,
                double(vp) / double(bp));
    return 0;
}
