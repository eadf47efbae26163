// Starts a program and reports how long it takes until it maps its first top-level window on the
// X display and until it first draws into that window (a Qt window draws all its widgets in one
// go, so that is when it shows its content), the processor time it has used by each of the two,
// and its peak memory. The program is then ended.
// Usage: pixtallo-wait-for-map PROGRAM [ARGS...]
// Output: "mapped_ms=<ms> mapped_cpu_ms=<ms> drawn_ms=<ms> drawn_cpu_ms=<ms> peak_kib=<KiB>";
// exit 1 when the program maps no window or draws nothing into it within 30 s.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The processor time all threads of `process` have run so far, in milliseconds: the sum of the
// first field of each thread's schedstat, which the kernel keeps in nanoseconds (the tick counts
// of /proc/PID/stat step in 10 ms). Threads that have already ended are not counted.
double cpu_ms_so_far(pid_t process) {
    double ns = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double on_cpu = 0;
        if (stat >> on_cpu) {
            ns += on_cpu;
        }
    }
    return ns / 1e6;
}

// A point in the program's start: wall time since it was started, and its processor time.
struct Moment {
    double ms = 0;
    double cpu_ms = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damage_event = 0;
    int damage_error = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
        std::fprintf(stderr, "%s: cannot open the X display with its DAMAGE extension\n", argv[0]);
        return 2;
    }
    // Every window created or mapped as a child of the root is a top-level window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    const auto now = [&] {
        const std::chrono::duration<double, std::milli> since =
            std::chrono::steady_clock::now() - start;
        return Moment{since.count(), cpu_ms_so_far(child)};
    };
    std::optional<Moment> mapped;
    std::optional<Moment> drawn;
    Window window = None;
    const auto deadline = start + std::chrono::seconds(30);
    while (!drawn && std::chrono::steady_clock::now() < deadline) {
        while (!drawn && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                // Watched from its creation, so no drawing can come before the watch.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && !mapped) {
                mapped = now();
                window = event.xmap.window;
            } else if (event.type == damage_event + XDamageNotify && mapped &&
                       reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window) {
                drawn = now();
            }
        }
        if (!drawn) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Let it settle as a user would see it, then end it; the peak covers start-up and showing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (!mapped || !drawn) {
        std::fprintf(stderr, "%s: %s %s within 30 s\n", argv[0], argv[1],
                     mapped ? "drew nothing into its window" : "mapped no window");
        return 1;
    }
    std::printf("mapped_ms=%.1f mapped_cpu_ms=%.1f drawn_ms=%.1f drawn_cpu_ms=%.1f peak_kib=%ld\n",
                mapped->ms, mapped->cpu_ms, drawn->ms, drawn->cpu_ms, usage.ru_maxrss);
    return 0;
}
