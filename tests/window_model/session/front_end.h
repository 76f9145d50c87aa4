#pragma once

// What a front end's session test gives the session tests that every front
// end runs (front_end_session_test.cpp): its real window, the ways its
// toolkit may differ, and how much CI plays.

#include <cstddef>
#include <memory>

#include "window_model/session/session_reference.h"
#include "window_model/session/session_run.h"

namespace abacus::session {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual std::unique_ptr<SessionWindow> make_window() const = 0;
  virtual Toolkit toolkit() const = 0;
  // The random steps that CI plays by default: about a minute.
  virtual long random_steps() const = 0;
  // What the program's own event loop would do between a player's steps,
  // after `done` steps of a long session.
  virtual void between_steps(std::size_t done) const = 0;
};

// Defined by each front end's session test.
const FrontEnd& front_end();

}  // namespace abacus::session
