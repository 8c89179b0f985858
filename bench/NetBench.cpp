// Figures of the network game on 127.0.0.1, host and joined window in one
// process: how long a click of the joined player takes until his window shows
// its result (median and 99th percentile), and the bytes the host sends him
// for one whole move of his. Goals: 16 ms median, under 50 KB a move.
//
//   kalvo_net_bench [clicks]

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Loopback.h"

namespace kalvo::net::test {
namespace {

// The test's host and joined window, measured instead of checked.
class NetBench : public Loopback {
 public:
  void TestBody() override {}

  // Boris, at the joined window, plays seat 1's first move whole.
  qint64 bytesForOneMove() {
    host.startUp();
    serve({{1, "Борис"}});
    auto boris = join();
    host.setUp({"Борис", "Аня"});
    caughtUp(*boris);
    const qint64 before = boris->client.bytesReceived();
    host.local.advance(2500);
    host.main.WaitForTyping();
    startSale(*boris);
    finishMove(*boris);
    return boris->client.bytesReceived() - before;
  }

  // Presses and releases of the currency switch: each changes what the
  // switch says, on the host and then in the joined window.
  std::vector<double> roundTrips(int clicks) {
    host.startUp();
    HostServer::Options options;
    options.messagesPerSecond = 1 << 20;  // the flood guard is not measured here
    serve({{1, "Борис"}}, options);
    auto boris = join();
    boris->client.setHostPace({1e9, 1e9, 1e12, 1e12});  // nor is the joined window's
    host.setUp({"Борис", "Аня"});
    host.local.advance(2500);
    host.main.WaitForTyping();
    caughtUp(*boris);
    std::vector<double> ms;
    for (int i = 0; i < clicks; ++i) {
      const std::string shown = boris->display.text(Ctl::Pontomon);
      const auto start = std::chrono::steady_clock::now();
      if (i % 2 == 0)
        boris->display.press(Ctl::Pontomon);
      else
        boris->display.release(Ctl::Pontomon);
      if (!waitFor([&] { return boris->display.text(Ctl::Pontomon) != shown; })) break;
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      ms.push_back(took.count());
    }
    return ms;
  }
};

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[at];
}

}  // namespace
}  // namespace kalvo::net::test

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int clicks = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
  using kalvo::net::test::NetBench;
  const qint64 bytes = NetBench().bytesForOneMove();
  const std::vector<double> ms = NetBench().roundTrips(clicks);
  if (ms.empty()) {
    std::fprintf(stderr, "no click came back\n");
    return 1;
  }
  std::printf("click round trip on 127.0.0.1, %zu clicks: median %.3f ms, p99 %.3f ms\n", ms.size(),
              kalvo::net::test::percentile(ms, 0.5), kalvo::net::test::percentile(ms, 0.99));
  std::printf("bytes sent to the joined window for one whole move: %lld\n",
              static_cast<long long>(bytes));
  return ::testing::Test::HasFailure() ? 1 : 0;
}
