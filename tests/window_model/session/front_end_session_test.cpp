// The session tests that every front end runs through its real window
// (front_end.h): the table's sessions replayed, random sessions, and the
// long sessions that measure memory.

#include <gtest/gtest.h>

#include <string>

#include "window_model/session/front_end.h"
#include "window_model/session/replayed_sessions.h"
#include "window_model/session/session_run.h"

namespace abacus::session {
namespace {

class ReplayedSessions : public ::testing::TestWithParam<ReplayedSession> {};

TEST_P(ReplayedSessions, AgreeWithTheReference) {
  const auto window = front_end().make_window();
  const auto found = play_session(*window, GetParam().steps, front_end().toolkit());
  EXPECT_FALSE(found) << "step " << found->step << ": " << found->what;
}

INSTANTIATE_TEST_SUITE_P(Table, ReplayedSessions, ::testing::ValuesIn(replayed_sessions()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomSessions, AgreeWithTheReference) {
  const auto window = front_end().make_window();
  const auto failure = play_random_sessions(*window, session_budget(front_end().random_steps()),
                                            front_end().toolkit(),
                                            [] { return ::testing::Test::HasFatalFailure(); });
  EXPECT_FALSE(failure) << *failure;
}

// One long session (ABACUS_SESSION_STEPS, 100,000 by default), checked
// against the reference, with the process's memory at 1,000 steps, every
// 10,000 and at the end.
LongSessionResult play_long_session(bool with_megabyte_pastes) {
  const auto window = front_end().make_window();
  LongSessionResult result =
      play_long_session(*window, long_session_steps(with_megabyte_pastes), front_end().toolkit(),
                        [](std::size_t done) { front_end().between_steps(done); });
  EXPECT_FALSE(result.found) << "step " << result.found->step << ": " << result.found->what;
  return result;
}

// Opt-in (ABACUS_LONG_SESSION=1): figures to read, not a check. In the Qt
// window the memory grows with the megabyte pastes, and not through a leak:
// QLineEdit records one undo command (about 16 bytes) for every character
// inserted or removed, and only a program write into the field (setText)
// empties that list, which keeps its capacity. A megabyte pasted into a
// profit field, which has no length limit, and then replaced adds about
// 32 MiB; the undo history holds it as long as the field lives. The Win32
// EDIT keeps one undo step, which the next edit frees.
TEST(LongSession, ReportsMemory) {
  if (!long_sessions_wanted()) GTEST_SKIP() << "set ABACUS_LONG_SESSION=1";
  play_long_session(true);
}

// The same session without the megabyte pastes shows the window's own
// figures, and its heap stays flat.
TEST(LongSession, KeepsMemoryFlatWithoutMegabytePastes) {
  if (!long_sessions_wanted()) GTEST_SKIP() << "set ABACUS_LONG_SESSION=1";
  const auto growth = heap_growth(play_long_session(false));
  EXPECT_FALSE(growth) << *growth;
}

}  // namespace
}  // namespace abacus::session
