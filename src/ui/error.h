#pragma once
// The error model of the platform layer.
//
// Every event runs one operation to completion. An operation that guards itself catches what it
// expects and shows its own message box; anything that escapes an event handler is an unguarded
// failure: the event dispatcher abandons the operation, shows a generic message box that carries
// the failure's description, and the program keeps running. What the operation already wrote stays.
//
// The failure types are the program's own (base/failure.h, which includes nothing of the program),
// so that the books throw them without depending on the platform; the platform adds its own kinds.
#include "base/failure.h"

namespace qurel::ui {

using qurel::Failure;
using qurel::Notice;
using qurel::ProgramError;
using qurel::RangeFailure;

// Thrown by Desktop::endProgram(): unwinds the running event at once; the main loop catches it.
class ProgramEnd {};

}  // namespace qurel::ui
