/*
 * Makes and names the steps a session plays: seeded random sessions, the fixed texts they draw
 * from, and their rendering as C++ table rows. Typed texts are built at run time, so they are
 * interned for the program's life to keep the string_views inside each Step valid. The tab order's
 * control names are computed once and used both ways: click(int) maps a position to a name, and
 * describe maps a click's name back to its position. literal escapes texts so a printed row
 * compiles back into the same steps.
 */
#include "window_model/session/session_step.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include "window_model/edit_menu.h"
#include "window_model/tab_order.h"

namespace abacus::session {

namespace {

// Each entry is one character, ASCII or a multibyte UTF-8 one; "0" appears twice, so it is drawn 2
// times in 23.
constexpr std::array<std::string_view, 23> kTypedCharacters = {
    "0", "1", "2",  "5",  "7",  "9",  ".",  "-",  "e",  "+", "E", "a",
    "x", "z", "１", "９", "．", "－", "魔", "价", "法", "0", "3"};

// Pastes that fit, overflow, carry line breaks, are multibyte, and price
// lists for the context menu's paste.
constexpr std::array<std::string_view, 16> kPastes = {
    "7",
    "12.5",
    "-3",
    "0.000001",
    "12345678901234567890",
    "9.87654321e+12",
    "5\n6",
    "8\r\n9",
    "\n4",
    "魔法１２",
    "１２３",
    "€5",
    "价格12",
    "魔法珍珠\t5\n蜂蜜 = 12\n专家ＨＰ：300",
    "数量\t3\r\n未知\t4\r\n",
    "1e39",
};

// The keys a session presses, the rarer ones last.
constexpr std::array<Step, 19> kKeySteps = {
    press(Key::backspace),
    press(Key::erase),
    press(Key::home),
    press(Key::end),
    press(Key::left),
    press(Key::right),
    press(Key::shift_home),
    press(Key::shift_end),
    press(Key::shift_left),
    press(Key::shift_right),
    press(Key::select_all),
    press(Key::cut),
    press(Key::copy),
    press(Key::paste),
    press(Key::undo),
    press(Key::redo),
    press(Key::tab),
    press(Key::shift_tab),
    alt("d"),
};

// A typed text kept for the program's life, each once.
std::string_view kept(std::string text) {
  static std::set<std::string, std::less<>> texts;
  // A duplicate text returns the stored element, so equal texts share one copy; set elements never
  // move when others are inserted, which keeps earlier views valid.
  return *texts.insert(std::move(text)).first;
}

std::string literal(std::string_view text) {
  std::ostringstream out;
  out << '"';
  for (const char byte : text) {
    const auto unit = static_cast<unsigned char>(byte);
    if (byte == '"' || byte == '\\') {
      out << '\\' << byte;
    } else if (byte == '\n') {
      out << "\\n";
    } else if (byte == '\r') {
      out << "\\r";
    } else if (byte == '\t') {
      out << "\\t";
    } else if (unit < 0x20) {
      out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int{unit} << std::dec
          << "\"\"";
    } else {
      out << byte;
    }
  }
  out << '"';
  return out.str();
}

}  // namespace

const std::string& megabyte_text() {
  static const std::string text = [] {
    std::string digits;
    digits.reserve(1 << 20);
    while (digits.size() < (1U << 20)) digits += "1234567890";
    digits.resize(1U << 20);
    return digits;
  }();
  return text;
}

const std::vector<std::string_view>& control_names() {
  static const std::vector<std::string_view> names = [] {
    const auto description = window_description();
    std::vector<std::string_view> found;
    for (const std::size_t row : tab_order(description)) found.push_back(description[row].name);
    return found;
  }();
  return names;
}

int tab_position(std::string_view control) {
  const auto& names = control_names();
  const auto found = std::find(names.begin(), names.end(), control);
  // describe calls this for every click step, so a click on a control outside the tab order throws
  // when the step is described.
  if (found == names.end()) throw std::invalid_argument("no control " + std::string(control));
  return static_cast<int>(found - names.begin());
}

Step click(int tab_position) {
  // at() throws for a position outside the tab order.
  return click(control_names().at(static_cast<std::size_t>(tab_position)));
}

std::vector<Step> random_steps(std::uint64_t seed, int count) {
  std::mt19937_64 random(seed);
  const int controls = static_cast<int>(tab_order(window_description()).size());
  const int commands = static_cast<int>(edit_menu_entries().size());
  auto below = [&random](int bound) {
    return static_cast<int>(std::uniform_int_distribution<int>(0, bound - 1)(random));
  };
  std::vector<Step> steps;
  steps.reserve(static_cast<std::size_t>(count));
  while (static_cast<int>(steps.size()) < count) {
    // Out of 1000 rolls: 80 click, 370 type 1 to 3 characters, 400 press a key, 79 paste a fixed
    // text, 1 megabyte paste, 70 menu commands.
    const int roll = below(1000);
    if (roll < 80) {
      steps.push_back(click(below(controls)));
    } else if (roll < 450) {
      std::string typed;
      for (int characters = 1 + below(3); characters > 0; --characters) {
        typed += kTypedCharacters[static_cast<std::size_t>(below(kTypedCharacters.size()))];
      }
      steps.push_back(type(kept(std::move(typed))));
    } else if (roll < 850) {
      // Tab, Shift+Tab and Alt+D less often than the keys that edit.
      const int last = below(4) == 0 ? static_cast<int>(kKeySteps.size()) : 15;
      steps.push_back(kKeySteps[static_cast<std::size_t>(below(last))]);
    } else if (roll < 929) {
      steps.push_back(paste(kPastes[static_cast<std::size_t>(below(kPastes.size()))]));
    } else if (roll < 930) {
      steps.push_back(paste_megabyte());
    } else {
      steps.push_back(menu(below(commands)));
    }
  }
  return steps;
}

// Each case prints the call that builds the same step in a table row; a click is printed by its
// tab position, which click(int) maps back to the name.
std::string describe(const Step& step) {
  switch (step.kind) {
    case StepKind::click:
      return "click(" + std::to_string(tab_position(step.control)) + ")";
    case StepKind::type:
      return "type(" + literal(step.text) + ")";
    case StepKind::key:
      return "press(Key::" + std::string(key_name(step.key).name) + ")";
    case StepKind::alt:
      return "alt(" + literal(step.text) + ")";
    case StepKind::paste:
      return "paste(" + literal(step.text) + ")";
    case StepKind::paste_megabyte:
      return "paste_megabyte()";
    case StepKind::menu:
      return "menu(" + std::to_string(step.command) + ")";
    case StepKind::input_method:
      return "input_method(" + literal(step.text) + ")";
    case StepKind::focus:
      return "focus(" + literal(step.control) + ")";
    case StepKind::write:
      return "write(" + literal(step.control) + ", " + literal(step.text) + ")";
  }
  return "?";
}

char menu_accelerator(int command) {
  const std::string_view text = edit_menu_entries()[static_cast<std::size_t>(command)].text;
  // The character right after the first '&'; with no '&', npos + 1 wraps to 0 and the text's first
  // character is returned.
  return text.at(text.find('&') + 1);
}

std::string as_table_row(std::string_view name, std::span<const Step> steps) {
  // The name is inserted without escaping; each step line ends in a comma, which an initialiser
  // list accepts.
  std::string row = "{\"" + std::string(name) + "\", {\n";
  for (const Step& step : steps) row += "    " + describe(step) + ",\n";
  row += "}},\n";
  return row;
}

}  // namespace abacus::session
