#pragma once

// Plays sessions through a front end's real window beside the reference,
// compares them after every step, and shrinks a session that disagrees.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "window_model/session/session_reference.h"
#include "window_model/session/session_step.h"

namespace abacus::session {

// A front end's real window as a session drives it.
class SessionWindow {
 public:
  virtual ~SessionWindow() = default;
  // A fresh window, shown and active, the focus in the first field and
  // kStartingClipboard on the clipboard.
  virtual void restart() = 0;
  // Plays the step with real input.
  virtual void play(const Step& step) = 0;
  virtual Snapshot snapshot() = 0;
};

// Where a session and the reference first disagreed.
struct Disagreement {
  int step = 0;  // the step's index
  std::string what;
};

// Plays the steps in a fresh window; the first disagreement, if any.
std::optional<Disagreement> play_session(SessionWindow& window, std::span<const Step> steps,
                                         Toolkit toolkit = {});

// The shortest run of steps found (by removing pieces, then single steps)
// that still disagrees, from a session that does.
std::vector<Step> shrink(SessionWindow& window, std::vector<Step> steps, Toolkit toolkit = {});

// How much a random-session test plays: ABACUS_SESSION_STEPS steps in all
// (a long soak sets it high), in sessions of ABACUS_SESSION_LENGTH steps,
// from ABACUS_SESSION_SEED; each has a default.
struct SessionBudget {
  std::uint64_t seed = 1;
  long total_steps = 0;
  int session_length = 200;
};
SessionBudget session_budget(long default_total_steps);

// Plays random sessions, one seed after the other, until the budget's steps
// are played, `broken` holds (the window failed a test's check) or a session
// disagrees; that one is shrunk. Prints the sessions and steps played per
// second. The report of the disagreement, if any.
std::optional<std::string> play_random_sessions(SessionWindow& window, const SessionBudget& budget,
                                                Toolkit toolkit,
                                                const std::function<bool()>& broken);

// The long session that measures memory: ABACUS_SESSION_STEPS steps
// (100,000 by default) from ABACUS_SESSION_SEED, played as one session; the
// megabyte pastes left out when asked.
std::vector<Step> long_session_steps(bool with_megabyte_pastes);

// What a long session found: the first disagreement, if any, and the heap in
// use at 1,000 steps and at the end (0 where the C library does not tell).
struct LongSessionResult {
  std::optional<Disagreement> found;
  std::size_t steps = 0;
  std::uint64_t heap_early = 0;
  std::uint64_t heap_end = 0;
};

// Whether the long sessions run: ABACUS_LONG_SESSION is set. They are
// opt-in, for a soak.
bool long_sessions_wanted();

// Plays the steps as one session beside the reference, printing the
// process's memory at 1,000 steps, every 10,000 and at the end. `after_step`
// runs after each step with the number done: what the front end's own event
// loop would do between a player's steps.
LongSessionResult play_long_session(SessionWindow& window, std::span<const Step> steps,
                                    Toolkit toolkit,
                                    const std::function<void(std::size_t done)>& after_step);

// How the heap grew from 1,000 steps to the end, where it grew by 256 bytes
// a step or more: a menu or a window part that is never freed takes
// kilobytes. Nothing where it stayed under, or where no heap figure is told.
std::optional<std::string> heap_growth(const LongSessionResult& result);

// The text of one disagreement: what differed, the shrunk session as a table
// row, and how to replay it.
std::string report(const Disagreement& found, std::span<const Step> shrunk, std::uint64_t seed);

}  // namespace abacus::session
