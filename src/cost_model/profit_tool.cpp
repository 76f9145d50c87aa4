#include "cost_model/profit_tool.h"

#include <cstddef>
#include <string_view>

#include "field_model/arithmetic.h"
#include "field_model/number_text.h"

namespace abacus {

namespace {

struct NetReturn {
  std::string_view field;
  double fee_rate;
};

// The net-return fields in the order they are written, each with its trading
// fee.
constexpr std::array<NetReturn, 3> kNetReturns{{
    {"编辑框_5实际收益", 0.05},
    {"编辑框_3实际收益", 0.03},
    {"编辑框_1实际收益", 0.01},
}};

}  // namespace

ProfitTool::ProfitTool(FieldStore& fields)
    : fields_(fields),
      quantity_(fields.index_of("编辑框_数量")),
      unit_cost_(fields.index_of("编辑框_单个成本")),
      unit_price_(fields.index_of("编辑框_售价")),
      total_price_(fields.index_of("编辑框_总售价")),
      net_returns_{fields.index_of(kNetReturns[0].field), fields.index_of(kNetReturns[1].field),
                   fields.index_of(kNetReturns[2].field)} {}

void ProfitTool::bind_handlers() {
  for (FieldIndex input : {quantity_, unit_cost_, unit_price_}) {
    fields_.bind(input, [this] { recompute(); });
  }
}

void ProfitTool::recompute() {
  // Every output reads its inputs afresh. The fee is the rate times one unit
  // price, not times the total; the margin per unit is rounded to the digits
  // a field shows before it is multiplied.
  {
    const double price = to_number(fields_.read(unit_price_));
    const double quantity = to_number(fields_.read(quantity_));
    fields_.write(total_price_, to_text(mul(price, quantity)));
  }
  for (std::size_t output = 0; output < net_returns_.size(); ++output) {
    const double price = to_number(fields_.read(unit_price_));
    const double cost = to_number(fields_.read(unit_cost_));
    const double quantity = to_number(fields_.read(quantity_));
    const double margin = to_number(to_text(sub(price, cost)));
    const double net = sub(mul(margin, quantity), mul(price, kNetReturns[output].fee_rate));
    fields_.write(net_returns_[output], to_text(net));
  }
}

}  // namespace abacus
