// What a screen reader hears from the window, asked the way it asks: the
// field's accessible object through AccessibleObjectFromWindow on its
// window, then its name and description.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "accessible_reading.h"
#include "cost_model/catalogue.h"
#include "cost_model/explanation.h"
#include "win32_window/wide_text.h"
#include "window_driver.h"

namespace abacus::test {
namespace {

enum class AccessibleText { name, description };

// The control's name or description as a client reads it; nothing when the
// control gives no accessible object or no such text.
std::optional<std::string> accessible_text(HWND control, AccessibleText property) {
  const std::optional<HeardControl> heard = hear(control);
  if (!heard) return std::nullopt;
  return property == AccessibleText::name ? heard->name : heard->description;
}

TEST(Win32AccessibilityTest, EveryFieldIsNamedByTheLabelBesideIt) {
  WindowDriver driver;
  std::set<std::string_view> label_texts;
  for (const ControlDescription& row : window_description()) {
    if (row.type == ControlType::label) label_texts.insert(row.text);
  }
  int fields = 0;
  for (const ControlDescription& row : window_description()) {
    if (row.type != ControlType::field) continue;
    ++fields;
    const std::string_view label = catalogue_entry(row.name).label;
    EXPECT_TRUE(label_texts.contains(label)) << row.name;
    EXPECT_EQ(accessible_text(driver.control(row.name), AccessibleText::name), std::string(label))
        << row.name;
  }
  EXPECT_EQ(fields, 88);
}

TEST(Win32AccessibilityTest, TheButtonIsNamedByItsCaptionWithoutTheAmpersand) {
  WindowDriver driver;
  EXPECT_EQ(accessible_text(driver.control(kQuickClearButton), AccessibleText::name),
            "快速清零(D)");
}

// The description is the working with the numbers in the fields at the
// moment it is asked for, not those when the window was made.
TEST(Win32AccessibilityTest, AFieldDescribesItsWorkingWithTheCurrentNumbers) {
  WindowDriver driver;
  constexpr std::string_view kCrystal = "编辑框_魔力结晶";
  HWND crystal = driver.control(kCrystal);
  const FieldStore& fields = driver.fields();
  EXPECT_EQ(accessible_text(crystal, AccessibleText::description),
            explain_field(fields, catalogue_entry(kCrystal).field));

  driver.focus("编辑框_魔法珍珠");
  driver.type("5");
  const std::optional<std::string> after = accessible_text(crystal, AccessibleText::description);
  EXPECT_EQ(after, explain_field(fields, catalogue_entry(kCrystal).field));
  ASSERT_TRUE(after.has_value());
  EXPECT_NE(after->find("= 2 × 5 + 2 × 0"), std::string::npos) << *after;

  // An ingredient says where it goes, a product's product both parts.
  for (const std::string_view name : {"编辑框_魔法珍珠", "编辑框_上级元素结晶", "编辑框_总售价"}) {
    EXPECT_EQ(accessible_text(driver.control(name), AccessibleText::description),
              explain_field(fields, catalogue_entry(name).field))
        << name;
  }
}

}  // namespace
}  // namespace abacus::test
