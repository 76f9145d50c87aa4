#pragma once

// Plays sessions through a front end's real window beside the reference,
// compares them after every step, and shrinks a session that disagrees.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "session/session_reference.h"
#include "session/session_step.h"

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

// The text of one disagreement: what differed, the shrunk session as a table
// row, and how to replay it.
std::string report(const Disagreement& found, std::span<const Step> shrunk, std::uint64_t seed);

}  // namespace abacus::session
