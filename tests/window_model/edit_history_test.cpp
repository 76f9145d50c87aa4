#include "window_model/edit_history.h"

#include "window_model/edit_states.h"

#include <gtest/gtest.h>

#include <string_view>

namespace abacus {
namespace {

// Three changes of the player's: "" -> "1" -> "12" -> "123".
class EditHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    history.record(caret_at_end(u""));
    history.record(caret_at_end(u"1"));
    history.record(caret_at_end(u"12"));
  }

  EditHistory history;
};

TEST_F(EditHistoryTest, UndoWalksBackAndRedoForwardThroughEveryStep) {
  EXPECT_EQ(history.undo(caret_at_end(u"123")), caret_at_end(u"12"));
  EXPECT_EQ(history.undo(caret_at_end(u"12")), caret_at_end(u"1"));
  EXPECT_EQ(history.redo(caret_at_end(u"1")), caret_at_end(u"12"));
  EXPECT_EQ(history.redo(caret_at_end(u"12")), caret_at_end(u"123"));
  EXPECT_FALSE(history.can_redo());
  EXPECT_EQ(history.redo(caret_at_end(u"123")), std::nullopt);
}

TEST_F(EditHistoryTest, UndoStopsAtTheFirstChange) {
  for (int step = 0; step < 3; ++step) history.undo(caret_at_end(u"x"));
  EXPECT_FALSE(history.can_undo());
  EXPECT_EQ(history.undo(caret_at_end(u"")), std::nullopt);
}

TEST_F(EditHistoryTest, ANewChangeEndsWhatRedoCanBringBack) {
  history.undo(caret_at_end(u"123"));
  history.record(caret_at_end(u"12"));
  EXPECT_FALSE(history.can_redo());
  EXPECT_EQ(history.undo(caret_at_end(u"129")), caret_at_end(u"12"));
}

// The quick clear writes the empty text into a field the player emptied:
// Undo brings back nothing from before it.
TEST_F(EditHistoryTest, AProgramWriteEndsBothDirections) {
  history.undo(caret_at_end(u"123"));
  history.clear();
  EXPECT_FALSE(history.can_undo());
  EXPECT_FALSE(history.can_redo());
  EXPECT_EQ(history.undo(caret_at_end(u"")), std::nullopt);
}

// Each field keeps its own history: a fresh one has nothing to undo.
TEST(EditHistory, AFieldNeverTypedIntoHasNothingToUndo) {
  EditHistory untouched;
  EXPECT_FALSE(untouched.can_undo());
  EXPECT_EQ(untouched.undo(caret_at_end(u"5")), std::nullopt);
}

}  // namespace
}  // namespace abacus
