#pragma once
// A disk that fills up: while this object lives, no file of the process can
// grow beyond `bytes`, and a write past that fails (EFBIG) as on a full disk.
// It fails so for root too, unlike a folder without write permission.

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace kalvo::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

}  // namespace kalvo::test
