// Start-up timing as a person sees it, on a running X display: for each run
// the program is started, and the display is watched until its first window
// is mapped and (for the game) until the galaxy shows on the screen. Several
// programs are run in turn, run after run, and the medians printed.
//
//   startup_bench [-n RUNS] [--timeout S] [--drive CMD --press X,Y] PROGRAM...
//   PROGRAM = "LABEL|WINDOW-CLASS|SHELL COMMAND"; put "galaxy:" before the
//   label to time the galaxy from exec as well, or "start:" to time it from
//   the START click.
//
// The galaxy counts as drawn when the screen shows the bright cores of at
// least two suns (each sun picture has about 150 such pixels and no other
// built-in picture has any). A game that opens on its start menu needs a
// player first: for a "start:" program, once the first window shows, CMD (a
// shell command, e.g. xdotool clicks) is run to reach the START button, then
// a click at X,Y presses it and the galaxy is timed from that click. Used by
// tools/startup-bench, which sets up the display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go while we look

struct Drive {
    std::string command;  // reaches the START button; empty: the galaxy comes by itself
    int x = 0, y = 0;     // where START is pressed
};

struct Program {
    std::string label, windowClass, command;
    bool galaxy = false;
    bool viaStart = false;  // the galaxy comes after START, timed from its click
    std::vector<double> window, drawn;
    int failures = 0;
};

bool classMatches(Display* d, Window w, const std::string& want) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    bool match = (hint.res_name && strcasecmp(hint.res_name, want.c_str()) == 0) ||
                 (hint.res_class && strcasecmp(hint.res_class, want.c_str()) == 0);
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return match;
}

// A viewable window of the class among the root's children and, under a
// window manager, inside their frames.
std::optional<Window> findWindow(Display* d, Window parent, const std::string& cls, int depth) {
    Window root, par, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, parent, &root, &par, &kids, &n)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = n; i-- > 0 && !found;) {  // topmost first
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, kids[i], &a) || a.map_state != IsViewable) continue;
        if (classMatches(d, kids[i], cls))
            found = kids[i];
        else if (depth > 1)
            found = findWindow(d, kids[i], cls, depth - 1);
    }
    if (kids) XFree(kids);
    return found;
}

bool anyWindow(Display* d, const std::string& cls) { return findWindow(d, DefaultRootWindow(d), cls, 3).has_value(); }

// Counts sun-core pixels on the screen.
int sunPixels(Display* d) {
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    XImage* img = XGetImage(d, DefaultRootWindow(d), 0, 0, sw, sh, AllPlanes, ZPixmap);
    if (!img) return 0;
    int count = 0;
    for (int py = 0; py < img->height; ++py)
        for (int px = 0; px < img->width; ++px) {
            unsigned long p = XGetPixel(img, px, py);
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            count += r >= 250 && g >= 225 && b >= 110 && b <= 200;
        }
    XDestroyImage(img);
    return count;
}

void stop(pid_t pid) {
    kill(-pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void click(Display* d, int x, int y) {
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

void runOnce(Display* d, Program& p, const Drive& drive, double timeoutMs) {
    const double t0 = nowMs();
    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        if (!std::getenv("STARTUP_BENCH_VERBOSE")) {
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
        }
        execl("/bin/sh", "sh", "-c", ("exec " + p.command).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    double tWindow = -1, tDrawn = -1;
    while (nowMs() - t0 < timeoutMs) {
        XSync(d, False);
        if (findWindow(d, DefaultRootWindow(d), p.windowClass, 3)) {
            tWindow = nowMs() - t0;
            break;
        }
        usleep(2000);
    }
    if (tWindow >= 0 && p.galaxy) {
        double from = t0;
        if (p.viaStart) {
            if (std::system(drive.command.c_str()) != 0) std::fprintf(stderr, "  the drive command failed\n");
            from = nowMs();
            click(d, drive.x, drive.y);
        }
        while (nowMs() - t0 < timeoutMs) {
            if (sunPixels(d) >= 300) {
                tDrawn = nowMs() - from;
                break;
            }
            usleep(3000);
        }
    }
    stop(pid);
    // Let the windows go before the next run looks for them.
    for (int i = 0; i < 200 && anyWindow(d, p.windowClass); ++i) usleep(10000);
    if (tWindow < 0 || (p.galaxy && tDrawn < 0)) {
        ++p.failures;
        std::fprintf(stderr, "  %s: %s\n", p.label.c_str(), tWindow < 0 ? "no window" : "no galaxy seen");
    }
    if (tWindow >= 0) p.window.push_back(tWindow);
    if (tDrawn >= 0) p.drawn.push_back(tDrawn);
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void usage() {
    std::fprintf(stderr,
                 "usage: startup_bench [-n RUNS] [--timeout S] [--drive CMD --press X,Y] "
                 "[galaxy:]LABEL|CLASS|COMMAND ...\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 11;
    double timeoutMs = 15000;
    std::vector<Program> programs;
    Drive drive;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--drive" && i + 1 < argc) {
            drive.command = argv[++i];
        } else if (a == "--press" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d,%d", &drive.x, &drive.y) != 2) usage();
        } else if (a == "-n" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (a == "--timeout" && i + 1 < argc) {
            timeoutMs = std::atof(argv[++i]) * 1000;
        } else {
            Program p;
            if (a.rfind("galaxy:", 0) == 0) {
                p.galaxy = true;
                a = a.substr(7);
            } else if (a.rfind("start:", 0) == 0) {
                p.galaxy = p.viaStart = true;
                a = a.substr(6);
            }
            size_t b1 = a.find('|'), b2 = b1 == std::string::npos ? b1 : a.find('|', b1 + 1);
            if (b2 == std::string::npos) usage();
            p.label = a.substr(0, b1);
            p.windowClass = a.substr(b1 + 1, b2 - b1 - 1);
            p.command = a.substr(b2 + 1);
            programs.push_back(p);
        }
    }
    if (programs.empty() || runs < 1) usage();
    for (const Program& p : programs)
        if (p.viaStart && drive.command.empty()) usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_bench: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);

    for (int r = 0; r < runs; ++r)
        for (Program& p : programs) {
            runOnce(d, p, drive, timeoutMs);
            usleep(300000);
        }

    std::printf("%-28s %6s %14s %18s %8s\n", "program", "runs", "window ms", "galaxy ms", "failed");
    for (const Program& p : programs) {
        char drawn[32] = "-";
        if (p.galaxy)
            std::snprintf(drawn, sizeof drawn, "%.0f %s", median(p.drawn), p.viaStart ? "(START)" : "(exec)");
        std::printf("%-28s %6d %14.0f %18s %8d\n", p.label.c_str(), runs, median(p.window), drawn, p.failures);
    }
    XCloseDisplay(d);
    return 0;
}
