#pragma once
// The face of the printouts: Noto Sans Mono CJK JP as the build derives it (cmake/printout_font.py),
// so that the text of a printout saved as PDF reads back as the characters printed.
#include <QString>

namespace qurel::qt {

// The family to print in. The derived face is loaded once, the first time, from beside the program,
// from ../share/qurel/ or from the build that made it; where none of them holds it, the installed Noto
// Sans Mono CJK JP, else Noto Sans CJK JP (the same glyphs, but their text reads back less well).
QString PrintoutFamily();

}  // namespace qurel::qt
