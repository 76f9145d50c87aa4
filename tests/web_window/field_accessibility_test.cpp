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
// model with the calculator in the same state.
void expect_what_the_model_gives(const Calculator& calculator) {
  const auto found = accessible_controls();
  int fields = 0;
  for (const ControlDescription& row : window_description()) {
    if (row.type != ControlType::field && row.type != ControlType::button) continue;
    const std::string name(row.name);
    const auto control = found.find(name);
    if (control == found.end()) {
      ADD_FAILURE() << name << " is not in the accessibility tree";
      continue;
    }
    EXPECT_EQ(control->second.name, accessible_name(row)) << name;
    if (row.type == ControlType::button) {
      EXPECT_EQ(control->second.role, "button") << name;
      continue;
    }
    ++fields;
    EXPECT_EQ(control->second.role, "textbox") << name;
    const std::string working = explain_field(calculator.fields(), name);
    EXPECT_EQ(control->second.description, working) << name;
    EXPECT_EQ(control->second.title, working) << name << "'s tooltip";
  }
  EXPECT_EQ(fields, 88);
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
