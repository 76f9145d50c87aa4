/*
 * Draws a field's context menu as page elements and turns clicks and keys on it into edit
 * commands. Each open() rebuilds the menu, filling lines_, enabled_ and items_ in step, one entry
 * per line with separators counted as disabled, so a line's index means the same in all three and
 * in its click receiver. clicked() and key() give a command only for an enabled entry, and move()
 * walks the focus among enabled entries only. close() drops the element and its items but keeps
 * lines_ and enabled_, so clicked() checks open_ first.
 */
#include "web_window/field_menu.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "web_window/page_elements.h"
#include "web_window/page_glue.h"
#include "web_window/page_markup.h"
#include "window_model/mnemonic.h"

namespace abacus {

using emscripten::val;

FieldMenu::FieldMenu(val window) : window_(std::move(window)), menu_(val::null()) {}

void FieldMenu::open(const EditMenuContext& box, int left, int top, int width, int height) {
  close();
  menu_ = make_element("div", "menu");
  set_attribute(menu_, "role", "menu");
  set_attribute(menu_, "tabindex", "-1");
  lines_ = edit_menu_lines(box.read_only);
  enabled_.clear();
  items_.clear();
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    const EditMenuLine& line = lines_[index];
    val item = make_element("div", line.is_separator() ? "separator" : "menuitem");
    if (line.is_separator()) {
      set_attribute(item, "role", "separator");
      enabled_.push_back(false);
    } else {
      const bool on = enabled(line.entry->command, box);
      set_attribute(item, "role", "menuitem");
      set_attribute(item, "tabindex", "-1");
      if (!on) set_attribute(item, "aria-disabled", "true");
      set_caption(item, line.entry->text);
      enabled_.push_back(on);
      // The click's receiver carries this line's index, which clicked() looks up.
      listen(item, "click", {Receiver::Kind::menu_line, static_cast<int>(index)});
    }
    menu_.call<void>("append", item);
    items_.push_back(item);
  }
  window_.call<void>("append", menu_);
  // The size is read only after the menu is in the window, since a detached element measures zero.
  const int menu_width = menu_["offsetWidth"].as<int>();
  const int menu_height = menu_["offsetHeight"].as<int>();
  // Example: left 300 in a window 400 wide with a menu 150 wide gives min(300, 250) = 250; a menu
  // wider than the window is pinned at 0.
  set_style(menu_, "left", pixels(std::max(0, std::min(left, width - menu_width))));
  // A menu that would pass the bottom opens above the point: top 350 with a menu 100 high in a
  // window 400 high gives 250.
  set_style(menu_, "top",
            pixels(top + menu_height > height ? std::max(0, top - menu_height) : top));
  open_ = true;
  // No entry is current until an arrow or Home/End moves, so Enter or Space chooses nothing before
  // that.
  current_ = -1;
  menu_.call<void>("focus");
}

void FieldMenu::close() {
  if (!open_) return;
  open_ = false;
  menu_.call<void>("remove");
  menu_ = val::null();
  items_.clear();
}

std::optional<EditCommand> FieldMenu::clicked(int line) const {
  if (!open_ || line < 0 || static_cast<std::size_t>(line) >= lines_.size()) return std::nullopt;
  if (!line_enabled(static_cast<std::size_t>(line))) return std::nullopt;
  return lines_[static_cast<std::size_t>(line)].entry->command;
}

bool FieldMenu::line_enabled(std::size_t line) const {
  return !lines_[line].is_separator() && enabled_[line];
}

void FieldMenu::move(int step) {
  const int count = static_cast<int>(lines_.size());
  int position = current_ < 0 ? (step > 0 ? -1 : count) : current_;
  for (int tried = 0; tried < count; ++tried) {
    // Wraps both ways: with 5 lines, position 0 and step -1 gives ((-1 % 5) + 5) % 5 = 4. At most
    // `count` lines are tried, so with none enabled current_ stays as it was.
    position = ((position + step) % count + count) % count;
    if (line_enabled(static_cast<std::size_t>(position))) {
      current_ = position;
      items_[static_cast<std::size_t>(position)].call<void>("focus");
      return;
    }
  }
}

std::optional<EditCommand> FieldMenu::key(val& event) {
  const std::string key = event["key"].as<std::string>();
  // Every key is cancelled, so none reaches the field or the page while the menu is open.
  event.call<void>("preventDefault");
  if (key == "Escape") {
    close();
  } else if (key == "ArrowDown") {
    move(1);
  } else if (key == "ArrowUp") {
    move(-1);
  } else if (key == "Home") {
    current_ = -1;
    move(1);
  } else if (key == "End") {
    current_ = -1;
    move(-1);
  } else if (key == "Enter" || key == " ") {
    if (current_ >= 0) return clicked(current_);
  } else if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    for (std::size_t line = 0; line < lines_.size(); ++line) {
      // The first enabled line whose accelerator matches the upper-cased key wins.
      if (line_enabled(line) && mnemonic_letter(lines_[line].entry->text) == letter) {
        return lines_[line].entry->command;
      }
    }
  }
  return std::nullopt;
}

bool FieldMenu::contains(const val& element) const {
  // Null and undefined targets are turned away before the DOM's contains() is called.
  return open_ && !element.isNull() && !element.isUndefined() &&
         menu_.call<bool>("contains", element);
}

}  // namespace abacus
