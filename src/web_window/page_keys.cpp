#include "web_window/page_keys.h"

#include <string>
#include <string_view>

namespace abacus {

namespace {

// The window's named keys have the same name as key value and as code.
struct KeyName {
  std::string_view name;
  NamedKey key;
};
constexpr KeyName kKeyNames[] = {
    {"Tab", NamedKey::tab}, {"Enter", NamedKey::enter}, {"Escape", NamedKey::escape},
    {"F1", NamedKey::f1},   {"F10", NamedKey::f10},     {"ContextMenu", NamedKey::context_menu},
};

NamedKey named_key(std::string_view name) {
  for (const KeyName& known : kKeyNames) {
    if (known.name == name) return known.key;
  }
  return NamedKey::other;
}

char upper_ascii_letter(char letter) {
  if (letter >= 'a' && letter <= 'z') return static_cast<char>(letter - 'a' + 'A');
  return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

}  // namespace

KeyPress key_press(const emscripten::val& event) {
  const std::string key = event["key"].as<std::string>();
  const std::string code = event["code"].as<std::string>();
  KeyPress press{.key = named_key(key == "Unidentified" ? code : key),
                 .shift = event["shiftKey"].as<bool>(),
                 .control = event["ctrlKey"].as<bool>(),
                 .alt = event["altKey"].as<bool>(),
                 .meta = event["metaKey"].as<bool>()};
  // The letter as typed, or the key where it stands ("KeyD"): an Option key
  // types another letter with it.
  if (key.size() == 1) press.typed_letter = upper_ascii_letter(key[0]);
  if (code.size() == 4 && code.starts_with("Key")) press.key_letter = upper_ascii_letter(code[3]);
  return press;
}

}  // namespace abacus
