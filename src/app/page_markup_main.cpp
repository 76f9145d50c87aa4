// Writes the window's markup for the page's shell, when the page is built:
// the title, the style rules and the elements, each after a line naming its
// place in the shell. write_page_shell.py puts them there.
#include <cstdio>
#include <exception>

#include "web_window/page_markup.h"

int main() {
  try {
    const abacus::PageMarkup markup = abacus::page_markup(abacus::window_description());
    std::printf("@WINDOW_TITLE@\n%s\n@WINDOW_STYLE@\n%s\n@WINDOW_MARKUP@\n%s\n",
                markup.title.c_str(), markup.style.c_str(), markup.body.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "page_markup: %s\n", error.what());
    return 1;
  }
  return 0;
}
