/*
 * Plays a session of steps through a SessionWindow beside a fresh Reference and compares their
 * snapshots after every step, stopping at the first disagreement. play_session is the basic run;
 * shrink calls it again and again on shorter step lists, and play_random_sessions feeds it seeded
 * sessions until a step budget is used, shrinking and reporting the first failure.
 * play_long_session plays one long session without the start check and samples process memory,
 * which heap_growth then judges. The budget and the opt-in for long sessions come from environment
 * variables.
 */
#include "window_model/session/session_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "window_model/session/process_memory.h"

namespace abacus::session {

namespace {

// Returns the fallback only when the variable is unset or empty; any other text goes through
// strtol, so text with no leading digits gives 0, not the fallback.
long environment_number(const char* name, long fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  return std::strtol(value, nullptr, 10);
}

std::string shorten(const std::string& text) {
  // Counted in bytes: a text up to 80 bytes is quoted whole, and a longer one keeps its first 40
  // bytes and its size, e.g. the megabyte paste ends in "... (1048576 bytes)".
  if (text.size() <= 80) return '"' + text + '"';
  return '"' + text.substr(0, 40) + "\"... (" + std::to_string(text.size()) + " bytes)";
}

// Checks in a fixed order (field count, each field's text, focus, selection) and returns only the
// first difference found; nullopt means the snapshots agree.
std::optional<std::string> difference(const Snapshot& expected, const Snapshot& shown) {
  if (shown.texts.size() != expected.texts.size()) return "the window has another field count";
  for (std::size_t field = 0; field < expected.texts.size(); ++field) {
    if (shown.texts[field] != expected.texts[field]) {
      return "field " + std::to_string(field) + " shows " + shorten(shown.texts[field]) +
             ", expected " + shorten(expected.texts[field]);
    }
  }
  if (shown.focused != expected.focused) {
    return "the focus is in " + shown.focused + ", expected " + expected.focused;
  }
  const bool same_ends = shown.selection.start() == expected.selection.start() &&
                         shown.selection.end() == expected.selection.end();
  // When the window reports where the caret end is, anchor and cursor must both match; otherwise
  // only start() and end() have to agree.
  if (shown.caret_end_shown ? shown.selection != expected.selection : !same_ends) {
    std::ostringstream out;
    out << "the selection is " << shown.selection.anchor << ".." << shown.selection.cursor
        << ", expected " << expected.selection.anchor << ".." << expected.selection.cursor;
    return out.str();
  }
  return std::nullopt;
}

// Plays the step in the window and the reference and compares them.
std::optional<Disagreement> play_step(SessionWindow& window, Reference& reference,
                                      std::span<const Step> steps, std::size_t index) {
  // The window plays first, and its snapshot goes to the reference's replay, which may report a
  // difference itself; only if it does not are the two snapshots compared.
  window.play(steps[index]);
  const Snapshot shown = window.snapshot();
  std::optional<std::string> differs = reference.replay(steps[index], shown);
  if (!differs) differs = difference(reference.snapshot(), shown);
  if (!differs) return std::nullopt;
  return Disagreement{static_cast<int>(index), describe(steps[index]) + ": " + *differs};
}

}  // namespace

std::optional<Disagreement> play_session(SessionWindow& window, std::span<const Step> steps,
                                         Toolkit toolkit) {
  // Both sides start fresh for each call; a difference before any step is reported with step -1.
  window.restart();
  Reference reference(toolkit);
  if (auto differs = difference(reference.snapshot(), window.snapshot())) {
    return Disagreement{-1, "at the start: " + *differs};
  }
  for (std::size_t index = 0; index < steps.size(); ++index) {
    if (auto found = play_step(window, reference, steps, index)) return found;
  }
  return std::nullopt;
}

// Only one disagreement is looked for, not the same one, so the shrunk list may fail in a
// different way. A session that never disagrees comes back only cut to nothing, unchanged.
std::vector<Step> shrink(SessionWindow& window, std::vector<Step> steps, Toolkit toolkit) {
  // Steps after the first disagreement never matter.
  if (const auto found = play_session(window, steps, toolkit); found && found->step >= 0) {
    steps.resize(static_cast<std::size_t>(found->step) + 1);
  }
  // Pieces halve each round: with 8 steps it tries removing [0,4) and [4,8), then pieces of 2,
  // then single steps. A removal that still disagrees is kept and the same start is tried again.
  // Every trial replays the whole list from a restart.
  for (std::size_t piece = steps.size() / 2; piece >= 1; piece /= 2) {
    for (std::size_t start = 0; start + piece <= steps.size();) {
      std::vector<Step> without = steps;
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(start),
                    without.begin() + static_cast<std::ptrdiff_t>(start + piece));
      if (play_session(window, without, toolkit)) {
        steps = std::move(without);
      } else {
        start += piece;
      }
    }
  }
  return steps;
}

SessionBudget session_budget(long default_total_steps) {
  SessionBudget budget;
  // A negative value wraps when cast to the unsigned seed; session_length falls back to the
  // struct's own default.
  budget.seed = static_cast<std::uint64_t>(environment_number("ABACUS_SESSION_SEED", 1));
  budget.total_steps = environment_number("ABACUS_SESSION_STEPS", default_total_steps);
  budget.session_length =
      static_cast<int>(environment_number("ABACUS_SESSION_LENGTH", budget.session_length));
  return budget;
}

std::optional<std::string> play_random_sessions(SessionWindow& window, const SessionBudget& budget,
                                                Toolkit toolkit,
                                                const std::function<bool()>& broken) {
  const auto start = std::chrono::steady_clock::now();
  long played = 0;
  int sessions = 0;
  // Seeds run one after the other from the budget's seed, and steps are counted a whole session at
  // a time, so the total can pass total_steps by up to one session.
  for (std::uint64_t seed = budget.seed; played < budget.total_steps; ++seed, ++sessions) {
    const std::vector<Step> steps = random_steps(seed, budget.session_length);
    const auto found = play_session(window, steps, toolkit);
    // Checked before the disagreement, so a window that failed the caller's check ends the run
    // with no report, leaving the failure to that check.
    if (broken()) return std::nullopt;
    if (found) return report(*found, shrink(window, steps, toolkit), seed);
    played += static_cast<long>(steps.size());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d sessions, %ld steps in %.1f s: %.2f sessions/s, %.1f steps/s\n", sessions, played,
              seconds, sessions / seconds, static_cast<double>(played) / seconds);
  return std::nullopt;
}

// The whole step count becomes one session; dropping the megabyte pastes after generating keeps
// the rest of that seed's sequence, so the session can be shorter than the count.
std::vector<Step> long_session_steps(bool with_megabyte_pastes) {
  const SessionBudget budget = session_budget(100'000);
  std::vector<Step> steps = random_steps(budget.seed, static_cast<int>(budget.total_steps));
  if (!with_megabyte_pastes) {
    std::erase_if(steps, [](const Step& step) { return step.kind == StepKind::paste_megabyte; });
  }
  return steps;
}

LongSessionResult play_long_session(SessionWindow& window, std::span<const Step> steps,
                                    Toolkit toolkit,
                                    const std::function<void(std::size_t done)>& after_step) {
  LongSessionResult result;
  result.steps = steps.size();
  window.restart();
  Reference reference(toolkit);
  for (std::size_t index = 0; index < steps.size(); ++index) {
    result.found = play_step(window, reference, steps, index);
    if (result.found) return result;
    const std::size_t done = index + 1;
    after_step(done);
    // Memory is sampled at step 1,000 and every multiple of 10,000; a session under 1,000 steps
    // leaves heap_early at 0, which heap_growth treats as no figure.
    if (done == 1'000 || done % 10'000 == 0) {
      const ProcessMemory memory = process_memory();
      print_memory(done, memory);
      if (done == 1'000) result.heap_early = memory.heap_in_use;
    }
  }
  const ProcessMemory end = process_memory();
  // Skips the end print when the last sample already fell on it; a disagreement returns earlier,
  // leaving heap_end at 0.
  if (steps.size() % 10'000 != 0) print_memory(steps.size(), end);
  result.heap_end = end.heap_in_use;
  return result;
}

bool long_sessions_wanted() {
  return std::getenv("ABACUS_LONG_SESSION") != nullptr;
}

std::optional<std::string> heap_growth(const LongSessionResult& result) {
  if (result.found || result.heap_early == 0 || result.heap_end == 0) return std::nullopt;
  // The allowance scales with all steps although measuring starts at step 1,000: 100,000 steps
  // allow 25,600,000 bytes, about 24.4 MiB, above the early figure.
  if (result.heap_end < result.heap_early + result.steps * 256) return std::nullopt;
  std::ostringstream out;
  out << "the heap grew from " << mebibytes(result.heap_early) << " MiB to "
      << mebibytes(result.heap_end) << " MiB in " << result.steps << " steps";
  return out.str();
}

std::string report(const Disagreement& found, std::span<const Step> shrunk, std::uint64_t seed) {
  return "step " + std::to_string(found.step) + " of the session from seed " +
         std::to_string(seed) + ": " + found.what + "\nShrunk to " + std::to_string(shrunk.size()) +
         " steps; add this row to tests/window_model/session/replayed_sessions.h:\n" +
         as_table_row("seed_" + std::to_string(seed), shrunk);
}

}  // namespace abacus::session
