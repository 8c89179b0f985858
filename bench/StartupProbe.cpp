// Starts a program and reports how long it took until its first top-level
// window was mapped on the X server, the peak memory (resident set) the
// program had used by then, and the processor time its threads had taken,
// which a busy machine disturbs less than the wall clock.
// Usage: kalvo_startup_probe PROGRAM [ARGS...]
// Prints "<milliseconds> <peak kB> <processor milliseconds>" and ends the
// program.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

long peakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// The time each thread has run, from /proc/PID/task/*/schedstat (its first
// field, in nanoseconds).
double processorMs(pid_t pid) {
  double ns = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream stat(task.path() / "schedstat");
    double run = 0;
    if (stat >> run) ns += run;
  }
  return ns / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror("exec");
    _exit(127);
  }

  int status = 0;
  while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
    std::free(event);
    if (mapped) break;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "the program ended before showing a window\n");
      return 1;
    }
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const long peak = peakResidentKb(child);
  const double processor = processorMs(child);
  kill(child, SIGTERM);
  waitpid(child, &status, 0);
  xcb_disconnect(x);

  std::printf("%.1f %ld %.1f\n", std::chrono::duration<double, std::milli>(elapsed).count(), peak,
              processor);
  return 0;
}
