// The statements menus and the report screens' layouts.
#include "app/system.h"

namespace qurel {

void DefineStatementForms(System&) {}

}  // namespace qurel
