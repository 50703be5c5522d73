#include "screens/tax_rates.h"

#include <string>
#include <string_view>

#include "base/failure.h"
#include "books/data_files.h"
#include "screens/form_names.h"
#include "screens/system.h"

namespace qurel {

namespace {

// A rate file and where the tax menu registers it: the label before its box, the button beside it.
struct RateBox {
    std::string_view file;
    const char* label;
    const char* button;
};
constexpr RateBox kStandardRateBox{books::files::standardRate, "Label8", "Command2"};
constexpr RateBox kReducedRateBox{books::files::reducedRate, "Label12", "Command7"};

std::string WhereTheRateIsSet(System& system, const RateBox& box) {
    auto& menu = system.form(kTaxMenu.name);
    return "メニューの「" + menu.label(box.label).caption + "」に税率を入れて「" + menu.button(box.button).caption +
           "」を押してください";
}

double RegisteredRate(System& system, const RateBox& box) {
    try {
        return books::tax::ReadRate(system.data.file(box.file));
    } catch (const Notice& notice) {
        throw Notice(std::string(notice.what()) + "\n" + WhereTheRateIsSet(system, box));
    } catch (const Failure& failure) {
        throw Failure(std::string(failure.what()) + "\n" + WhereTheRateIsSet(system, box));
    }
}

}  // namespace

books::tax::TaxRates ReadRegisteredTaxRates(System& system) {
    books::tax::TaxRates rates;
    rates.standard = RegisteredRate(system, kStandardRateBox);
    rates.reduced = RegisteredRate(system, kReducedRateBox);
    return rates;
}

}  // namespace qurel
