#pragma once

// The std::ranges algorithms that the code uses, called as abacus::ranges::X.
// Where the standard library lacks them they are the classic algorithms of
// the same name, with the comparison and the projection applied as
// std::ranges applies them: the results are the same.

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

#include "field_model/platform_features.h"

namespace abacus::ranges {

#if ABACUS_HAS_RANGES_ALGORITHMS

using std::ranges::any_of;
using std::ranges::find;
using std::ranges::stable_sort;

#else

template <class Range, class Compare = std::ranges::less, class Projection = std::identity>
auto stable_sort(Range&& range, Compare compare = {}, Projection projection = {}) {
  const auto end = std::ranges::end(range);
  std::stable_sort(std::ranges::begin(range), end, [&](auto&& left, auto&& right) {
    return std::invoke(compare, std::invoke(projection, left), std::invoke(projection, right));
  });
  return end;
}

template <class Range, class Predicate, class Projection = std::identity>
bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
  return std::any_of(std::ranges::begin(range), std::ranges::end(range), [&](auto&& element) {
    return std::invoke(predicate, std::invoke(projection, element));
  });
}

template <class Range, class Value, class Projection = std::identity>
auto find(Range&& range, const Value& value, Projection projection = {}) {
  return std::find_if(std::ranges::begin(range), std::ranges::end(range),
                      [&](auto&& element) { return std::invoke(projection, element) == value; });
}

#endif

}  // namespace abacus::ranges
