// The explanation, help and information pages.
#include "app/system.h"

namespace qurel {

void DefinePageForms(System&) {}

}  // namespace qurel
