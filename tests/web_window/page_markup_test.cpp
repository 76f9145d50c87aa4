// The built page as a browser receives it, read as text with no script
// run: every control of the window's description stands in the markup,
// nested in its group box's element, with the place and size the style
// sheet gives it, and every field with its text, name and kind. This is
// what the browser draws before the page's program has loaded.
//
//     web_page_markup_test <built page>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/catalogue.h"
#include "window_model/accessible_name.h"
#include "window_model/window_description.h"

namespace abacus {
namespace {

std::string page_path;

struct Element {
  std::string tag;
  std::map<std::string, std::string> attributes;
  std::optional<std::size_t> parent;  // in the list of elements
};

std::string unescaped(std::string_view text) {
  static const std::map<std::string_view, char> entities{
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    bool replaced = false;
    for (const auto& [entity, character] : entities) {
      if (text.substr(at).starts_with(entity)) {
        out += character;
        at += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[at++];
  }
  return out;
}

// The page's text, split into its body's elements before the first script
// and its style sheets' text. Enough of HTML for markup written by a
// program: quoted attributes, no comments, input as the one void element
// that the window uses.
struct ReadPage {
  std::vector<Element> elements;
  std::string style;
};

ReadPage read_page(const std::string& page) {
  ReadPage read;
  for (std::size_t at = page.find("<style>"); at != std::string::npos;
       at = page.find("<style>", at + 1)) {
    read.style += page.substr(at + 7, page.find("</style>", at) - at - 7);
  }
  const std::size_t body = page.find("<body>");
  const std::size_t script = page.find("<script", body);
  std::vector<std::size_t> open;
  std::size_t at = body + 6;
  while ((at = page.find('<', at)) < script) {
    const std::size_t end = page.find('>', at);
    const std::string tag = page.substr(at + 1, end - at - 1);
    at = end;
    if (tag.starts_with('/')) {
      if (open.empty()) ADD_FAILURE() << "</" << tag << "> closes nothing";
      if (!open.empty()) open.pop_back();
      continue;
    }
    Element element;
    std::istringstream words(tag);
    words >> element.tag;
    for (std::size_t pos = element.tag.size(); pos < tag.size();) {
      while (pos < tag.size() && tag[pos] == ' ') ++pos;
      const std::size_t name_end = tag.find_first_of(" =", pos);
      const std::string name = tag.substr(pos, name_end - pos);
      if (name_end == std::string::npos || tag[name_end] == ' ') {
        element.attributes[name] = "";
        pos = name_end;
        continue;
      }
      const std::size_t value_end = tag.find('"', name_end + 2);
      element.attributes[name] = unescaped(tag.substr(name_end + 2, value_end - name_end - 2));
      pos = value_end + 1;
    }
    if (!open.empty()) element.parent = open.back();
    read.elements.push_back(element);
    if (element.tag != "input") open.push_back(read.elements.size() - 1);
  }
  return read;
}

// The declarations of the style sheet's rule for one id: "#c12{left:4px;…}".
std::map<std::string, std::string> rule_for(const std::string& style, const std::string& id) {
  std::map<std::string, std::string> declarations;
  const std::string selector = "#" + id + "{";
  const std::size_t start = style.find(selector);
  if (start == std::string::npos) return declarations;
  std::istringstream body(
      style.substr(start + selector.size(), style.find('}', start) - start - selector.size()));
  for (std::string declaration; std::getline(body, declaration, ';');) {
    const std::size_t colon = declaration.find(':');
    declarations[declaration.substr(0, colon)] = declaration.substr(colon + 1);
  }
  return declarations;
}

std::string px(int value) {
  return std::to_string(value) + "px";
}

TEST(StaticPageMarkup, EveryControlStandsInTheMarkupAtItsPlace) {
  std::ifstream file(page_path, std::ios::binary);
  ASSERT_TRUE(file) << "no page at " << page_path;
  const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const ReadPage read = read_page(page);

  const std::span<const ControlDescription> description = window_description();
  std::map<std::string, std::size_t> by_index;
  for (std::size_t at = 0; at < read.elements.size(); ++at) {
    const auto found = read.elements[at].attributes.find("data-index");
    if (found != read.elements[at].attributes.end()) by_index[found->second] = at;
  }
  ASSERT_EQ(by_index.size(), description.size());

  std::map<GroupIndex, std::size_t> group_rows;
  for (std::size_t index = 0; index < description.size(); ++index) {
    if (description[index].type == ControlType::group_box) {
      group_rows[description[index].group] = index;
    }
  }
  std::size_t fields = 0;
  for (std::size_t index = 0; index < description.size(); ++index) {
    const ControlDescription& row = description[index];
    SCOPED_TRACE(std::string(row.name));
    ASSERT_TRUE(by_index.contains(std::to_string(index)));
    const Element& element = read.elements[by_index.at(std::to_string(index))];
    const auto attribute = [&](const std::string& name) -> std::optional<std::string> {
      const auto found = element.attributes.find(name);
      if (found == element.attributes.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(attribute("data-control"), std::string(row.name));
    if (row.type == ControlType::window) {
      EXPECT_EQ(attribute("class"), "window");
      continue;
    }
    // Within its group box's element, or the window's.
    const std::size_t parent = row.parent_group ? group_rows.at(*row.parent_group) : 0;
    ASSERT_TRUE(element.parent.has_value());
    EXPECT_EQ(read.elements[*element.parent].attributes.at("data-index"), std::to_string(parent));

    ASSERT_TRUE(attribute("id").has_value());
    const auto rule = rule_for(read.style, *attribute("id"));
    EXPECT_EQ(rule.contains("left") ? rule.at("left") : "", px(row.left));
    EXPECT_EQ(rule.contains("top") ? rule.at("top") : "", px(row.top));
    EXPECT_EQ(rule.contains("width") ? rule.at("width") : "", px(row.width));
    EXPECT_EQ(rule.contains("height") ? rule.at("height") : "", px(row.height));

    if (row.type == ControlType::field) {
      ++fields;
      EXPECT_EQ(element.tag, "input");
      EXPECT_EQ(attribute("value"), std::string(row.text));
      EXPECT_EQ(attribute("aria-label"), accessible_name(row));
      EXPECT_EQ(attribute("readonly").has_value(), row.kind == InputKind::read_only);
      // Until the program takes the window over, no key reaches a field.
      EXPECT_TRUE(attribute("disabled").has_value());
      EXPECT_EQ(attribute("tabindex"), "0");
    }
    if (row.type == ControlType::button) {
      EXPECT_EQ(element.tag, "button");
    }
  }
  EXPECT_EQ(fields, kCatalogue.size());
}

// The web's contrast ratio, from the relative luminance of sRGB colours.
double contrast(Colour text, Colour background) {
  const auto luminance = [](Colour colour) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
  };
  const double lighter = std::max(luminance(text), luminance(background)) + 0.05;
  const double darker = std::min(luminance(text), luminance(background)) + 0.05;
  return lighter / darker;
}

// The window's label colours stay its look by default; a player who asks
// for more contrast gets shades of the same hues that read at 4.5:1 on the
// darkest face an engine gives the window (WebKit's ButtonFace).
TEST(StaticPageMarkup, MoreContrastDarkensOnlyTheColoursThatReadBadly) {
  std::ifstream file(page_path, std::ios::binary);
  ASSERT_TRUE(file) << "no page at " << page_path;
  const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string style = read_page(page).style;
  const std::string query = "@media (prefers-contrast: more), (forced-colors: active){";
  const std::size_t start = style.find(query);
  ASSERT_NE(start, std::string::npos) << "no rules for more contrast";
  const std::string block =
      style.substr(start + query.size(), style.find("\n}", start) - start - query.size());

  const Colour face{0xC0, 0xC0, 0xC0};
  const Colour field_background{255, 255, 255};
  int darkened = 0;
  const std::span<const ControlDescription> description = window_description();
  for (std::size_t index = 1; index < description.size(); ++index) {
    const ControlDescription& row = description[index];
    SCOPED_TRACE(std::string(row.name));
    const std::string selector = "#c" + std::to_string(index) +
                                 (row.type == ControlType::group_box ? ">.caption" : "") + "{";
    const std::size_t found = block.find(selector);
    const Colour background = row.type == ControlType::field ? field_background : face;
    if (contrast(row.text_colour, background) >= 4.5) {
      EXPECT_EQ(found, std::string::npos) << "a colour that reads well is changed";
      continue;
    }
    ASSERT_NE(found, std::string::npos) << "a colour under 4.5:1 stays";
    ++darkened;
    unsigned red = 0, green = 0, blue = 0;
    ASSERT_EQ(std::sscanf(block.c_str() + found + selector.size(), "color:#%02x%02x%02x", &red,
                          &green, &blue),
              3);
    const Colour shade{static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
    EXPECT_GE(contrast(shade, background), 4.5);
    // The same hue, darker: no channel grows.
    EXPECT_LE(shade.red, row.text_colour.red);
    EXPECT_LE(shade.green, row.text_colour.green);
    EXPECT_LE(shade.blue, row.text_colour.blue);
  }
  // The window's red, pink, rose, cyan and blue labels.
  EXPECT_GT(darkened, 0);
}

}  // namespace
}  // namespace abacus

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_page_markup_test <built page>\n");
    return 2;
  }
  abacus::page_path = argv[1];
  return RUN_ALL_TESTS();
}
