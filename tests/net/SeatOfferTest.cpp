// The seats a host offers change while the server runs: none yet, more
// later, and a seat handed to the computer takes its player off.

#include <gtest/gtest.h>

#include "Loopback.h"

namespace kalvo::net::test {
namespace {

class SeatOffer : public Loopback {
 protected:
  // A window that tries to join and is refused: the reason it is shown.
  QString refusal() {
    Joiner j(clock);
    j.client.join(url(), QString::fromLatin1(Code));
    waitFor([&] { return !j.client.endReason().isEmpty(); });
    return j.client.endReason();
  }
};

TEST_F(SeatOffer, NoOneJoinsBeforeTheSeatsAreOfferedAndThenTheyDo) {
  host.startUp();
  serve({});
  EXPECT_EQ(refusal(), "Ведущий ещё не открыл места игроков: войдите чуть позже");
  server->setSeats({{2, "Аня"}});
  auto anna = join();
  EXPECT_EQ(anna->client.seat(), 2);
  EXPECT_TRUE(server->seatTaken(2));
}

TEST_F(SeatOffer, ASeatGivenUpTakesItsPlayerOffAndKeepsTheOthers) {
  host.startUp();
  serve({{1, "Борис"}, {2, "Аня"}});
  auto boris = join({}, "Борис");
  auto anna = join({}, "Аня");
  ASSERT_EQ(boris->client.seat(), 1);
  ASSERT_EQ(anna->client.seat(), 2);
  server->setSeats({{2, "Аня"}});
  ASSERT_TRUE(waitFor([&] { return !boris->client.endReason().isEmpty(); }));
  EXPECT_EQ(boris->client.endReason(), "Ведущий отдал ваше место компьютеру");
  EXPECT_FALSE(server->seatTaken(1));
  EXPECT_FALSE(server->seatWaited(1)) << "a seat given up is not waited for";
  EXPECT_TRUE(server->seatTaken(2));
  EXPECT_TRUE(anna->client.joined());
  EXPECT_EQ(refusal(), "Все места игроков за другими компьютерами заняты");
}

// Once every seat has been handed to the computer, a joiner is told that
// none is left, not that none has been opened yet.
TEST_F(SeatOffer, NoSeatLeftIsToldAsSuch) {
  host.startUp();
  serve({{1, "Борис"}});
  server->setSeats({});
  EXPECT_EQ(refusal(), "В этой игре больше нет мест для игроков за другими компьютерами");
}

// A port another program holds is said in Russian, not in the toolkit's
// English words.
TEST_F(SeatOffer, APortThatIsTakenIsSaidInRussian) {
  host.startUp();
  serve({});
  HostServer::Options options;
  options.address = QHostAddress::LocalHost;
  options.port = server->port();
  HostServer second(
      host.mirror, host.main, [] { return 0; }, options);
  QString error;
  EXPECT_FALSE(second.listen(&error));
  EXPECT_EQ(error.toStdString(), "Не удаётся ждать игроков на порту " +
                                     std::to_string(server->port()) +
                                     ": порт уже занят другой программой.");
}

}  // namespace
}  // namespace kalvo::net::test
