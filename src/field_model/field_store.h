#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "field_model/input_kind.h"
#include "field_model/text_cell.h"

namespace abacus {

// A field as the store is built with it. `max_length` bounds what the player
// types or pastes (0: no bound); it never limits what the program writes.
struct FieldSpec {
  std::string_view name;
  InputKind kind;
  int max_length;
};

using FieldIndex = std::size_t;

// Makes the cell that holds a field's text. Without one the store keeps each
// text in a string of its own.
using CellFactory = std::function<std::unique_ptr<TextCell>(const FieldSpec&)>;

// Named text cells with one change handler each. Every write, user change and
// tidying runs the field's handler at once, nested inside the call that made
// the change, so a change ripples depth first through the handlers it sets
// off before the call returns. A name that is not a field throws
// std::out_of_range naming it.
class FieldStore {
 public:
  explicit FieldStore(std::span<const FieldSpec> fields, CellFactory make_cell = {});
  ~FieldStore();
  FieldStore(const FieldStore&) = delete;
  FieldStore& operator=(const FieldStore&) = delete;

  std::size_t size() const;
  FieldIndex index_of(std::string_view name) const;
  const FieldSpec& spec(FieldIndex field) const;

  std::string read(std::string_view name) const;
  std::string read(FieldIndex field) const;

  // Stores the text, then notifies once, also when the text is unchanged.
  // Returns after the handler and everything it set off have finished.
  void write(std::string_view name, std::string_view text);
  void write(std::string_view name, const char* text);  // nullptr: the empty text
  void write(FieldIndex field, std::string_view text);

  void bind(std::string_view name, std::function<void()> handler);

  // While held, notifications are dropped, not queued. Release never goes
  // below zero.
  void hold();
  void release();
  bool held() const;

  // The three calls a window makes.
  void user_change(std::string_view name, std::string_view new_text);
  void focus_lost(std::string_view name);
  bool character_typed(std::string_view name, char32_t character) const;

  // Called for every write, after the text is stored and before the
  // notification runs. For tests and tracing.
  void set_write_observer(std::function<void(std::string_view name, std::string_view text)> observer);

  // How many change handlers are running right now, nested in one another.
  int handler_depth() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace abacus
