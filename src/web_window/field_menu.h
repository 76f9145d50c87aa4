#pragma once

#include <emscripten/val.h>

#include <optional>
#include <vector>

#include "window_model/edit_menu.h"

namespace abacus {

// The window's own context menu of a field, drawn in the page: the lines
// edit_menu_lines() gives, each entry enabled as enabled() decides, its
// accelerator underlined. It takes the focus while it is open, so that the
// keys choose in it; the page gives the focus back to the field.
class FieldMenu {
 public:
  // `window` is the element the menu is drawn in.
  explicit FieldMenu(emscripten::val window);

  // Opens at (left, top) in the window's pixels, moved in where it would
  // reach past the window's `width` and `height`.
  void open(const EditMenuContext& box, int left, int top, int width, int height);
  void close();
  bool is_open() const { return open_; }

  // What a click on line `line` chooses, if anything.
  std::optional<EditCommand> clicked(int line) const;
  // What a key chooses; arrows and Home/End move among the enabled entries,
  // Esc closes. Every key is the menu's while it is open.
  std::optional<EditCommand> key(emscripten::val& event);

  // Whether `element` is the menu or inside it.
  bool contains(const emscripten::val& element) const;

 private:
  bool line_enabled(std::size_t line) const;
  void move(int step);

  emscripten::val window_;
  emscripten::val menu_;
  bool open_ = false;
  std::vector<EditMenuLine> lines_;
  std::vector<bool> enabled_;
  std::vector<emscripten::val> items_;
  int current_ = -1;
};

}  // namespace abacus
