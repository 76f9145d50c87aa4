#pragma once

namespace abacus {

// Builds the page's window and leaves it to the browser's events; a window
// that cannot be built shows the error box's text instead. Returns 0, or -1
// after the error.
int run_page();

}  // namespace abacus
