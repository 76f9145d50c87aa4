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
struct FieldDefinition {
  std::string_view name;
  InputKind kind;
  int max_length;
};

// A field's index in the list the store was built from. Every call that
// takes one reaches its field without looking a name up.
using FieldIndex = std::size_t;

// Makes the cell that holds the text of the field at that index. Without one
// the store keeps each text in a string of its own.
using CellFactory =
    std::function<std::unique_ptr<TextCell>(FieldIndex field, const FieldDefinition&)>;

// Named text cells with one change handler each. Every write, user change and
// tidying runs the field's handler at once, nested inside the call that made
// the change, so a change ripples depth first through the handlers it sets
// off before the call returns. A name that is not a field throws
// std::out_of_range naming it; an index past the end is a programming error,
// which debug builds stop at with a message.
//
// A handler that throws is a programming error too: the exception reaches the
// caller of the write, and the store stays usable (hold and depth unchanged).
class FieldStore {
 public:
  // Copies the names: the store does not depend on `fields` outliving it.
  explicit FieldStore(std::span<const FieldDefinition> fields, CellFactory make_cell = {});
  ~FieldStore();
  FieldStore(const FieldStore&) = delete;
  FieldStore& operator=(const FieldStore&) = delete;

  std::size_t size() const;
  FieldIndex index_of(std::string_view name) const;
  // The definition's name points into the store and lives as long as it.
  const FieldDefinition& definition(FieldIndex field) const;

  std::string read(std::string_view name) const;
  std::string read(FieldIndex field) const;

  // Stores the text, then notifies once, also when the text is unchanged.
  // Returns after the handler and everything it set off have finished.
  void write(std::string_view name, std::string_view text);
  void write(FieldIndex field, std::string_view text);

  // One handler per field; binding again replaces it, an empty function
  // unbinds.
  void bind(std::string_view name, std::function<void()> handler);
  void bind(FieldIndex field, std::function<void()> handler);

  // While held, notifications are dropped, not queued. Release never goes
  // below zero.
  void hold();
  void release();
  bool held() const;

  // The three calls a window makes.
  //
  // After the player modified a field: its edit box already shows new_text.
  // The cell is set only when its text differs (so the caret stays where it
  // is), then the field notifies once.
  void user_change(std::string_view name, std::string_view new_text);
  void user_change(FieldIndex field, std::string_view new_text);
  // Tidies the text of an editable field (see tidy()); when that changes the
  // text, the new text is set and notifies like a user change. Read-only
  // fields are left alone.
  void focus_lost(std::string_view name);
  void focus_lost(FieldIndex field);

  // Called for every change the store makes or is told of (writes, user
  // changes, tidyings), after the text is stored and before the notification
  // runs. For tests and tracing; costs nothing while unset.
  void set_write_observer(
      std::function<void(std::string_view name, std::string_view text)> observer);

  // How many change handlers are running right now, nested in one another.
  int handler_depth() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace abacus
