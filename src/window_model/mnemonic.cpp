/*
 * Reads the letter after a caption's first "&", and strips every "&" for speech.
 */
#include "window_model/mnemonic.h"

#include <algorithm>

namespace abacus {

char mnemonic_letter(std::string_view caption) {
  const std::size_t marker = caption.find('&');
  // A "&" ending the caption gives 0.
  if (marker == std::string_view::npos || marker + 1 >= caption.size()) return 0;
  const char letter = caption[marker + 1];
  // Lower case folds to upper, so "&d" gives 'D'; digits pass as they are.
  if (letter >= 'a' && letter <= 'z') return static_cast<char>(letter - 'a' + 'A');
  if ((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9')) return letter;
  return 0;
}

std::string caption_without_marker(std::string_view caption) {
  std::string spoken(caption);
  std::erase(spoken, '&');
  return spoken;
}

}  // namespace abacus
