// The workings that every front end shares (window_model's
// shared_explanation_cases.h), read from the page in Chromium: the tooltip
// as the pointer rests on the field, and the accessible description.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_channel.h"
#include "page_steps.h"
#include "window_model/shared_explanation_cases.h"

namespace abacus {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char character : text) {
    if (character == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += character;
    }
  }
  return lines;
}

// Chromium computes a description as one line, each run of white space
// (the working's line ends) one space.
std::string as_one_line(const std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& each : lines) line += (line.empty() ? "" : " ") + each;
  return line;
}

class SharedExplanationCases : public ::testing::TestWithParam<SharedExplanationCase> {};

TEST_P(SharedExplanationCases, TheWorkingNeverShowsAResultTheFieldDoesNotHold) {
  const SharedExplanationCase& row = GetParam();
  web_page::ask("open");
  web_page::play(row.steps);
  if (IsSkipped() || HasFatalFailure()) return;
  const auto shown = web_page::ask("working", {row.field.name()});
  const std::string& working = shown.at(0);
  const auto lines = lines_of(working);
  ASSERT_GE(lines.size(), 3U) << working;
  EXPECT_EQ(lines.at(2), row.result_line) << working;
  EXPECT_EQ(shown.at(1), as_one_line(lines));
}

INSTANTIATE_TEST_SUITE_P(Table, SharedExplanationCases,
                         ::testing::ValuesIn(kSharedExplanationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
