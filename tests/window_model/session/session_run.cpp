#include "session/session_run.h"

#include <cstdlib>
#include <sstream>

namespace abacus::session {

namespace {

long environment_number(const char* name, long fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  return std::strtol(value, nullptr, 10);
}

std::string shorten(const std::string& text) {
  if (text.size() <= 80) return '"' + text + '"';
  return '"' + text.substr(0, 40) + "\"... (" + std::to_string(text.size()) + " bytes)";
}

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
  if (shown.selection != expected.selection) {
    std::ostringstream out;
    out << "the selection is " << shown.selection.anchor << ".." << shown.selection.cursor
        << ", expected " << expected.selection.anchor << ".." << expected.selection.cursor;
    return out.str();
  }
  return std::nullopt;
}

}  // namespace

std::optional<Disagreement> play_session(SessionWindow& window, std::span<const Step> steps,
                                         Toolkit toolkit) {
  window.restart();
  Reference reference(toolkit);
  if (auto differs = difference(reference.snapshot(), window.snapshot())) {
    return Disagreement{-1, "at the start: " + *differs};
  }
  for (std::size_t index = 0; index < steps.size(); ++index) {
    window.play(steps[index]);
    const Snapshot shown = window.snapshot();
    std::optional<std::string> differs = reference.replay(steps[index], shown);
    if (!differs) differs = difference(reference.snapshot(), shown);
    if (differs)
      return Disagreement{static_cast<int>(index), describe(steps[index]) + ": " + *differs};
  }
  return std::nullopt;
}

std::vector<Step> shrink(SessionWindow& window, std::vector<Step> steps, Toolkit toolkit) {
  // Steps after the first disagreement never matter.
  if (const auto found = play_session(window, steps, toolkit); found && found->step >= 0) {
    steps.resize(static_cast<std::size_t>(found->step) + 1);
  }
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
  budget.seed = static_cast<std::uint64_t>(environment_number("ABACUS_SESSION_SEED", 1));
  budget.total_steps = environment_number("ABACUS_SESSION_STEPS", default_total_steps);
  budget.session_length =
      static_cast<int>(environment_number("ABACUS_SESSION_LENGTH", budget.session_length));
  return budget;
}

std::string report(const Disagreement& found, std::span<const Step> shrunk, std::uint64_t seed) {
  return "step " + std::to_string(found.step) + " of the session from seed " +
         std::to_string(seed) + ": " + found.what + "\nShrunk to " + std::to_string(shrunk.size()) +
         " steps; add this row to tests/window_model/session/replayed_sessions.h:\n" +
         as_table_row("seed_" + std::to_string(seed), shrunk);
}

}  // namespace abacus::session
