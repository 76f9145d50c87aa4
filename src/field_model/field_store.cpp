/*
 * Keeps each field's text in a TextCell, either one the caller's factory makes or a plain string,
 * and runs the field's change handler after every write, user change or tidying. The name-taking
 * calls resolve the name through by_name and forward to the index-taking ones, which reach the
 * field through Impl::at. store() sets the text and tells the observer; notify() then calls the
 * handler unless the store is held, counting nested runs in depth.
 */
#include "field_model/field_store.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace abacus {

namespace {

// The text of a field when no window supplies its edit box.
class StringCell final : public TextCell {
 public:
  std::string text() const override { return text_; }
  void set_text(std::string_view text) override { text_.assign(text); }

 private:
  std::string text_;
};

// Counts one running handler for as long as it runs, also when it throws.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

#ifndef NDEBUG
[[noreturn]] void stop_at_index_past_end(FieldIndex index, std::size_t size) {
  std::fprintf(stderr, "FieldStore: field index %zu is past the end of a store of %zu fields\n",
               index, size);
  std::abort();
}
#endif

}  // namespace

struct FieldStore::Impl {
  struct Field {
    FieldDefinition definition;
    std::unique_ptr<TextCell> cell;
    std::function<void()> handler;
  };

  // Owns the names that every definition and key of `by_name` points into; never
  // resized after construction.
  std::vector<std::string> names;
  std::vector<Field> fields;
  std::unordered_map<std::string_view, FieldIndex> by_name;
  std::function<void(std::string_view, std::string_view)> observer;
  int hold = 0;
  int depth = 0;

  // Every call that takes an index reaches its field here. Debug builds stop
  // at an index past the end (one resolved against another store's list, say)
  // before it reads or writes outside the fields.
  Field& at(FieldIndex index) {
    check(index);
    return fields[index];
  }
  const Field& at(FieldIndex index) const {
    check(index);
    return fields[index];
  }
  void check([[maybe_unused]] FieldIndex index) const {
#ifndef NDEBUG
    if (index >= fields.size()) stop_at_index_past_end(index, fields.size());
#endif
  }

  FieldIndex find(std::string_view name) const {
    const auto found = by_name.find(name);
    if (found == by_name.end()) {
      throw std::out_of_range("no field named \"" + std::string(name) + "\"");
    }
    return found->second;
  }

  // The change notification: dropped while held, nothing without a handler.
  void notify(FieldIndex index) {
    if (hold > 0) return;
    const std::function<void()>& handler = at(index).handler;
    if (!handler) return;
    // depth rises for this handler's run, so a write made from inside a handler sees handler_depth
    // 2 while its own handler runs.
    DepthGuard running(depth);
    handler();
  }

  void store(FieldIndex index, std::string_view text) {
    Field& field = at(index);
    field.cell->set_text(text);
    if (observer) observer(field.definition.name, text);
  }
};

FieldStore::FieldStore(std::span<const FieldDefinition> fields, CellFactory make_cell)
    : impl_(std::make_unique<Impl>()) {
  // Reserved up front so emplace_back never reallocates: the definitions and by_name keys built
  // below are views into these strings, and moving a short string can move its characters.
  impl_->names.reserve(fields.size());
  for (const FieldDefinition& field : fields) impl_->names.emplace_back(field.name);

  impl_->fields.reserve(fields.size());
  impl_->by_name.reserve(fields.size());
  for (FieldIndex index = 0; index < fields.size(); ++index) {
    const FieldDefinition definition{impl_->names[index], fields[index].kind,
                                     fields[index].max_length};
    // A repeated name fails the emplace and throws; impl_, already built, is freed as the
    // constructor unwinds.
    if (!impl_->by_name.emplace(definition.name, index).second) {
      throw std::invalid_argument("field \"" + impl_->names[index] + "\" is listed twice");
    }
    // A factory that is empty or returns null leaves the field with a StringCell.
    std::unique_ptr<TextCell> cell = make_cell ? make_cell(index, definition) : nullptr;
    if (!cell) cell = std::make_unique<StringCell>();
    // Fields start with no handler, so writes before bind notify nothing.
    impl_->fields.push_back({definition, std::move(cell), {}});
  }
}

FieldStore::~FieldStore() = default;

std::size_t FieldStore::size() const {
  return impl_->fields.size();
}

FieldIndex FieldStore::index_of(std::string_view name) const {
  return impl_->find(name);
}

const FieldDefinition& FieldStore::definition(FieldIndex field) const {
  return impl_->at(field).definition;
}

std::string FieldStore::read(std::string_view name) const {
  return read(impl_->find(name));
}

std::string FieldStore::read(FieldIndex field) const {
  return impl_->at(field).cell->text();
}

void FieldStore::write(std::string_view name, std::string_view text) {
  // find throws for an unknown name before anything is stored or notified.
  write(impl_->find(name), text);
}

void FieldStore::write(FieldIndex field, std::string_view text) {
  impl_->store(field, text);
  impl_->notify(field);
}

void FieldStore::bind(std::string_view name, std::function<void()> handler) {
  bind(impl_->find(name), std::move(handler));
}

void FieldStore::bind(FieldIndex field, std::function<void()> handler) {
  impl_->at(field).handler = std::move(handler);
}

void FieldStore::hold() {
  ++impl_->hold;
}

void FieldStore::release() {
  if (impl_->hold > 0) --impl_->hold;
}

bool FieldStore::held() const {
  return impl_->hold > 0;
}

void FieldStore::user_change(std::string_view name, std::string_view new_text) {
  user_change(impl_->find(name), new_text);
}

void FieldStore::user_change(FieldIndex field, std::string_view new_text) {
  Impl::Field& changed = impl_->at(field);
  // Only this assignment is skipped when the text matches; the observer and the handler still run
  // once.
  if (changed.cell->text() != new_text) changed.cell->set_text(new_text);
  if (impl_->observer) impl_->observer(changed.definition.name, new_text);
  impl_->notify(field);
}

void FieldStore::focus_lost(std::string_view name) {
  focus_lost(impl_->find(name));
}

void FieldStore::focus_lost(FieldIndex field) {
  const Impl::Field& left = impl_->at(field);
  if (left.definition.kind == InputKind::read_only) return;
  const std::string current = left.cell->text();
  const std::string tidied = tidy(left.definition.kind, current);
  // Example: a double field holding "05" tidies to "5", which is stored and notified; holding "5"
  // it tidies to itself and nothing runs.
  if (tidied == current) return;
  // store rather than a plain cell write, so the observer sees the tidied text like any other
  // change.
  impl_->store(field, tidied);
  impl_->notify(field);
}

void FieldStore::set_write_observer(
    std::function<void(std::string_view name, std::string_view text)> observer) {
  impl_->observer = std::move(observer);
}

int FieldStore::handler_depth() const {
  return impl_->depth;
}

}  // namespace abacus
