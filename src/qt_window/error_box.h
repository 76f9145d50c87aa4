#pragma once

#include <QMessageBox>

#include <memory>
#include <string>

namespace abacus {

// The box through which a fatal error ends the program (its text:
// error_box_text), not yet shown: no owner window, caption kErrorBoxCaption,
// the critical icon and one OK button.
std::unique_ptr<QMessageBox> make_error_box(const std::string& text);

// Shows the box and returns when the player has dismissed it.
void show_error_box(const std::string& text);

}  // namespace abacus
