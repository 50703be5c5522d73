#pragma once
// The consumption-tax rates as every computation of the tax edition takes them: the two rate files,
// read and checked afresh at each press (tax::ReadRate). A rate that stops the computation tells the
// user where the rates are set: the rate's box on the tax edition's menu and the button beside it, as
// their captions read there. A rate never registered stops it with a notice (a step to take first);
// a rate file that holds no usable rate with a failure.
#include "books/tax_rule.h"

namespace qurel {

class System;

// The standard and then the reduced rate.
books::tax::TaxRates ReadRegisteredTaxRates(System& system);

}  // namespace qurel
