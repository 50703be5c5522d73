#include "ui/desktop.h"

namespace qurel::ui {

// Until a desktop can ask, nothing that needs the user's yes goes ahead.
bool Desktop::confirm(const std::string&, const std::string&) { return false; }

}  // namespace qurel::ui
