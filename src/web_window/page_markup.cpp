#include "web_window/page_markup.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "window_model/accessible_name.h"
#include "window_model/client_extent.h"
#include "window_model/description_checks.h"
#include "window_model/mnemonic.h"
#include "window_model/stacking_order.h"
#include "window_model/tab_order.h"

namespace abacus {

namespace {

// The room the controls leave at the window's left edge is left at its
// right and bottom edges too.
constexpr int kWindowMargin = 8;

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char character : text) {
    switch (character) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += character;
    }
  }
  return out;
}

std::string px(int value) {
  return std::to_string(value) + "px";
}

std::string_view css_class(ControlType type) {
  switch (type) {
    case ControlType::window:
      return "window";
    case ControlType::group_box:
      return "group";
    case ControlType::label:
      return "label";
    case ControlType::field:
      return "field";
    case ControlType::button:
      return "button";
  }
  return "";
}

int z_index(ControlType type) {
  switch (stacking_layer(type)) {
    case StackingLayer::above:
      return 3;
    case StackingLayer::middle:
      return 2;
    case StackingLayer::beneath:
      return 1;
  }
  return 2;
}

std::string_view input_mode(InputKind kind) {
  switch (kind) {
    case InputKind::read_only:
      return "none";
    case InputKind::integer:
      return "numeric";
    case InputKind::single_precision:
    case InputKind::double_precision:
      return "decimal";
  }
  return "text";
}

// One element's opening tag, its attributes in the order given.
class Tag {
 public:
  Tag(std::string_view name, std::string_view css_class) : text_("<") {
    text_.append(name);
    if (!css_class.empty()) attribute("class", css_class);
  }
  Tag& attribute(std::string_view name, std::string_view value) {
    text_.append(" ").append(name).append("=\"").append(escaped(value)).append("\"");
    return *this;
  }
  Tag& flag(std::string_view name) {
    text_.append(" ").append(name);
    return *this;
  }
  std::string str() const { return text_ + ">"; }

 private:
  std::string text_;
};

// A rule of the style sheet for one element, by its id.
class Rule {
 public:
  explicit Rule(std::string_view selector) : text_(selector) { text_ += "{"; }
  Rule& set(std::string_view property, std::string_view value) {
    text_.append(property).append(":").append(value).append(";");
    return *this;
  }
  Rule& place(int left, int top, int width, int height) {
    return set("left", px(left))
        .set("top", px(top))
        .set("width", px(width))
        .set("height", px(height));
  }
  std::string str() const { return text_ + "}\n"; }

 private:
  std::string text_;
};

// A caption with "&" before its mnemonic, the letter underlined as a
// toolkit draws it: "快速清零(&D)" shows 快速清零(D) with D underlined.
std::string caption_markup(std::string_view caption) {
  const char letter = mnemonic_letter(caption);
  const std::string shown = caption_without_marker(caption);
  const std::size_t marker = caption.find('&');
  if (letter == 0 || marker == std::string_view::npos || marker >= shown.size()) {
    return escaped(shown);
  }
  const std::string_view text(shown);
  return escaped(text.substr(0, marker)) + "<u>" + escaped(text.substr(marker, 1)) + "</u>" +
         escaped(text.substr(marker + 1));
}

}  // namespace

std::string font_of(int pixel_height) {
  return std::to_string(pixel_height) + "px " + std::string(kFontFamilies);
}

PixelSize page_window_size(std::span<const ControlDescription> description) {
  const PixelSize extent = client_extent(description);
  return {extent.width + kWindowMargin, extent.height + kWindowMargin};
}

std::string control_id(std::size_t index) {
  return "c" + std::to_string(index);
}

std::string cut_text_id(std::size_t index) {
  return "t" + std::to_string(index);
}

std::string css_colour(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red & 0xFF, colour.green & 0xFF,
                colour.blue & 0xFF);
  return text;
}

PageMarkup page_markup(std::span<const ControlDescription> description) {
  check_window_description(description);
  const ControlDescription& window = description.front();
  const PixelSize size = page_window_size(description);
  PageMarkup markup;
  markup.title = escaped(window.text);

  std::string& style = markup.style;
  style += Rule("#stage").set("width", px(size.width)).set("height", px(size.height)).str();
  style += Rule(".window")
               .set("width", px(size.width))
               .set("height", px(size.height))
               .set("font", font_of(kWindowFontPixels))
               .str();
  // What every control of a kind shares: its layer, and a field's text
  // until its figures are fitted to its width.
  for (const ControlType type :
       {ControlType::group_box, ControlType::label, ControlType::field, ControlType::button}) {
    style += Rule("." + std::string(css_class(type)))
                 .set("z-index", std::to_string(z_index(type)))
                 .str();
  }
  style += Rule(".cut-text").set("z-index", std::to_string(z_index(ControlType::field))).str();
  style += Rule(".field, .cut-text").set("font-size", px(kWindowFontPixels)).str();
  style += Rule(".field").set("background-color", css_colour(kFieldBackground)).str();

  const std::vector<std::size_t> focusable = tab_order(description);
  std::vector<bool> takes_focus(description.size(), false);
  for (const std::size_t index : focusable) takes_focus[index] = true;
  // Each control's element within its parent's, children in the
  // description's order.
  const std::vector<std::size_t> parents = parent_rows(description);
  std::vector<std::vector<std::size_t>> children(description.size());
  for (std::size_t index = 1; index < description.size(); ++index) {
    children[parents[index]].push_back(index);
  }
  std::string& body = markup.body;
  const auto write = [&](const auto& self, std::size_t index) -> void {
    const ControlDescription& row = description[index];
    const std::string id = control_id(index);
    Rule rule("#" + id);
    rule.place(row.left, row.top, row.width, row.height);
    Tag tag(
        row.type == ControlType::field    ? "input"
        : row.type == ControlType::button ? "button"
                                          : "div",
        row.type == ControlType::label && !row.enabled ? "label disabled" : css_class(row.type));
    // Events and the focus lead back to the control by its place in the
    // description, not by its name.
    tag.attribute("id", id)
        .attribute("data-control", row.name)
        .attribute("data-index", std::to_string(index));
    if (takes_focus[index]) tag.attribute("tabindex", "0");
    switch (row.type) {
      case ControlType::group_box:
        tag.attribute("role", "group").attribute("aria-label", row.text);
        body += tag.str() + "<div class=\"frame\"></div><span class=\"caption\">" +
                escaped(row.text) + "</span>";
        style += Rule("#" + id + ">.caption").set("color", css_colour(row.text_colour)).str();
        for (const std::size_t child : children[index]) self(self, child);
        body += "</div>";
        break;
      case ControlType::label:
        rule.set("line-height", px(row.height)).set("color", css_colour(row.text_colour));
        body += tag.str() + escaped(row.text) + "</div>";
        break;
      case ControlType::field:
        tag.attribute("type", "text")
            .attribute("value", row.text)
            .attribute("aria-label", accessible_name(row))
            .attribute("inputmode", input_mode(row.kind))
            .attribute("autocomplete", "off")
            .attribute("autocapitalize", "off")
            .attribute("autocorrect", "off")
            .attribute("spellcheck", "false");
        if (row.kind == InputKind::read_only) tag.flag("readonly");
        // Every field waits, disabled, for the program, which enables
        // those the window enables.
        tag.flag("disabled");
        rule.set("color", css_colour(row.text_colour));
        // The layer that shows a cut text lies over its input.
        body += tag.str() +
                Tag("div", "cut-text")
                    .attribute("id", cut_text_id(index))
                    .attribute("aria-hidden", "true")
                    .str() +
                "</div>";
        style += Rule("#" + cut_text_id(index))
                     .place(row.left + kFieldBorder, row.top + kFieldBorder,
                            row.width - 2 * kFieldBorder, row.height - 2 * kFieldBorder)
                     .set("line-height", px(row.height - 2 * kFieldBorder))
                     .str();
        break;
      case ControlType::button: {
        tag.attribute("type", "button").attribute("aria-label", accessible_name(row));
        const char mnemonic = mnemonic_letter(row.text);
        if (mnemonic != 0) tag.attribute("aria-keyshortcuts", std::string("Alt+") + mnemonic);
        tag.flag("disabled");
        rule.set("color", css_colour(row.text_colour));
        body += tag.str() + caption_markup(row.text) + "</button>";
        break;
      }
      case ControlType::window:
        throw std::logic_error("the description check lets no second window through");
    }
    style += rule.str();
  };
  body += "<div id=\"stage\">";
  body += Tag("div", "window")
              .attribute("role", "region")
              .attribute("aria-label", window.text)
              .attribute("data-control", window.name)
              .attribute("data-index", "0")
              .attribute("aria-busy", "true")
              .str();
  for (const std::size_t child : children[0]) write(write, child);
  body += "</div></div>";
  return markup;
}

}  // namespace abacus
