// What a screen reader finds in the page, read from Chromium's accessibility
// tree: every field a text box named by its label, described by its working
// (also its tooltip), and the button by its caption; the workings follow a
// typed price as the window model writes them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/explanation.h"
#include "page_channel.h"
#include "window_model/accessible_name.h"
#include "window_model/window_description.h"

namespace abacus {
namespace {

struct AccessibleControl {
  std::string role, name, description, title;
};

std::map<std::string, AccessibleControl> accessible_controls() {
  const auto answer = web_page::ask("accessibility");
  std::map<std::string, AccessibleControl> found;
  for (std::size_t at = 0; at + 5 <= answer.size(); at += 5) {
    found[answer[at]] = {answer[at + 1], answer[at + 2], answer[at + 3], answer[at + 4]};
  }
  return found;
}

// Every field and the button as the page shows them, against the window
// model with the calculator in the same state; one line for each difference.
void expect_what_the_model_gives(const Calculator& calculator) {
  const auto found = accessible_controls();
  std::string differences;
  auto differ = [&](std::string_view control, std::string_view what, const std::string& shown,
                    const std::string& expected) {
    if (shown == expected) return;
    differences += std::string(control) + "'s " + std::string(what) + " is \"" + shown +
                   "\", expected \"" + expected + "\"\n";
  };
  int fields = 0;
  for (const ControlDescription& row : window_description()) {
    if (row.type != ControlType::field && row.type != ControlType::button) continue;
    const std::string name(row.name);
    const auto control = found.find(name);
    if (control == found.end()) {
      differences += name + " is not in the accessibility tree\n";
      continue;
    }
    const AccessibleControl& shown = control->second;
    differ(name, "name", shown.name, accessible_name(row));
    if (row.type == ControlType::button) {
      differ(name, "role", shown.role, "button");
      continue;
    }
    ++fields;
    differ(name, "role", shown.role, "textbox");
    const std::string working = explain_field(calculator.fields(), name);
    differ(name, "description", shown.description, working);
    differ(name, "tooltip", shown.title, working);
  }
  EXPECT_EQ(fields, 88);
  EXPECT_EQ(differences, "");
}

TEST(FieldAccessibility, NamesAndWorkingsAtTheStart) {
  web_page::ask("open");
  expect_what_the_model_gives(Calculator());
}

// A price typed and left rewrites the workings of everything it ripples to.
TEST(FieldAccessibility, WorkingsFollowATypedPrice) {
  web_page::ask("open");
  const std::string_view pearl = "编辑框_魔法珍珠";
  web_page::ask("focus_at_end", {pearl});
  web_page::ask("type", {"5"});
  web_page::ask("key", {"tab"});
  Calculator calculator;
  const FieldIndex field = calculator.fields().index_of(pearl);
  calculator.fields().user_change(field, "5");
  calculator.fields().focus_lost(field);
  expect_what_the_model_gives(calculator);
}

}  // namespace
}  // namespace abacus
