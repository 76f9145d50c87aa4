// What a screen reader finds in the page, read from Chromium's accessibility
// tree: every field a text box named by its label and the button by its
// caption; each field, as the focus reaches it, described by its working
// (also its tooltip) as the window model makes it from the calculator's
// state at that moment.

#include <gtest/gtest.h>

#include <chrono>

#include <map>
#include <string>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/explanation.h"
#include "page_channel.h"
#include "page_steps.h"
#include "window_model/accessible_name.h"
#include "window_model/tab_order.h"
#include "window_model/window_description.h"

namespace abacus {
namespace {

struct AccessibleControl {
  std::string role, name, description, title;
};

constexpr std::size_t kFieldsPerControl = 5;

AccessibleControl accessible_control(const std::vector<std::string>& answer, std::size_t at) {
  return {answer.at(at + 1), answer.at(at + 2), answer.at(at + 3), answer.at(at + 4)};
}

std::map<std::string, AccessibleControl> accessible_controls() {
  const auto answer = web_page::ask("accessibility");
  std::map<std::string, AccessibleControl> found;
  for (std::size_t at = 0; at + kFieldsPerControl <= answer.size(); at += kFieldsPerControl) {
    found[answer[at]] = accessible_control(answer, at);
  }
  return found;
}

// The working as an accessible description: Chromium computes a
// description as one line, each run of white space (the working's line
// ends) one space.
std::string as_one_line(std::string_view text) {
  std::string line;
  bool space = false;
  for (const char character : text) {
    if (character == ' ' || character == '\n' || character == '\t' || character == '\r') {
      space = true;
      continue;
    }
    if (space && !line.empty()) line += ' ';
    space = false;
    line += character;
  }
  return line;
}

// One line for each difference, so that a failure names every control.
void differ(std::string& differences, std::string_view control, std::string_view what,
            const std::string& shown, const std::string& expected) {
  if (shown == expected) return;
  differences += std::string(control) + "'s " + std::string(what) + " is \"" + shown +
                 "\", expected \"" + expected + "\"\n";
}

TEST(FieldAccessibility, EveryControlHasItsRoleAndName) {
  web_page::ask("open");
  const auto found = accessible_controls();
  std::string differences;
  int fields = 0;
  for (const ControlDescription& row : window_description()) {
    if (row.type != ControlType::field && row.type != ControlType::button) continue;
    const std::string name(row.name);
    const auto control = found.find(name);
    if (control == found.end()) {
      differences += name + " is not in the accessibility tree\n";
      continue;
    }
    fields += row.type == ControlType::field ? 1 : 0;
    differ(differences, name, "role", control->second.role,
           row.type == ControlType::field ? "textbox" : "button");
    differ(differences, name, "name", control->second.name, accessible_name(row));
  }
  EXPECT_EQ(fields, 88);
  EXPECT_EQ(differences, "");
}

// Every field's description in the tree at once, with the focus wherever it
// is: a screen reader reads a field's working without visiting it.
void expect_every_fields_working(const Calculator& calculator) {
  const auto found = accessible_controls();
  std::string differences;
  for (const ControlDescription& row : window_description()) {
    if (row.type != ControlType::field) continue;
    const std::string name(row.name);
    const auto control = found.find(name);
    const std::string shown = control == found.end() ? "" : control->second.description;
    differ(differences, name, "description", shown,
           as_one_line(explain_field(calculator.fields(), row.field)));
  }
  EXPECT_EQ(differences, "");
}

// Tabs through the whole window from the first field, reading each control
// as the focus reaches it, against the calculator in the same state.
void expect_workings_as_the_focus_reaches_them(const Calculator& calculator) {
  const auto description = window_description();
  std::string differences;
  for (const std::size_t row : tab_order(description)) {
    const ControlDescription& control = description[row];
    const auto answer = web_page::ask("accessible_focused");
    const std::string name(control.name);
    if (answer.at(0) != name) {
      differences += "the focus is in \"" + answer.at(0) + "\", expected " + name + "\n";
    } else if (control.type == ControlType::field) {
      const AccessibleControl shown = accessible_control(answer, 0);
      const std::string working = explain_field(calculator.fields(), control.field);
      differ(differences, name, "description", shown.description, as_one_line(working));
      differ(differences, name, "tooltip", shown.title, working);
    }
    web_page::play(session::press(session::Key::tab));
  }
  EXPECT_EQ(differences, "");
}

TEST(FieldAccessibility, EachFieldIsDescribedByItsWorkingAtTheStart) {
  web_page::ask("open");
  expect_every_fields_working(Calculator());
  expect_workings_as_the_focus_reaches_them(Calculator());
}

// A price typed and left rewrites the workings of everything it ripples to.
TEST(FieldAccessibility, WorkingsFollowATypedPrice) {
  web_page::ask("open");
  const std::string_view pearl = "编辑框_魔法珍珠";
  web_page::ask("type", {"5"});
  web_page::play(session::press(session::Key::shift_tab));
  web_page::play(session::press(session::Key::tab));
  Calculator calculator;
  const FieldIndex field = calculator.fields().index_of(pearl);
  calculator.fields().user_change(field, "5");
  calculator.fields().focus_lost(field);
  expect_every_fields_working(calculator);
  expect_workings_as_the_focus_reaches_them(calculator);
}

// The focused field's description follows what the player types into it: a
// product typed over no longer claims its recipe's result. (Its tooltip is
// made as the pointer comes onto the field.)
TEST(FieldAccessibility, TheFocusedFieldsWorkingFollowsItsText) {
  web_page::ask("open");
  constexpr Field crystal = "编辑框_魔力结晶";
  web_page::ask("focus_at_end", {crystal});
  web_page::ask("type", {"7"});
  Calculator calculator;
  calculator.fields().user_change(crystal.index(), "7");
  // Chromium sends the accessibility tree on after the change, not within
  // it: the description must follow within a moment, as a screen reader
  // would hear it.
  const std::string expected = as_one_line(explain_field(calculator.fields(), crystal));
  std::string described;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  do {
    described = web_page::ask("accessible_focused").at(3);
  } while (described != expected && std::chrono::steady_clock::now() < deadline);
  EXPECT_EQ(described, expected);
}

}  // namespace
}  // namespace abacus
