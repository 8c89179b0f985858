// Starts a program and reports how long it took until its first top-level
// window was mapped on the X server, and the peak memory (resident set) the
// program had used by then. Usage: kalvo_startup_probe PROGRAM [ARGS...]
// Prints "<milliseconds> <peak kB>" and ends the program.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
  kill(child, SIGTERM);
  waitpid(child, &status, 0);
  xcb_disconnect(x);

  std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(elapsed).count(), peak);
  return 0;
}
