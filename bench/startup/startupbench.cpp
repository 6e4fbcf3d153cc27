// Start-up and memory, side by side: starts Kovelta and the bare Qt window in
// turn, each timed from just before the process is spawned to the moment its
// window, seen from the X server, shows object 0's colour at object 0's
// place; then reads the process's peak resident memory (VmHWM) with the
// window up. Each program marks the end of its start-up phases in a file
// named by KOVELTA_STARTUP_MARKS (toolkit/startupmarks.h), on the same steady
// clock. Writes a Markdown section with the medians, ranges, ratios and the
// phases.
//
// Usage: startupbench --kovelta PATH --bare PATH --layout FILE --runs N --out FILE
//                     [--layout-note TEXT]
// Run it on an X server of its own (bench/run uses xvfb-run).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "samples.h"
#include "xprobe.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Object 0: 2 px inside its border at pixel column 516 of the client area,
// in 0x00C0E0FF, that is RGB(255, 224, 192). The column is searched down
// past the menu bar.
constexpr int kProbeColumn = 516;
constexpr int kProbeDepth = 120;
constexpr int kRed = 255, kGreen = 224, kBlue = 192;
constexpr auto kTimeout = 20s;
constexpr auto kPollInterval = 1ms;
// Time given to the window after its first frame before the peak memory is
// read, so that the work of the first event loop turns is counted.
constexpr auto kSettle = 300ms;

// The phases in the order a table lists them; a program marks the end of
// those it has, and the first paint ends when the X server shows the frame.
const std::vector<std::string> kPhases = {"main", "QApplication", "fonts", "plan",
                                          "menu", "Form_Load",    "show",  "first paint"};

struct Launch {
    double milliseconds = 0;
    double peakKiB = 0;
    // Milliseconds from the end of the mark before (or the spawn) to each
    // phase's end.
    std::map<std::string, double> phases;
};

// Reads "phase nanoseconds" lines, in the order they were written, and turns
// them into each phase's length.
std::map<std::string, double> phaseLengths(const std::string& path, Clock::time_point start,
                                           Clock::time_point painted) {
    std::map<std::string, double> lengths;
    std::ifstream marks(path);
    std::string phase;
    long long nanoseconds = 0;
    auto previous = start;
    while (marks >> phase >> nanoseconds) {
        const Clock::time_point at{std::chrono::nanoseconds(nanoseconds)};
        lengths[phase] = std::chrono::duration<double, std::milli>(at - previous).count();
        previous = at;
    }
    lengths["first paint"] = std::chrono::duration<double, std::milli>(painted - previous).count();
    std::remove(path.c_str());
    return lengths;
}

std::optional<double> peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    }
    return std::nullopt;
}

void stop(XProbe& probe, pid_t pid, ::Window window) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // The next program must not find this one's pixels still on the screen.
    const auto deadline = Clock::now() + 5s;
    while (window && probe.exists(window) && Clock::now() < deadline)
        std::this_thread::sleep_for(kPollInterval);
    std::this_thread::sleep_for(50ms);
}

std::optional<Launch> launch(XProbe& probe, const std::vector<std::string>& command,
                             const std::string& marksPath) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    std::remove(marksPath.c_str());
    setenv("KOVELTA_STARTUP_MARKS", marksPath.c_str(), 1);
    pid_t pid = 0;
    const auto start = Clock::now();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("KOVELTA_STARTUP_MARKS");
    if (failed) {
        std::fprintf(stderr, "startupbench: cannot start %s: %s\n", argv[0], std::strerror(failed));
        return std::nullopt;
    }

    ::Window window = 0;
    std::optional<Clock::time_point> painted;
    while (Clock::now() - start < kTimeout) {
        if (!window) window = probe.mappedWindowOf(pid);
        if (window && probe.columnShows(window, kProbeColumn, kProbeDepth, kRed, kGreen, kBlue)) {
            painted = Clock::now();
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startupbench: %s exited before painting\n", argv[0]);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!painted) {
        std::fprintf(stderr, "startupbench: %s showed no first frame\n", argv[0]);
        stop(probe, pid, window);
        return std::nullopt;
    }
    std::this_thread::sleep_for(kSettle);
    const std::optional<double> peak = peakResidentKiB(pid);
    stop(probe, pid, window);
    if (!peak) return std::nullopt;
    return Launch{std::chrono::duration<double, std::milli>(*painted - start).count(), *peak,
                  phaseLengths(marksPath, start, *painted)};
}

struct Options {
    std::string kovelta, bare, layout, out, layoutNote;
    int runs = 9;
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    std::map<std::string, std::string*> text = {{"--kovelta", &o.kovelta},
                                                {"--bare", &o.bare},
                                                {"--layout", &o.layout},
                                                {"--out", &o.out},
                                                {"--layout-note", &o.layoutNote}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--runs")
            o.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (text.count(key))
            *text[key] = argv[i + 1];
        else
            return std::nullopt;
    }
    if (o.kovelta.empty() || o.bare.empty() || o.layout.empty() || o.out.empty())
        return std::nullopt;
    return o;
}

std::string fixed(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

std::string cells(const Summary& s, int decimals) {
    return fixed(s.median, decimals) + " | " + fixed(s.min, decimals) + " | " +
           fixed(s.max, decimals);
}

std::string verdict(double ratio, double goal) {
    return fixed(ratio, 3) + " | " + fixed(goal, 2) + " | " +
           (ratio <= goal ? "met" : "**short**") + " (" + fixed(ratio / goal, 2) + " of goal)";
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: startupbench --kovelta PATH --bare PATH --layout FILE --runs N "
                     "--out FILE [--layout-note TEXT]\n");
        return 2;
    }
    XProbe probe;
    if (!probe.isOpen()) {
        std::fprintf(stderr, "startupbench: cannot open the X display\n");
        return 1;
    }

    struct Subject {
        std::string name;
        std::vector<std::string> command;
        std::vector<double> ms, mib;
        std::map<std::string, std::vector<double>> phases;
    };
    std::vector<Subject> subjects = {
        {"kovelta", {options->kovelta}, {}, {}, {}},
        {"bare", {options->bare}, {}, {}, {}},
        {"kovelta with a layout file", {options->kovelta, options->layout}, {}, {}, {}},
    };
    char folder[] = "/tmp/startupbench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::fprintf(stderr, "startupbench: cannot make a folder for the marks\n");
        return 1;
    }
    const std::string marksPath = std::string(folder) + "/marks";

    // One unmeasured start of each first, so that every measured start finds
    // the libraries and fonts in the page cache alike.
    for (Subject& s : subjects) {
        if (!launch(probe, s.command, marksPath)) return 1;
    }
    for (int run = 0; run < options->runs; ++run) {
        for (Subject& s : subjects) {
            const std::optional<Launch> l = launch(probe, s.command, marksPath);
            if (!l) return 1;
            for (const auto& [phase, ms] : l->phases) s.phases[phase].push_back(ms);
            s.ms.push_back(l->milliseconds);
            s.mib.push_back(l->peakKiB / 1024);
            std::printf("run %d  %-28s %8.2f ms  %8.2f MiB\n", run + 1, s.name.c_str(),
                        l->milliseconds, l->peakKiB / 1024);
            std::fflush(stdout);
        }
    }

    const Summary kStart = summarize(subjects[0].ms), bareStart = summarize(subjects[1].ms);
    const Summary fileStart = summarize(subjects[2].ms);
    const Summary kMem = summarize(subjects[0].mib), bareMem = summarize(subjects[1].mib);
    const Summary fileMem = summarize(subjects[2].mib);

    std::ostringstream md;
    md << "## Start-up and memory\n\n"
       << "Under Xvfb, " << options->runs
       << " runs of each program, alternating (after one unmeasured start of each). "
          "Start-up is timed from outside the process, from just before it is spawned "
          "until the X server shows object 0's colour at object 0's place in its window; "
          "peak memory is VmHWM from /proc, read "
       << std::chrono::duration_cast<std::chrono::milliseconds>(kSettle).count()
       << " ms after that first frame.\n\n"
       << "| Measure | Median | Min | Max |\n|---|---:|---:|---:|\n"
       << "| Start-up, kovelta (ms) | " << cells(kStart, 1) << " |\n"
       << "| Start-up, bare Qt window (ms) | " << cells(bareStart, 1) << " |\n"
       << "| Start-up, kovelta with a layout file named (ms) | " << cells(fileStart, 1) << " |\n"
       << "| Peak resident memory, kovelta (MiB) | " << cells(kMem, 1) << " |\n"
       << "| Peak resident memory, bare Qt window (MiB) | " << cells(bareMem, 1) << " |\n"
       << "| Peak resident memory, kovelta with a layout file (MiB) | " << cells(fileMem, 1)
       << " |\n\n"
       << "| Ratio of medians, kovelta / bare | Ratio | Goal | Verdict |\n|---|---:|---:|---|\n"
       << "| Start-up | " << verdict(kStart.median / bareStart.median, 1.00) << " |\n"
       << "| Start-up with a layout file | " << verdict(fileStart.median / bareStart.median, 1.00)
       << " |\n"
       << "| Peak resident memory | " << verdict(kMem.median / bareMem.median, 1.10) << " |\n\n";
    if (!options->layoutNote.empty()) md << options->layoutNote << "\n\n";

    md << "### Start-up phases\n\n"
          "Medians of the same runs, in milliseconds: each phase from the end of the one "
          "before it (until `main` from the spawn; the first paint from the end of `show` "
          "until the X server shows the frame). The programs mark the end of each phase "
          "they have; the yardstick builds its menu before its controls and has no fonts "
          "or `Form_Load` of its own. QApplication includes the application's names and "
          "the style's images; fonts includes the translations; `Form_Load` is the rest "
          "of Form1's constructor (tab order, events, screen-reader names, `Form_Load`, "
          "the undo history); the window itself is made in the first phase after the fonts, "
          "`plan` in kovelta and `menu` in the yardstick.\n\n"
       << "| Phase | kovelta | kovelta with a layout file | bare |\n|---|---:|---:|---:|\n";
    const auto phaseCell = [](const Subject& s, const std::string& phase) -> std::string {
        const auto found = s.phases.find(phase);
        if (found == s.phases.end() || found->second.empty()) return "—";
        return fixed(summarize(found->second).median, 2);
    };
    for (const std::string& phase : kPhases) {
        const std::string name = phase == "first paint" ? phase
                                 : phase == "main"      ? "until `main`"
                                                        : "`" + phase + "`";
        md << "| " << name << " | " << phaseCell(subjects[0], phase) << " | "
           << phaseCell(subjects[2], phase) << " | " << phaseCell(subjects[1], phase) << " |\n";
    }
    md << "| the whole start (median) | " << fixed(kStart.median, 2) << " | "
       << fixed(fileStart.median, 2) << " | " << fixed(bareStart.median, 2) << " |\n\n";
    rmdir(folder);

    std::ofstream out(options->out);
    out << md.str();
    std::fputs(md.str().c_str(), stdout);
    return out ? 0 : 1;
}
