// The start-up bench's hands and eyes on a running X display.
//
//   startup_bench window [-n RUNS] [--timeout S] PROGRAM...
//   startup_bench drive STEP...
//
// window: for each run every program is started in turn, and the display is
// watched until its first window is mapped and (for the game) until the
// galaxy shows on the screen; the medians of the runs are printed, with the
// processor time the program had used when its window came (all its threads,
// from /proc/PID/task/*/schedstat). PROGRAM = "LABEL|WINDOW-CLASS|SHELL
// COMMAND"; put "galaxy:" before the label to time the galaxy from exec as
// well, or "start:" to time it from the START click (the watcher first goes
// through the intro and the start menu as the "startmenu" and "newgame"
// steps below do). The galaxy counts as drawn when the screen shows the
// bright cores of at least two suns (each sun picture has about 150 such
// pixels and no other built-in picture has any). Lines starting with "=" are
// for tools/startup-bench to read: "= LABEL WINDOW-MS CPU-MS GALAXY-MS".
//
// drive: plays the game on $DISPLAY through its windows, found by their
// titles, as a player would with the mouse and keyboard (XTest). Steps:
//   intro         wait for the intro (past the warning about the screen size)
//   epilogue      click the intro's title cards: on to its closing story
//   startmenu     click through the intro to the start menu, show its menu
//   about         open the about screen from the start menu
//   close-about   click the about screen away
//   newgame       the start menu's "New Game" (the setup panel)
//   start         START, then name the home planet: on the map
//   colony        open the colony screen of a planet of the current player
//   close-colony  CLOSE the colony screen
//   colony-tour   colony, production, construction, army, fleet and research
//                 screens, each opened and closed
//   save:NAME     "Save Game" from the map's menu, saved as NAME
//   load:NAME     "Load Game" from the map's menu, NAME loaded
//   map-about     the about screen from the map's menu, and closed
//   sound-off     the map's Options, Sound: the sound off (or on again)
//   endturns:N    END TURN N times, naming the home planets asked for
//   new-game      the map's "New Game", through its start menu to the map
//   sleep:S       wait S seconds
// Each step waits for the window it leads to; a step that does not get there
// ends the program with 1 and names the step.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>
#include <dirent.h>
#include <vector>

namespace {

double nowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void sleepMs(double ms) { usleep(static_cast<useconds_t>(ms * 1000)); }

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go while we look

// ---------------------------------------------------------------------------
// Windows

struct Found {
    Window window = 0;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;  // on the screen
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

std::string titleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(d, w, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}

// The viewable windows of the class among the root's children and, under a
// window manager, inside their frames; bottom first.
void collect(Display* d, Window parent, const std::string& cls, int depth, std::vector<Found>& out) {
    Window root, par, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, parent, &root, &par, &kids, &n)) return;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, kids[i], &a) || a.map_state != IsViewable) continue;
        if (classMatches(d, kids[i], cls)) {
            Found f;
            f.window = kids[i];
            f.title = titleOf(d, kids[i]);
            Window child;
            XTranslateCoordinates(d, kids[i], DefaultRootWindow(d), 0, 0, &f.x, &f.y, &child);
            f.width = a.width;
            f.height = a.height;
            out.push_back(f);
        } else if (depth > 1) {
            collect(d, kids[i], cls, depth - 1, out);
        }
    }
    if (kids) XFree(kids);
}

std::vector<Found> windows(Display* d, const std::string& cls) {
    std::vector<Found> out;
    collect(d, DefaultRootWindow(d), cls, 3, out);
    return out;
}

bool anyWindow(Display* d, const std::string& cls) { return !windows(d, cls).empty(); }

// ---------------------------------------------------------------------------
// Input

void moveTo(Display* d, int x, int y) {
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XFlush(d);
}

void click(Display* d, int x, int y) {
    moveTo(d, x, y);
    sleepMs(30);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    sleepMs(20);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

void pressKeysym(Display* d, KeySym sym, bool down) {
    const KeyCode code = XKeysymToKeycode(d, sym);
    if (code) XTestFakeKeyEvent(d, code, down, CurrentTime);
}

// A key as xdotool names it: "Return", "alt+g", "y", "/".
void key(Display* d, const std::string& keyName) {
    std::vector<KeySym> mods;
    std::string rest = keyName;
    for (size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
        const std::string m = rest.substr(0, plus);
        rest = rest.substr(plus + 1);
        mods.push_back(m == "alt" ? XK_Alt_L : m == "ctrl" ? XK_Control_L : XK_Shift_L);
    }
    // A printable character is its own keysym; shifted where the keyboard
    // has it on a shifted level.
    const KeySym sym = rest.size() == 1 ? static_cast<KeySym>(static_cast<unsigned char>(rest[0]))
                                        : XStringToKeysym(rest.c_str());
    const KeyCode code = XKeysymToKeycode(d, sym);
    if (code && rest.size() == 1 && XkbKeycodeToKeysym(d, code, 0, 0) != sym) mods.push_back(XK_Shift_L);
    for (KeySym m : mods) pressKeysym(d, m, true);
    if (code) XTestFakeKeyEvent(d, code, True, CurrentTime);
    XFlush(d);
    sleepMs(15);
    if (code) XTestFakeKeyEvent(d, code, False, CurrentTime);
    for (auto m = mods.rbegin(); m != mods.rend(); ++m) pressKeysym(d, *m, false);
    XFlush(d);
    sleepMs(30);
}

void type(Display* d, const std::string& text) {
    for (char c : text) key(d, c == ' ' ? std::string("space") : std::string(1, c));
}

bool windowManagerRuns(Display* d) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    const bool runs = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &n,
                                         &after, &data) == Success &&
                      n == 1;
    if (data) XFree(data);
    return runs;
}

// Gives a window the keyboard: through the window manager when one runs.
void focus(Display* d, Window w) {
    if (windowManagerRuns(d)) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2;  // from a pager: always obeyed
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    } else {
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
    }
    XFlush(d);
    sleepMs(120);
}

// ---------------------------------------------------------------------------
// The game, driven

constexpr double kTwips = 15.0;  // twips per pixel at 96 dpi

// A point (in twips) of a frame of the given twips size centred on a
// full-screen window, on the screen.
void centredPoint(const Found& w, int frameW, int frameH, int x, int y, int& px, int& py) {
    const double left = (w.width * kTwips - frameW) / 2, top = (w.height * kTwips - frameH) / 2;
    px = w.x + static_cast<int>((left + x) / kTwips);
    py = w.y + static_cast<int>((top + y) / kTwips);
}

// The start menu's picture (9600 x 7200), its menu panel (5295 x 4275, the
// buttons 4275 x 495 at 480 from its left) and the setup panel (9615 x 6075,
// START 4275 x 495 at 2820, 5280), all centred on the screen.
constexpr int kPictureW = 9600, kPictureH = 7200, kMenuW = 5295, kMenuH = 4275;
constexpr int kSetupW = 9615, kSetupH = 6075;

class Driver {
public:
    explicit Driver(Display* d) : d_(d) {}

    bool run(const std::string& step);

private:
    std::optional<Found> find(const std::string& title) {
        std::optional<Found> top;
        for (const Found& f : windows(d_, "starvault"))
            if (f.title == title) top = f;  // the topmost of that title
        return top;
    }
    std::optional<Found> waitFor(const std::string& title, double seconds = 15) {
        const double until = nowMs() + seconds * 1000;
        do {
            if (auto f = find(title)) return f;
            sleepMs(20);
        } while (nowMs() < until);
        return std::nullopt;
    }
    bool waitGone(const std::string& title, double seconds = 15) {
        const double until = nowMs() + seconds * 1000;
        do {
            if (!find(title)) return true;
            sleepMs(20);
        } while (nowMs() < until);
        return false;
    }
    // Keys to a window, once it has the keyboard.
    bool keys(const std::string& title, const std::vector<std::string>& ks) {
        auto w = waitFor(title);
        if (!w) return false;
        focus(d_, w->window);
        for (const std::string& k : ks) key(d_, k);
        return true;
    }
    // An access key of a modal screen presses its button about 100 ms later.
    bool accessKey(const std::string& title, const std::string& k, const std::string& leadsTo) {
        if (!keys(title, {k})) return fail("no window \"" + title + "\"");
        if (!waitFor(leadsTo)) return fail("\"" + title + "\" " + k + " did not lead to \"" + leadsTo + "\"");
        sleepMs(250);
        return true;
    }
    bool closeWith(const std::string& title, const std::string& k) {
        if (!keys(title, {k})) return fail("no window \"" + title + "\"");
        if (!waitGone(title)) return fail("\"" + title + "\" stayed after " + k);
        sleepMs(250);
        return true;
    }
    // At a screen size other than 800 x 600 the game warns before its intro:
    // OK, and OK to "You Have Been Warned!".
    std::optional<Found> waitForIntro() {
        const double until = nowMs() + 30000;
        do {
            if (auto f = find("Intro")) return f;
            if (find("Screen Resolution")) {
                keys("Screen Resolution", {"Return"});
                if (waitGone("Screen Resolution", 5) && waitFor("Starvault", 5)) {
                    sleepMs(200);
                    keys("Starvault", {"Return"});
                }
            }
            sleepMs(20);
        } while (nowMs() < until);
        return std::nullopt;
    }
    bool fail(const std::string& why) {
        std::fprintf(stderr, "drive: %s\n", why.c_str());
        return false;
    }
    bool startMenu();
    bool menuButton(int top);
    bool nameHomePlanet();
    bool startGame();
    bool openColony();
    bool colonyTour();
    bool endTurns(int n);
    bool newGameFromMap();

    Display* d_;
};

bool Driver::startMenu() {
    // The intro goes on to its closing story at the first click, and to the
    // start menu at the next.
    for (int i = 0; i < 40 && !find("Start Menu"); ++i) {
        if (auto intro = find("Intro")) click(d_, intro->x + intro->width / 2, intro->y + intro->height / 2);
        sleepMs(500);
    }
    auto menu = waitFor("Start Menu");
    if (!menu) return fail("no start menu");
    sleepMs(300);
    // A click on the picture, beside the menu panel, shows the menu.
    int x, y;
    centredPoint(*menu, kPictureW, kPictureH, 300, 300, x, y);
    click(d_, x, y);
    sleepMs(400);
    return true;
}

bool Driver::menuButton(int top) {
    auto menu = waitFor("Start Menu");
    if (!menu) return fail("no start menu");
    int x, y;
    centredPoint(*menu, kMenuW, kMenuH, 480 + 4275 / 2, top + 495 / 2, x, y);
    click(d_, x, y);
    return true;
}

bool Driver::nameHomePlanet() {
    if (!waitFor("Name", 20)) return fail("no home planet name asked");
    sleepMs(200);
    if (!keys("Name", {"ctrl+a", "b", "e", "n", "c", "h", "Return"})) return fail("no name box");
    if (!waitGone("Name")) return fail("the name box stayed");
    sleepMs(300);
    return true;
}

bool Driver::startGame() {
    auto menu = waitFor("Start Menu");
    if (!menu) return fail("no start menu");
    int x, y;
    centredPoint(*menu, kSetupW, kSetupH, 2820 + 4275 / 2, 5280 + 495 / 2, x, y);
    click(d_, x, y);
    return nameHomePlanet();
}

// Bright blobs on the map are its bodies. A planet of the current player
// flies a flag of the side panel's colour: the bodies with most of that
// colour near them are selected first, and ENTER opens the colony screen of
// one that belongs to the player.
bool Driver::openColony() {
    auto map = waitFor("Starvault - Main Map");
    if (!map) return fail("no map");
    focus(d_, map->window);
    // The side panel stands 150 twips from the right edge, 2595 wide; its
    // own colour shows in its margin.
    const int panel = (2595 + 150) / 15, w = map->width - panel, h = map->height, step = 4;
    XImage* img = XGetImage(d_, map->window, 0, 0, map->width, h, AllPlanes, ZPixmap);
    if (!img) return fail("no picture of the map");
    // The side panel's margin, 4 pixels wide: the most frequent colour about
    // its left edge that is not the map's black.
    std::vector<unsigned long> margin;
    for (int x = std::max(0, w - 6); x < std::min(map->width, w + 14); ++x)
        for (int y = h / 4; y < 3 * h / 4; y += 8) {
            const unsigned long p = XGetPixel(img, x, y) & 0xffffff;
            if (std::max({(p >> 16) & 255, (p >> 8) & 255, p & 255}) >= 40) margin.push_back(p);
        }
    std::sort(margin.begin(), margin.end());
    unsigned long flag = 0;
    for (size_t i = 0, best = 0; i < margin.size();) {
        size_t j = i;
        while (j < margin.size() && margin[j] == margin[i]) ++j;
        if (j - i > best) best = j - i, flag = margin[i];
        i = j;
    }
    auto near = [](unsigned long a, unsigned long b) {
        int dist = 0;
        for (int shift : {16, 8, 0}) dist += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
        return dist < 60;
    };
    const int cw = w / step, ch = h / step;
    std::vector<char> bright(static_cast<size_t>(cw) * ch, 0);
    for (int cy = 0; cy < ch; ++cy)
        for (int cx = 0; cx < cw; ++cx) {
            const unsigned long p = XGetPixel(img, cx * step, cy * step);
            bright[cy * cw + cx] = std::max({(p >> 16) & 255, (p >> 8) & 255, p & 255}) > 90;
        }
    struct Blob { int cells; double x, y; int flagged; };
    std::vector<Blob> blobs;
    for (int start = 0; start < cw * ch; ++start) {
        if (bright[start] != 1) continue;
        Blob b{0, 0, 0, 0};
        std::vector<int> todo{start};
        bright[start] = 2;
        while (!todo.empty()) {
            const int c = todo.back();
            todo.pop_back();
            ++b.cells;
            b.x += c % cw;
            b.y += c / cw;
            const int cx = c % cw, cy = c / cw;
            const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
            for (auto& n : next)
                if (n[0] >= 0 && n[0] < cw && n[1] >= 0 && n[1] < ch && bright[n[1] * cw + n[0]] == 1) {
                    bright[n[1] * cw + n[0]] = 2;
                    todo.push_back(n[1] * cw + n[0]);
                }
        }
        if (b.cells < 6) continue;
        b.x = b.x / b.cells * step;
        b.y = b.y / b.cells * step;
        for (int y = std::max(0, int(b.y) - 30); y < std::min(h, int(b.y) + 30); ++y)
            for (int x = std::max(0, int(b.x) - 30); x < std::min(w, int(b.x) + 30); ++x)
                b.flagged += near(XGetPixel(img, x, y), flag);
        blobs.push_back(b);
    }
    XDestroyImage(img);
    std::stable_sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.flagged > b.flagged; });
    if (std::getenv("STARTUP_BENCH_VERBOSE")) {
        std::fprintf(stderr, "flag colour %06lx\n", flag);
        for (const Blob& b : blobs) std::fprintf(stderr, "  body at %.0f,%.0f: %d cells, %d flag pixels\n", b.x, b.y, b.cells, b.flagged);
    }
    for (const Blob& b : blobs) {
        click(d_, map->x + static_cast<int>(b.x), map->y + static_cast<int>(b.y));
        sleepMs(150);
        key(d_, "alt+e");
        if (waitFor("Colony Screen", 1.0)) {
            sleepMs(300);
            return true;
        }
    }
    return fail("no colony screen opened from " + std::to_string(blobs.size()) + " bodies");
}

bool Driver::colonyTour() {
    if (!find("Colony Screen") && !openColony()) return false;
    return accessKey("Colony Screen", "alt+p", "Production Screen") &&
           accessKey("Production Screen", "alt+t", "Construction") && closeWith("Construction", "alt+c") &&
           accessKey("Production Screen", "alt+a", "Army") && closeWith("Army", "alt+c") &&
           accessKey("Production Screen", "alt+f", "Fleet") && closeWith("Fleet", "alt+c") &&
           closeWith("Production Screen", "alt+d") && accessKey("Colony Screen", "alt+r", "Research") &&
           closeWith("Research", "alt+c") && closeWith("Colony Screen", "alt+c");
}

bool Driver::endTurns(int n) {
    for (int i = 0; i < n; ++i) {
        if (!keys("Starvault - Main Map", {"alt+t"})) return fail("no map");
        sleepMs(400);
        // A player's first turn asks for the home planet's name.
        if (waitFor("Name", 0.6) && !nameHomePlanet()) return false;
    }
    return true;
}

bool Driver::newGameFromMap() {
    if (!keys("Starvault - Main Map", {"alt+g", "n"})) return fail("no map");
    if (!waitFor("Starvault", 5)) return fail("no question before New Game");
    sleepMs(300);
    if (!closeWith("Starvault", "alt+y")) return false;
    if (!waitFor("Start Menu")) return fail("no start menu after New Game");
    sleepMs(500);
    if (!menuButton(840)) return false;  // "New Game": the setup panel
    sleepMs(400);
    return startGame();
}

bool Driver::run(const std::string& step) {
    const size_t colon = step.find(':');
    const std::string name = step.substr(0, colon), arg = colon == std::string::npos ? "" : step.substr(colon + 1);
    if (name == "intro") return waitForIntro() ? true : fail("no intro");
    if (name == "epilogue") {
        auto intro = waitForIntro();
        if (!intro) return fail("no intro");
        sleepMs(500);
        click(d_, intro->x + intro->width / 2, intro->y + intro->height / 2);
        sleepMs(300);
        return find("Intro") ? true : fail("the intro went");
    }
    if (name == "startmenu") return startMenu();
    if (name == "about") {
        if (!menuButton(2040)) return false;
        return waitFor("About: Starvault") ? true : fail("no about screen");
    }
    if (name == "close-about") {
        auto about = waitFor("About: Starvault");
        if (!about) return fail("no about screen");
        // Clear of the credits and the title: a click on the window closes it.
        click(d_, about->x + 12, about->y + about->height - 12);
        if (!waitGone("About: Starvault")) return fail("the about screen stayed");
        sleepMs(300);
        return true;
    }
    if (name == "newgame") {
        if (!menuButton(840)) return false;
        sleepMs(400);
        return true;
    }
    if (name == "start") return startGame();
    if (name == "colony") return openColony();
    if (name == "close-colony") return closeWith("Colony Screen", "alt+c");
    if (name == "colony-tour") return colonyTour();
    if (name == "save" || name == "load") {
        const std::string title = name == "save" ? "Save Game File" : "Load Saved Game File";
        if (!keys("Starvault - Main Map", {"alt+g", name == "save" ? "s" : "l"})) return fail("no map");
        if (!waitFor(title)) return fail("no \"" + title + "\"");
        sleepMs(500);
        if (!keys(title, {})) return fail("no \"" + title + "\"");
        type(d_, arg);
        key(d_, "Return");
        if (!waitGone(title)) return fail("\"" + title + "\" stayed");
        sleepMs(500);
        return true;
    }
    if (name == "map-about") {
        if (!keys("Starvault - Main Map", {"alt+h", "a"})) return fail("no map");
        if (!waitFor("About: Starvault")) return fail("no about screen from the map");
        sleepMs(1000);
        return run("close-about");
    }
    if (name == "sound-off") {
        if (!keys("Starvault - Main Map", {"alt+o", "s"})) return fail("no map");
        sleepMs(300);
        return true;
    }
    if (name == "endturns") return endTurns(std::max(1, std::atoi(arg.c_str())));
    if (name == "new-game") return newGameFromMap();
    if (name == "sleep") {
        sleepMs(std::atof(arg.c_str()) * 1000);
        return true;
    }
    return fail("no step \"" + step + "\"");
}

// ---------------------------------------------------------------------------
// Start-up timing

struct Program {
    std::string label, windowClass, command;
    bool galaxy = false;
    bool viaStart = false;  // the galaxy comes after START, timed from its click
    std::vector<double> window, cpu, drawn;
    int failures = 0;
};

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

// Processor time of all the threads of a process so far, in ms.
double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    double ns = 0;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
        double run = 0;
        if (in >> run) ns += run;
    }
    closedir(dir);
    return ns / 1e6;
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

void runOnce(Display* d, Program& p, double timeoutMs) {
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
    double tWindow = -1, tDrawn = -1, cpu = -1;
    while (nowMs() - t0 < timeoutMs) {
        XSync(d, False);
        if (anyWindow(d, p.windowClass)) {
            tWindow = nowMs() - t0;
            cpu = cpuMs(pid);
            break;
        }
        usleep(2000);
    }
    if (tWindow >= 0 && p.galaxy) {
        double from = t0;
        if (p.viaStart) {
            Driver driver(d);
            if (!driver.run("startmenu") || !driver.run("newgame")) std::fprintf(stderr, "  could not reach START\n");
            auto menu = windows(d, "starvault");
            int x = 0, y = 0;
            for (const Found& f : menu)
                if (f.title == "Start Menu") centredPoint(f, kSetupW, kSetupH, 2820 + 4275 / 2, 5280 + 495 / 2, x, y);
            from = nowMs();
            click(d, x, y);
        }
        while (nowMs() - t0 < timeoutMs + 30000) {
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
    if (cpu >= 0) p.cpu.push_back(cpu);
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
                 "usage: startup_bench window [-n RUNS] [--timeout S] [galaxy:|start:]LABEL|CLASS|COMMAND ...\n"
                 "       startup_bench drive STEP...\n");
    std::exit(2);
}

int timeWindows(Display* d, int argc, char** argv) {
    int runs = 11;
    double timeoutMs = 20000;
    std::vector<Program> programs;
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-n" && i + 1 < argc) {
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

    for (int r = 0; r < runs; ++r)
        for (Program& p : programs) {
            runOnce(d, p, timeoutMs);
            usleep(300000);
        }

    std::printf("%-16s %5s %10s %10s %16s %7s\n", "program", "runs", "window ms", "CPU ms", "galaxy ms", "failed");
    for (const Program& p : programs) {
        char drawn[32] = "-";
        if (p.galaxy)
            std::snprintf(drawn, sizeof drawn, "%.0f %s", median(p.drawn), p.viaStart ? "(START)" : "(exec)");
        std::printf("%-16s %5d %10.0f %10.0f %16s %7d\n", p.label.c_str(), runs, median(p.window), median(p.cpu),
                    drawn, p.failures);
    }
    for (const Program& p : programs)
        std::printf("= %s %.1f %.1f %.1f\n", p.label.c_str(), median(p.window), median(p.cpu),
                    p.galaxy ? median(p.drawn) : -1.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage();
    const std::string mode = argv[1];
    if (mode != "window" && mode != "drive") usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_bench: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    int status = 0;
    if (mode == "window") {
        status = timeWindows(d, argc - 2, argv + 2);
    } else {
        Driver driver(d);
        for (int i = 2; i < argc && status == 0; ++i)
            if (!driver.run(argv[i])) {
                std::fprintf(stderr, "drive: step \"%s\" failed\n", argv[i]);
                status = 1;
            }
    }
    XCloseDisplay(d);
    return status;
}
