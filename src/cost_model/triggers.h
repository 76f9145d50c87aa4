#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

namespace abacus {

// A field with a cost change handler and the products that handler
// recomputes, in order: exactly the products whose recipes name the field.
struct Trigger {
  static constexpr std::size_t kMaxProducts = 5;

  constexpr Trigger(std::string_view field_name,
                    std::initializer_list<std::string_view> products_in_order)
      : field(field_name), product_count(products_in_order.size()) {
    if (products_in_order.size() == 0 || products_in_order.size() > kMaxProducts) {
      throw std::length_error("a trigger recomputes one to five products");
    }
    std::size_t slot = 0;
    for (std::string_view product : products_in_order) product_slots[slot++] = product;
  }

  constexpr std::span<const std::string_view> products() const {
    return {product_slots.data(), product_count};
  }

  std::string_view field;
  std::array<std::string_view, kMaxProducts> product_slots{};
  std::size_t product_count;
};

// The 60 fields whose change recomputes products, in catalogue order.
std::span<const Trigger> cost_triggers();

}  // namespace abacus
