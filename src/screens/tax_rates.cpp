/*
 * Reads both tax rates through one helper, which rethrows a stop with a second line naming the
 * menu label and button that set the rate.
 */
#include "screens/tax_rates.h"

#include <string>
#include <string_view>

#include "base/failure.h"
#include "books/data_files.h"
#include "screens/system.h"

namespace qurel {

namespace {

std::string WhereTheRateIsSet(const RateBox& box) {
    return std::string("メニューの「") + box.labelCaption + "」に税率を入れて「" + box.buttonCaption + "」を押してください";
}

double RegisteredRate(System& system, const RateBox& box) {
    try {
        return books::tax::ReadRate(system.data.file(box.file));
    } catch (const Notice& notice) {
        // Rethrown as the type this handler names, so callers can still tell a notice from a
        // failure.
        throw Notice(std::string(notice.what()) + "\n" + WhereTheRateIsSet(box));
    } catch (const Refusal& refusal) {
        throw Refusal(std::string(refusal.what()) + "\n" + WhereTheRateIsSet(box));
    } catch (const Failure& failure) {
        throw Failure(std::string(failure.what()) + "\n" + WhereTheRateIsSet(box));
    }
}

}  // namespace

books::tax::TaxRates ReadRegisteredTaxRates(System& system) {
    books::tax::TaxRates rates;
    // Read first, so with both files unusable only this rate is reported.
    rates.standard = RegisteredRate(system, kStandardRateBox);
    rates.reduced = RegisteredRate(system, kReducedRateBox);
    return rates;
}

}  // namespace qurel
