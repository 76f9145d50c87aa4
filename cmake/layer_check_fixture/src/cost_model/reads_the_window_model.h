#pragma once

#include "cost_model/catalogue.h"
#include "window_model/price_list.h"
