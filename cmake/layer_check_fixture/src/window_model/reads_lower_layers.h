#pragma once

#include "cost_model/catalogue.h"
#include "field_model/number_text.h"
#include "window_model/window_description.h"
