// Watches one start of a windowed program from outside, on the X server, as
// a player's eye would: when its first window is drawn, when the window a key
// opens is drawn, how much memory it took, and, when asked, how soon a click
// changes the screen and how much processor time a click costs.
//
//   startup_probe [--table WxH --deal-key KEY --click X,Y ...] -- PROGRAM ARGS...
//
// Prints one line of name=value figures. "Drawn" is the last change of a few
// pixels across the window's place on the screen before they stay still for
// a while; the times are taken from the moment the program is started or the
// key is sent. The windows are expected centred on the screen.
//
// A click is a press and a release with the pointer already resting on the
// point: the move there, and the entering and hovering it brings, come
// before the count. Processor time is counted over the clicks and then over
// an equal stretch without any (cpu_idle_per_click_ms), which shows what
// timers and threads would add to the clicks' figure.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Point {
    int x;
    int y;
};

Display* display = nullptr;
Window root = 0;

unsigned long pixelAt(Point p)
{
    XImage* image = XGetImage(display, root, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

// Polls the points until none has changed for `still` ms (or `limit` ms have
// passed); returns the time of the last change after `from`, or -1 if none.
// Unless `mustChange`, points that stay as they are from the start count as
// settled.
double lastChange(const std::vector<Point>& points, Clock::time_point from, double still, double limit,
                  bool mustChange = true)
{
    std::vector<unsigned long> seen;
    for (Point p : points) seen.push_back(pixelAt(p));
    double last = -1;
    for (;;) {
        const double now = msSince(from);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const unsigned long pixel = pixelAt(points[k]);
            if (pixel != seen[k]) {
                seen[k] = pixel;
                last = now;
            }
        }
        const bool settled = last >= 0 ? now - last > still : !mustChange && now > still;
        if (settled || now > limit) return last;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Time to the first change of any point, or -1 within `limit` ms.
double firstChange(const std::vector<Point>& points, Clock::time_point from, double limit)
{
    std::vector<unsigned long> seen;
    for (Point p : points) seen.push_back(pixelAt(p));
    for (;;) {
        for (std::size_t k = 0; k < points.size(); ++k)
            if (pixelAt(points[k]) != seen[k]) return msSince(from);
        if (msSince(from) > limit) return -1;
    }
}

long statusKilobytes(pid_t pid, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

// Processor time of every thread of the process, in nanoseconds.
double cpuNanoseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            if (in >> ns) total += ns;
        }
        closedir(dir);
    }
    return total;
}

void key(KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(display, sym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void moveTo(Point at)
{
    XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
    XFlush(display);
}
void press()
{
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
}
void release()
{
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// The client area's top-left corner and size of the active window.
bool activeWindow(Point& origin, int& width, int& height)
{
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, active, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) !=
            Success ||
        !data || count == 0)
        return false;
    const Window window = *reinterpret_cast<Window*>(data);
    XFree(data);
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(display, window, &attributes)) return false;
    Window child;
    XTranslateCoordinates(display, window, root, 0, 0, &origin.x, &origin.y, &child);
    width = attributes.width;
    height = attributes.height;
    return true;
}

double median(std::vector<double> values)
{
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    int tableWidth = 0, tableHeight = 0;
    KeySym dealKey = NoSymbol;
    std::vector<Point> candidates;
    int clicks = 0;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string a = argv[first];
        if (a == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc) return 2;
        const char* v = argv[++first];
        if (a == "--table") std::sscanf(v, "%dx%d", &tableWidth, &tableHeight);
        else if (a == "--deal-key") dealKey = XStringToKeysym(v);
        else if (a == "--clicks") clicks = std::atoi(v);
        else if (a == "--click") {
            Point p{};
            std::sscanf(v, "%d,%d", &p.x, &p.y);
            candidates.push_back(p);
        } else {
            std::fprintf(stderr, "startup_probe: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (first >= argc) {
        std::fputs("usage: startup_probe [--table WxH --deal-key KEY --clicks N --click X,Y ...] -- PROGRAM ARGS...\n",
                   stderr);
        return 2;
    }
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("startup_probe: no X display\n", stderr);
        return 2;
    }
    root = DefaultRootWindow(display);
    const int cx = DisplayWidth(display, DefaultScreen(display)) / 2;
    const int cy = DisplayHeight(display, DefaultScreen(display)) / 2;
    // Inside a 400 x 300 window at the centre, and inside a larger second
    // window but outside the first.
    const std::vector<Point> firstPoints{{cx, cy}, {cx - 150, cy - 100}, {cx + 150, cy - 100}, {cx - 150, cy + 100},
                                         {cx + 150, cy + 100}};
    const std::vector<Point> secondPoints{{cx - 300, cy}, {cx + 300, cy}, {cx, cy - 200}, {cx, cy + 200},
                                          {cx - 300, cy + 200}};

    const Clock::time_point launched = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    const double firstDrawn = lastChange(firstPoints, launched, 300, 10000);
    const long firstPeak = statusKilobytes(pid, "VmHWM:");

    const Clock::time_point keyed = Clock::now();
    key(XK_a);
    const double secondDrawn = lastChange(secondPoints, keyed, 300, 10000);
    const long secondPeak = statusKilobytes(pid, "VmHWM:");

    std::printf("first_drawn_ms=%.2f first_peak_kB=%ld second_drawn_ms=%.2f second_peak_kB=%ld", firstDrawn,
                firstPeak, secondDrawn, secondPeak);

    Point origin{};
    int width = 0, height = 0;
    if (clicks > 0 && dealKey != NoSymbol && activeWindow(origin, width, height)) {
        key(dealKey);
        lastChange(secondPoints, Clock::now(), 300, 5000, false);
        // The table fills the client area below the menu bar.
        const Point table{origin.x + (width - tableWidth), origin.y + (height - tableHeight)};
        std::vector<double> latencies;
        double cpu = 0, idle = 0;
        for (Point c : candidates) {
            const Point at{table.x + c.x, table.y + c.y};
            // The frame of a selected card runs along its edges.
            const std::vector<Point> edges{{at.x - 24, at.y}, {at.x, at.y - 36}, {at.x + 24, at.y}};
            moveTo(at);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const Clock::time_point started = Clock::now();
            const double before = cpuNanoseconds(pid);
            for (int k = 0; k < clicks; ++k) {
                const Clock::time_point clicked = Clock::now();
                press();
                const double changed = firstChange(edges, clicked, 300);
                release();
                if (changed < 0) break;  // a card that cannot be selected: try the next
                latencies.push_back(changed);
                lastChange(edges, Clock::now(), 30, 1000, false);
            }
            if (!latencies.empty()) {
                const double count = static_cast<double>(latencies.size());
                cpu = (cpuNanoseconds(pid) - before) / 1e6 / count;
                const double lasted = msSince(started);
                const double quiet = cpuNanoseconds(pid);
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(lasted));
                idle = (cpuNanoseconds(pid) - quiet) / 1e6 / count;
                break;
            }
        }
        std::printf(" clicks=%zu click_to_pixel_median_ms=%.3f click_to_pixel_worst_ms=%.3f cpu_per_click_ms=%.3f"
                    " cpu_idle_per_click_ms=%.3f",
                    latencies.size(), median(latencies),
                    latencies.empty() ? -1.0 : *std::max_element(latencies.begin(), latencies.end()), cpu, idle);
    }
    std::printf("\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return firstDrawn < 0 || secondDrawn < 0 ? 1 : 0;
}
