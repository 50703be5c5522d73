#pragma once
// The consumption-tax rates as every computation of the tax edition takes them: the two rate files,
// read and checked afresh at each press (tax::ReadRate). A rate that stops the computation tells the
// user where the rates are set: the rate's box on the tax edition's menu and the button beside it, as
// their captions read there. A rate never registered stops it with a notice (a step to take first);
// a rate file that holds no usable rate with a failure.
#include <string_view>

#include "books/data_files.h"
#include "books/tax_rule.h"

namespace qurel {

class System;

// A rate file and where the tax menu (Form19) registers it: the label before its box, the box, and
// the button beside it, with their captions. The menu is built from these, and a computation that a
// rate stops names the label and the button by them, without making the menu.
struct RateBox {
    std::string_view file;
    const char* label;
    const char* labelCaption;
    const char* box;
    const char* button;
    const char* buttonCaption;
};
inline constexpr RateBox kStandardRateBox{books::files::standardRate, "Label8", "消費税率設定", "Text1", "Command2",
                                          "ＯＫ"};
inline constexpr RateBox kReducedRateBox{books::files::reducedRate, "Label12", "軽減税率", "Text2", "Command7", "ＯＫ"};

// The standard and then the reduced rate.
books::tax::TaxRates ReadRegisteredTaxRates(System& system);

}  // namespace qurel
