#include "web_window/page_markup.h"

#include <algorithm>
#include <cmath>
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

// Pads without a minus key: nobody types a negative price, cost or quantity.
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
    return set("left", pixels(left))
        .set("top", pixels(top))
        .set("width", pixels(width))
        .set("height", pixels(height));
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

// The narrow layout, in CSS pixels.
constexpr int kNarrowMargin = 8;  // the screen's edges to the columns, and between them
constexpr int kCaptionRoom = 28;  // a group box's top edge to its first row
constexpr int kGroupPadding = 8;  // a group box's side edges to its rows
constexpr int kGroupBottom = 10;  // its last row to its bottom edge
constexpr int kRowHeight = 36;    // a field, and a label beside it
constexpr int kLabelAboveHeight = 22;
constexpr int kRowGap = 8;
constexpr int kButtonHeight = 48;
constexpr int kNoteHeight = 44;  // two lines of a note along the bottom
constexpr int kNoteLineHeight = 20;
constexpr int kNarrowTextPixels = 16;  // no phone zooms in on a field this size
constexpr int kTwoColumnsFrom = 600;   // the screen's width

// A field with its label, as the narrow layout shows them: the label beside
// the field, or above it where the window has it above.
struct FlowRow {
  std::size_t label = 0;
  std::size_t field = 0;
  bool above = false;
  int height() const { return above ? kLabelAboveHeight + kRowHeight : kRowHeight; }
};

struct FlowGroup {
  std::size_t box = 0;
  std::vector<FlowRow> rows;
  int height() const {
    int total = kCaptionRoom + kGroupBottom;
    for (const FlowRow& row : rows) total += row.height() + kRowGap;
    return total - (rows.empty() ? 0 : kRowGap);
  }
};

// The window's controls as the narrow layout takes them: each group box
// with the fields (and their labels) that it frames in the window, top to
// bottom, and the controls that no group box frames, in the description's
// order.
struct Flow {
  std::vector<FlowGroup> groups;
  std::vector<std::size_t> loose;
};

int loose_height(const ControlDescription& row) {
  return row.type == ControlType::button ? kButtonHeight : kNoteHeight;
}

Flow narrow_flow(std::span<const ControlDescription> description) {
  const std::vector<std::size_t> parents = parent_rows(description);
  const auto origin = [&](std::size_t index) {
    const ControlDescription& row = description[index];
    const ControlDescription& parent = description[parents[index]];
    return parents[index] == 0 ? PixelPoint{row.left, row.top}
                               : PixelPoint{parent.left + row.left, parent.top + row.top};
  };
  Flow flow;
  for (std::size_t index = 1; index < description.size(); ++index) {
    if (description[index].type == ControlType::group_box) flow.groups.push_back({index, {}});
  }
  std::vector<bool> placed(description.size(), false);
  for (std::size_t index = 1; index < description.size(); ++index) {
    const ControlDescription& field = description[index];
    if (field.type != ControlType::field) continue;
    // A field's label is the row just before it.
    if (description[index - 1].type != ControlType::label) {
      throw std::runtime_error("the field " + std::string(field.name) + " has no label before it");
    }
    const PixelPoint at = origin(index);
    const PixelPoint centre{at.x + field.width / 2, at.y + field.height / 2};
    const auto framing =
        std::find_if(flow.groups.begin(), flow.groups.end(), [&](const FlowGroup& group) {
          const ControlDescription& box = description[group.box];
          return centre.x >= box.left && centre.x < box.left + box.width && centre.y >= box.top &&
                 centre.y < box.top + box.height;
        });
    if (framing == flow.groups.end()) {
      throw std::runtime_error("no group box frames the field " + std::string(field.name));
    }
    const ControlDescription& label = description[index - 1];
    const int label_middle = origin(index - 1).y + label.height / 2;
    framing->rows.push_back({index - 1, index, label_middle < at.y});
    placed[index - 1] = placed[index] = true;
  }
  for (std::size_t index = 1; index < description.size(); ++index) {
    if (!placed[index] && description[index].type != ControlType::group_box) {
      flow.loose.push_back(index);
    }
  }
  return flow;
}

// The narrow layout's rules for a number of columns. Lengths across are
// fractions of the screen's width, so that the page flows with it; lengths
// down are fixed.
std::string narrow_rules(std::span<const ControlDescription> description, const Flow& flow,
                         int columns) {
  const std::vector<std::size_t> parents = parent_rows(description);
  const std::string column_width =
      "((100% - " + pixels((columns + 1) * kNarrowMargin) + ") / " + std::to_string(columns) + ")";
  const auto column_left = [&](int column) {
    return pixels(kNarrowMargin) + " + " + std::to_string(column) + " * (" + column_width + " + " +
           pixels(kNarrowMargin) + ")";
  };
  const auto calc = [](const std::string& expression) { return "calc(" + expression + ")"; };
  // The groups in their order, split where the taller column is lowest.
  std::size_t split = flow.groups.size();
  if (columns == 2) {
    int best = 0;
    for (std::size_t at = 0; at <= flow.groups.size(); ++at) {
      int first = 0;
      int second = 0;
      for (std::size_t group = 0; group < flow.groups.size(); ++group) {
        (group < at ? first : second) += flow.groups[group].height() + kNarrowMargin;
      }
      if (at == 0 || std::max(first, second) < best) {
        best = std::max(first, second);
        split = at;
      }
    }
  } else if (columns != 1) {
    throw std::logic_error("the narrow layout has one column or two");
  }
  std::string rules;
  std::vector<int> column_top(columns, kNarrowMargin);
  for (std::size_t at = 0; at < flow.groups.size(); ++at) {
    const FlowGroup& group = flow.groups[at];
    const int column = at < split ? 0 : 1;
    const int top = column_top[column];
    column_top[column] += group.height() + kNarrowMargin;
    rules += Rule("#" + control_id(group.box))
                 .set("left", calc(column_left(column)))
                 .set("top", pixels(top))
                 .set("width", calc(column_width))
                 .set("height", pixels(group.height()))
                 .str();
    int row_top = kCaptionRoom;
    for (const FlowRow& row : group.rows) {
      // Within the group box's element, or the window's.
      const bool in_box = parents[row.field] == group.box;
      const std::string left = in_box ? "0px" : column_left(column);
      const std::string width = in_box ? "100%" : column_width;
      const int down = in_box ? 0 : top;
      const std::string inner = "(" + width + " - " + pixels(2 * kGroupPadding) + ")";
      const std::string inner_left = left + " + " + pixels(kGroupPadding);
      const int label_height = row.above ? kLabelAboveHeight : kRowHeight;
      Rule label("#" + control_id(row.label));
      Rule field("#" + control_id(row.field));
      if (row.above) {
        label.set("left", calc(inner_left)).set("width", calc(inner));
        field.set("left", calc(inner_left)).set("width", calc(inner));
        label.set("top", pixels(down + row_top));
        field.set("top", pixels(down + row_top + kLabelAboveHeight));
      } else {
        label.set("left", calc(inner_left)).set("width", calc(inner + " * 0.4 - 4px"));
        field.set("left", calc(inner_left + " + " + inner + " * 0.4"))
            .set("width", calc(inner + " * 0.6"));
        label.set("top", pixels(down + row_top));
        field.set("top", pixels(down + row_top));
      }
      label.set("height", pixels(label_height)).set("line-height", pixels(label_height));
      field.set("height", pixels(kRowHeight));
      rules += label.str() + field.str();
      row_top += row.height() + kRowGap;
    }
  }
  int bottom = *std::max_element(column_top.begin(), column_top.end());
  for (const std::size_t index : flow.loose) {
    const ControlDescription& row = description[index];
    Rule rule("#" + control_id(index));
    rule.set("left", pixels(kNarrowMargin))
        .set("top", pixels(bottom))
        .set("width", calc("100% - " + pixels(2 * kNarrowMargin)))
        .set("height", pixels(loose_height(row)));
    if (row.type == ControlType::label) rule.set("line-height", pixels(kNoteLineHeight));
    rules += rule.str();
    bottom += loose_height(row) + kRowGap;
  }
  const int height = bottom - kRowGap + kNarrowMargin;
  rules += Rule("#stage").set("width", "100%").set("height", pixels(height)).str();
  rules += Rule(".window").set("width", "100%").set("height", pixels(height)).str();
  return rules;
}

std::string narrow_style(std::span<const ControlDescription> description) {
  const Flow flow = narrow_flow(description);
  const std::string narrow = narrow_layout_query(description);
  const std::string text = pixels(kNarrowTextPixels);
  std::string style = "@media " + narrow + "{\n";
  // The program fits a field's figures to the window's width; here they
  // are as large as a phone needs, and a field shows its whole text.
  style += Rule(".window").set("transform", "none !important").set("font-size", text).str();
  style += Rule(".field")
               .set("font-size", text + " !important")
               .set("padding", "0 4px")
               .set("text-overflow", "ellipsis")
               .set("-webkit-touch-callout", "none")
               .str();
  style += Rule(".cut-text").set("display", "none").str();
  style += Rule(".caption").set("line-height", "20px").str();
  style += Rule(".frame").set("top", "10px").str();
  style += Rule(".label.disabled").set("white-space", "normal").set("text-align", "left").str();
  style += Rule(".menu, .note").set("font-size", text).str();
  style += Rule(".menuitem").set("padding", "10px 24px 10px 22px").str();
  style += "}\n";
  // One column, or two where the screen has room for them.
  const std::string wide_enough = "(min-width: " + pixels(kTwoColumnsFrom) + ")";
  std::string two_columns;
  std::string one_column;
  std::size_t from = 0;
  for (std::size_t comma = 0; comma != std::string::npos; from = comma + 2) {
    comma = narrow.find(", ", from);
    const std::string part = narrow.substr(from, comma == std::string::npos ? comma : comma - from);
    two_columns += (two_columns.empty() ? "" : ", ") + part + " and " + wide_enough;
    one_column += (one_column.empty() ? "" : ", ") + part +
                  " and (max-width: " + std::to_string(kTwoColumnsFrom - 1) + ".98px)";
    if (comma == std::string::npos) break;
  }
  style += "@media " + one_column + "{\n" + narrow_rules(description, flow, 1) + "}\n";
  style += "@media " + two_columns + "{\n" + narrow_rules(description, flow, 2) + "}\n";
  return style;
}

}  // namespace

std::string font_of(int pixel_height) {
  // The window's faces, a name with a space quoted, then the browser's own.
  std::string font = std::to_string(pixel_height) + "px ";
  for (const std::string_view family : kWindowFontFamilies) {
    const bool quoted = family.find(' ') != std::string_view::npos;
    font += quoted ? "\"" + std::string(family) + "\", " : std::string(family) + ", ";
  }
  return font + "sans-serif";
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

std::string narrow_layout_query(std::span<const ControlDescription> description) {
  return "(max-width: " + std::to_string(page_window_size(description).width - 1) +
         ".98px), (pointer: coarse)";
}

std::string pixels(int value) {
  return std::to_string(value) + "px";
}

std::string css_colour(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red & 0xFF, colour.green & 0xFF,
                colour.blue & 0xFF);
  return text;
}

double contrast_ratio(Colour text, Colour background) {
  const auto luminance = [](Colour colour) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
  };
  const double a = luminance(text) + 0.05;
  const double b = luminance(background) + 0.05;
  return a > b ? a / b : b / a;
}

Colour readable_shade(Colour colour, Colour background) {
  // Darker by whole percents, so that the hue stays; black reads on any
  // light face.
  for (int percent = 100; percent > 0; --percent) {
    const Colour shade{colour.red * percent / 100, colour.green * percent / 100,
                       colour.blue * percent / 100};
    if (contrast_ratio(shade, background) >= kReadableContrast) return shade;
  }
  return {0, 0, 0};
}

PageMarkup page_markup(std::span<const ControlDescription> description) {
  check_window_description(description);
  const ControlDescription& window = description.front();
  const PixelSize size = page_window_size(description);
  PageMarkup markup;
  markup.title = escaped(window.text);

  std::string& style = markup.style;
  style += Rule("#stage").set("width", pixels(size.width)).set("height", pixels(size.height)).str();
  style += Rule(".window")
               .set("width", pixels(size.width))
               .set("height", pixels(size.height))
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
  style += Rule(".field, .cut-text").set("font-size", pixels(kWindowFontPixels)).str();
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
        rule.set("line-height", pixels(row.height)).set("color", css_colour(row.text_colour));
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
                     .set("line-height", pixels(row.height - 2 * kFieldBorder))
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
  // The page's one heading names it for a screen reader; the window's own
  // title bar shows the name to the eye.
  body += "<h1 class=\"visually-hidden\">" + markup.title + "</h1>";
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
  // After the window's own rules, which it overrides.
  style += narrow_style(description);
  style += "@media " + std::string(kMoreContrastQuery) + "{\n";
  for (std::size_t index = 1; index < description.size(); ++index) {
    const ControlDescription& row = description[index];
    const Colour background = row.type == ControlType::field ? kFieldBackground : kDarkestFace;
    const Colour shade = readable_shade(row.text_colour, background);
    if (shade == row.text_colour) continue;
    const std::string selector =
        "#" + control_id(index) + (row.type == ControlType::group_box ? ">.caption" : "");
    style += Rule(selector).set("color", css_colour(shade)).str();
  }
  style += "}\n";
  return markup;
}

}  // namespace abacus
