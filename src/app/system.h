#pragma once
// The program: the running system (screens/system.h) with every form of both editions registered.
// Each group of screens defines its forms (the Define...Forms of its own header); the Program's
// constructor registers them all and installs what one group reaches of another.
#include <filesystem>

#include "screens/system.h"

namespace qurel {

class Program : public System {
public:
    Program(ui::Desktop& desktop, books::DataFolder data, std::filesystem::path resources = DefaultResources());
};

// The screens that the program itself holds: start-up, the menus and settings, the pages, the
// statements menus.
void DefineStartupForms(System& system);
void DefineMenuForms(System& system);
void DefinePageForms(System& system);
void DefineStatementForms(System& system);

}  // namespace qurel
