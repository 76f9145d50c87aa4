#include "cost_model/calculator.h"

#include "cost_model/catalogue.h"
#include "cost_model/cost_recalculation.h"
#include "cost_model/profit_tool.h"
#include "cost_model/quick_clear.h"

#include <utility>

namespace abacus {

namespace {

constexpr std::string_view kQuantity = "编辑框_数量";

// Keeps the notification hold up for the life of a scope, also when it ends
// by an exception.
class ScopedHold {
 public:
  explicit ScopedHold(FieldStore& fields) : fields_(fields) { fields_.hold(); }
  ~ScopedHold() { fields_.release(); }
  ScopedHold(const ScopedHold&) = delete;
  ScopedHold& operator=(const ScopedHold&) = delete;

 private:
  FieldStore& fields_;
};

}  // namespace

struct Calculator::Handlers {
  explicit Handlers(FieldStore& fields) : costs(fields), profit(fields), clear(fields) {}

  CostRecalculation costs;
  ProfitTool profit;
  QuickClear clear;
};

Calculator::Calculator(CellFactory make_cell)
    : fields_(catalogue_field_specs(), std::move(make_cell)) {
  const ScopedHold building(fields_);
  for (const CatalogueEntry& entry : catalogue()) {
    fields_.write(entry.name, entry.name == kQuantity ? "1" : "");
  }
  handlers_ = std::make_unique<Handlers>(fields_);
  handlers_->costs.bind_handlers();
  handlers_->profit.bind_handlers();
}

Calculator::~Calculator() = default;

FieldStore& Calculator::fields() {
  return fields_;
}

const FieldStore& Calculator::fields() const {
  return fields_;
}

void Calculator::quick_clear() {
  handlers_->clear.run();
}

}  // namespace abacus
