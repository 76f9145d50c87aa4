#pragma once

#include <string>
#include <string_view>

namespace abacus {

// The one place where a field's text lives. Without a window it is a plain
// string; with the window it is the edit box itself, so that no second copy
// can go stale.
class TextCell {
 public:
  virtual ~TextCell() = default;

  // The whole current text, a copy.
  virtual std::string text() const = 0;

  // Shows the text. Raises no change notification of its own: the field
  // store raises exactly one after every write.
  virtual void set_text(std::string_view text) = 0;
};

}  // namespace abacus
