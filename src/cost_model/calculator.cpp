/*
 * Builds the calculator without a screen: the store is made from the catalogue's definitions and
 * every field gets its initial text under a hold, so no handler runs. Only then are the handlers
 * created and the recipe and profit handlers bound. QuickClear is not bound; it runs only when
 * quick_clear calls it.
 */
#include "cost_model/calculator.h"

#include "cost_model/catalogue.h"
#include "cost_model/cost_recalculation.h"
#include "cost_model/profit_tool.h"
#include "cost_model/quick_clear.h"
#include "field_model/scoped_hold.h"

#include <utility>

namespace abacus {

// Holds the three handler objects, each built on the same store.
struct Calculator::Handlers {
  explicit Handlers(FieldStore& fields) : costs(fields), profit(fields), clear(fields) {}

  CostRecalculation costs;
  ProfitTool profit;
  QuickClear clear;
};

Calculator::Calculator(CellFactory make_cell)
    : fields_(catalogue_field_definitions(), std::move(make_cell)) {
  const ScopedHold building(fields_);
  for (FieldIndex field = 0; field < kCatalogue.size(); ++field) {
    fields_.write(field, kCatalogue[field].initial_text);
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
