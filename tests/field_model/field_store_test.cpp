/*
 * Tests FieldStore, which keeps a text per named field, runs the handler bound to a field after
 * each write, and reports each write to an observer before that handler runs. The fixture logs
 * handler runs and observed writes into one vector, so tests can assert their exact order across
 * nested writes. Other tests cover counted holds that drop notifications, cells supplied by a
 * factory, focus-loss tidying, character filtering by input kind, and errors. These errors are
 * thrown exceptions for unknown names and duplicate definitions, and debug-build deaths for
 * out-of-range indices.
 */
#include "field_model/field_store.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "field_model/input_kind.h"

namespace abacus {
namespace {

// Three double fields of different maximum lengths, an integer field and a read-only field; the
// tests use both their names and their indices 0 to 4.
constexpr std::array<FieldDefinition, 5> kFields{{
    {"price", InputKind::double_precision, 6},
    {"middle", InputKind::double_precision, 9},
    {"top", InputKind::double_precision, 9},
    {"count", InputKind::integer, 0},
    {"total", InputKind::read_only, 0},
}};

// A store of five fields; `log` records, in order, every handler run and
// every observed write.
class FieldStoreTest : public ::testing::Test {
 protected:
  void log_runs(std::string_view name) {
    // name is captured as a view, which relies on the callers passing string literals that outlive
    // the store.
    store.bind(name, [this, name] { log.push_back("run " + std::string(name)); });
  }
  void log_writes() {
    store.set_write_observer([this](std::string_view name, std::string_view text) {
      log.push_back("write " + std::string(name) + "=" + std::string(text));
    });
  }

  // Built with no cell factory, unlike the FieldStoreCells tests, which pass one.
  FieldStore store{kFields};
  std::vector<std::string> log;
};

TEST_F(FieldStoreTest, FieldsStartEmptyAndKeepTheirDefinitions) {
  ASSERT_EQ(store.size(), 5u);
  for (FieldIndex field = 0; field < store.size(); ++field) {
    EXPECT_EQ(store.read(field), "");
    EXPECT_EQ(store.definition(field).name, kFields[field].name);
    EXPECT_EQ(store.definition(field).kind, kFields[field].kind);
    EXPECT_EQ(store.definition(field).max_length, kFields[field].max_length);
    // index_of must invert the index order of the definitions.
    EXPECT_EQ(store.index_of(kFields[field].name), field);
  }
}

TEST_F(FieldStoreTest, WritingTheSameTextRunsTheHandlerAgain) {
  log_runs("price");
  store.write("price", "5");
  store.write("price", "5");
  store.write(store.index_of("price"), "5");
  EXPECT_EQ(store.read("price"), "5");
  // Each of the three writes ran the handler, even with unchanged text and whether the field was
  // named or indexed.
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(FieldStoreTest, NullTextEmptiesTheFieldAndNotifies) {
  store.write("price", "5");
  log_runs("price");
  // A default string_view has a null data pointer; the store takes it as empty text and still runs
  // the handler.
  store.write("price", std::string_view());
  EXPECT_EQ(store.read("price"), "");
  EXPECT_EQ(log, std::vector<std::string>{"run price"});
}

TEST_F(FieldStoreTest, WriteReturnsOnlyAfterTheWholeRipple) {
  store.bind("price", [this] {
    store.write("middle", store.read("price") + "m");
    // The statement after a write sees everything that write's ripple did.
    log.push_back("after middle: top=" + store.read("top"));
  });
  store.bind("middle", [this] { store.write("top", store.read("middle") + "t"); });

  // The write to price runs its handler, which writes middle, whose handler writes top, all before
  // this call returns.
  store.write("price", "1");
  EXPECT_EQ(store.read("top"), "1mt");
  EXPECT_EQ(log, std::vector<std::string>{"after middle: top=1mt"});
}

TEST_F(FieldStoreTest, HandlerDepthCountsNestedHandlers) {
  std::vector<int> depths;
  store.bind("price", [&] {
    // Outer price handler sees 1, middle's nested handler 2, and top's 3; the depth is back to 0
    // once the outermost write returns.
    depths.push_back(store.handler_depth());
    store.write("middle", "");
  });
  store.bind("middle", [&] {
    depths.push_back(store.handler_depth());
    store.write("top", "");
  });
  store.bind("top", [&] { depths.push_back(store.handler_depth()); });
  store.write("price", "");
  EXPECT_EQ(depths, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(store.handler_depth(), 0);
}

TEST_F(FieldStoreTest, HoldDropsNotificationsInsteadOfQueuingThem) {
  log_runs("price");
  // Holds are counted, so after two holds a single release still leaves the store held.
  store.hold();
  store.hold();
  store.write("price", "1");
  // user_change is silenced by the hold just as write is.
  store.user_change("price", "12");
  store.release();
  EXPECT_TRUE(store.held());
  store.write("price", "2");
  store.release();
  EXPECT_FALSE(store.held());
  // Nothing was saved up for the moment the hold went down.
  EXPECT_TRUE(log.empty());
  // The text written under the hold is stored; only the notification was dropped.
  EXPECT_EQ(store.read("price"), "2");

  // Only a write after the last release runs the handler.
  store.write("price", "3");
  EXPECT_EQ(log, std::vector<std::string>{"run price"});
}

TEST_F(FieldStoreTest, ReleaseNeverGoesBelowZero) {
  // Releases with no hold in place leave the count at zero.
  store.release();
  store.release();
  EXPECT_FALSE(store.held());
  // Had the counter gone to -2, one hold would not hold.
  store.hold();
  EXPECT_TRUE(store.held());
  store.release();
  EXPECT_FALSE(store.held());
}

TEST_F(FieldStoreTest, ObserverSeesTheStoredTextBeforeTheHandlerRuns) {
  store.set_write_observer([this](std::string_view name, std::string_view text) {
    // Reading the field from inside the observer shows the new text is already stored when the
    // observer is called.
    log.push_back("observe " + std::string(name) + "=" + std::string(text) +
                  " read=" + store.read(name));
  });
  log_runs("price");
  store.write("price", "7");
  EXPECT_EQ(log, (std::vector<std::string>{"observe price=7 read=7", "run price"}));
}

TEST_F(FieldStoreTest, ObserverSeesNestedWritesInRippleOrder) {
  log_writes();
  store.bind("price", [this] {
    store.write("middle", "m");
    store.write("top", "t");
  });
  store.bind("middle", [this] { store.write("count", "c"); });
  store.write("price", "p");
  // The order is depth-first: middle's handler writes count before price's handler goes on to top.
  EXPECT_EQ(log, (std::vector<std::string>{"write price=p", "write middle=m", "write count=c",
                                           "write top=t"}));
}

// A cell that counts how often the store sets its text, as an edit box
// would see it.
class CountingCell final : public TextCell {
 public:
  // All cells share one counter, so sets counts set_text calls across the whole store.
  explicit CountingCell(int& sets) : sets_(sets) {}
  std::string text() const override { return text_; }
  void set_text(std::string_view text) override {
    ++sets_;
    text_.assign(text);
  }
  // Public so a test can change what the cell shows without calling set_text, as a user typing
  // would.
  std::string text_;

 private:
  int& sets_;
};

TEST(FieldStoreCells, TheStoreKeepsTextsInTheCellsItIsGiven) {
  int sets = 0;
  std::vector<CountingCell*> cells;
  FieldStore store(kFields, [&](FieldIndex field, const FieldDefinition& definition) {
    EXPECT_EQ(definition.name, kFields[field].name);
    // The factory is called once per field, in index order.
    EXPECT_EQ(field, cells.size());
    auto cell = std::make_unique<CountingCell>(sets);
    // The store owns each cell through its unique_ptr, and these raw pointers stay valid for as
    // long as the store lives.
    cells.push_back(cell.get());
    return cell;
  });
  ASSERT_EQ(cells.size(), kFields.size());

  store.write("middle", "4");
  EXPECT_EQ(cells[1]->text_, "4");
  // One set in all, so building the store set no cell text.
  EXPECT_EQ(sets, 1);
  // A read asks the cell every time, so a text changed in the cell is what
  // the store reads.
  cells[1]->text_ = "typed";
  EXPECT_EQ(store.read("middle"), "typed");
}

TEST(FieldStoreCells, UserChangeSetsTheCellOnlyWhenItsTextDiffers) {
  int sets = 0;
  std::vector<CountingCell*> cells;
  FieldStore store(kFields, [&](FieldIndex, const FieldDefinition&) {
    auto cell = std::make_unique<CountingCell>(sets);
    cells.push_back(cell.get());
    return cell;
  });
  int runs = 0;
  store.bind("price", [&] { ++runs; });

  // The edit box already shows what the player typed: no set, so the caret
  // stays put, and exactly one notification.
  cells[0]->text_ = "5";
  store.user_change("price", "5");
  EXPECT_EQ(sets, 0);
  EXPECT_EQ(runs, 1);

  // "56" differs from the cell's "5", so the cell is set once and the handler runs again.
  store.user_change("price", "56");
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(store.read("price"), "56");
  EXPECT_EQ(runs, 2);

  // Backspace back to empty notifies too.
  store.user_change(store.index_of("price"), "");
  EXPECT_EQ(store.read("price"), "");
  EXPECT_EQ(runs, 3);
}

TEST_F(FieldStoreTest, UserChangeIsObservedAndNotifiesOncePerCall) {
  log_writes();
  log_runs("price");
  store.user_change("price", "1");
  store.user_change("price", "12");
  // Each user_change is observed and then runs the handler, once per call.
  EXPECT_EQ(
      log, (std::vector<std::string>{"write price=1", "run price", "write price=12", "run price"}));
}

TEST_F(FieldStoreTest, FocusLossTidiesAndNotifiesOnlyWhenTheTextChanges) {
  store.write("price", "05");
  store.write("count", "007");
  log_writes();
  log_runs("price");
  log_runs("count");

  // Leading zeros are stripped on focus loss, "05" to "5" and "007" to "7", and the tidied text
  // goes through the observer and the handler.
  store.focus_lost("price");
  store.focus_lost("count");
  EXPECT_EQ(store.read("price"), "5");
  EXPECT_EQ(store.read("count"), "7");
  EXPECT_EQ(log,
            (std::vector<std::string>{"write price=5", "run price", "write count=7", "run count"}));

  log.clear();
  // The texts are tidy now, so neither call writes or notifies.
  store.focus_lost("price");
  store.focus_lost(store.index_of("count"));
  EXPECT_TRUE(log.empty()) << "a tidy text must not notify again";
}

TEST_F(FieldStoreTest, FocusLossEmptiesAZero) {
  store.write("price", "0");
  log_runs("price");
  // "0" tidies to empty, which is a change and so runs the handler.
  store.focus_lost("price");
  EXPECT_EQ(store.read("price"), "");
  EXPECT_EQ(log, std::vector<std::string>{"run price"});
}

TEST_F(FieldStoreTest, FocusLossNeverTidiesAReadOnlyField) {
  store.write("total", "05");
  log_runs("total");
  store.focus_lost("total");
  // A read-only field keeps "05" as written.
  EXPECT_EQ(store.read("total"), "05");
  EXPECT_TRUE(log.empty());
}

TEST_F(FieldStoreTest, TypedCharactersAreFilteredByTheFieldsKind) {
  struct Row {
    std::string_view field;
    char32_t character;
    bool accepted;
  };
  // The double-precision price field takes digits, a point, a minus and backspace, but refuses
  // letters and the full-width digit; the integer count field also refuses a point.
  const Row rows[] = {
      {"price", U'7', true},  {"price", U'.', true},  {"price", U'-', true},
      {"price", U'a', false}, {"price", U'\b', true}, {"price", U'１', false},
      {"count", U'7', true},  {"count", U'-', true},  {"count", U'.', false},
      {"count", U'x', false}, {"count", 22, true},  // Ctrl+V
  };
  for (const Row& row : rows) {
    const InputKind kind = store.definition(store.index_of(row.field)).kind;
    // accepts_character depends only on the kind, not on the store.
    EXPECT_EQ(accepts_character(kind, row.character), row.accepted)
        << row.field << " U+" << std::hex << static_cast<unsigned>(row.character);
  }
}

TEST_F(FieldStoreTest, AnUnknownNameThrowsOutOfRangeNamingIt) {
  // A non-ASCII name checks that the exception message carries the name's bytes unchanged.
  const std::string name = "编辑框_不存在";
  const auto expect_names_field = [&](auto&& call) {
    try {
      call();
      // Reached only when call() returns normally, so a missing exception fails the test.
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  };
  expect_names_field([&] { store.index_of(name); });
  expect_names_field([&] { store.read(name); });
  expect_names_field([&] { store.write(name, "1"); });
  expect_names_field([&] { store.bind(name, [] {}); });
  expect_names_field([&] { store.user_change(name, "1"); });
  expect_names_field([&] { store.focus_lost(name); });
}

TEST(FieldStoreBuild, ANameListedTwiceIsRejected) {
  const FieldDefinition twice[] = {{"a", InputKind::double_precision, 6},
                                   {"a", InputKind::integer, 6}};
  // Duplicate names are refused even when the kinds differ.
  EXPECT_THROW(FieldStore{twice}, std::invalid_argument);
}

TEST(FieldStoreBuild, TheStoreOwnsItsNames) {
  std::vector<std::string> names{"first", "second"};
  std::vector<FieldDefinition> definitions;
  for (const std::string& name : names)
    definitions.push_back({name, InputKind::double_precision, 6});
  FieldStore store(definitions);
  // The strings the definitions were made from are overwritten with text of the same lengths, and
  // the store still answers with the old names, so it holds its own copies.
  names.assign({"xxxxx", "yyyyyy"});
  EXPECT_EQ(store.definition(1).name, "second");
  EXPECT_EQ(store.index_of("first"), 0u);
}

TEST_F(FieldStoreTest, AThrowingHandlerLeavesHoldAndDepthSound) {
  store.bind("middle", [] { throw std::runtime_error("handler fault"); });
  store.bind("price", [this] { store.write("middle", "x"); });
  // middle's handler throws inside price's handler, and the exception leaves the outer write.
  EXPECT_THROW(store.write("price", "1"), std::runtime_error);
  EXPECT_EQ(store.handler_depth(), 0);
  EXPECT_FALSE(store.held());
  // middle's text was stored before its handler threw.
  EXPECT_EQ(store.read("middle"), "x");

  // The store keeps working: holds still hold, handlers still run.
  store.hold();
  // While the store is held, price's handler does not run, so the throwing handler is never
  // reached.
  EXPECT_NO_THROW(store.write("price", "2"));
  store.release();
  EXPECT_FALSE(store.held());
  // Binding middle again replaces its throwing handler.
  log_runs("middle");
  store.write("price", "3");
  EXPECT_EQ(log, std::vector<std::string>{"run middle"});
}

// An index past the end stops a debug build with a message naming it, in
// every call that takes an index, instead of touching memory past the fields.
using FieldStoreDeathTest = FieldStoreTest;

TEST_F(FieldStoreDeathTest, DebugBuildsStopAtAnIndexPastTheEnd) {
#ifdef NDEBUG
  GTEST_SKIP() << "optimised builds leave the index check out";
#else
  // With five fields, index 5 is the first index past the end.
  const FieldIndex past_end = store.size();
  const char* const message = "field index 5 is past the end of a store of 5 fields";
  EXPECT_DEATH(store.read(past_end), message);
  EXPECT_DEATH(store.definition(past_end), message);
  EXPECT_DEATH(store.write(past_end, "1"), message);
  EXPECT_DEATH(store.bind(past_end, [] {}), message);
  EXPECT_DEATH(store.user_change(past_end, "1"), message);
  EXPECT_DEATH(store.focus_lost(past_end), message);
  // -1 converts to the largest FieldIndex, whose printed value depends on the type's width, so
  // only the fixed part of the message is matched.
  EXPECT_DEATH(store.read(static_cast<FieldIndex>(-1)), "past the end");
#endif
}

}  // namespace
}  // namespace abacus
