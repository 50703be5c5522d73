#pragma once
// The error model of the platform layer.
//
// Every event runs one operation to completion. An operation that guards itself catches what it
// expects and shows its own message box; anything that escapes an event handler is an unguarded
// failure: the event dispatcher abandons the operation, shows a generic message box that carries
// the failure's description, and the program keeps running. What the operation already wrote stays.
#include <stdexcept>
#include <string>

namespace qurel::ui {

// A failure with a description meant for the user (Japanese, names the file or value involved).
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a user meets on a normal road rather than a fault: a file that is not made yet, a step to take
// first. The operation stops as on a failure, but nothing broke: its message shows alone, without
// the generic words of an operation abandoned partway.
class Notice : public Failure {
public:
    using Failure::Failure;
};

// A row or column outside a grid, a list index out of range, and the like.
class RangeFailure : public Failure {
public:
    using Failure::Failure;
};

// Thrown by Desktop::endProgram(): unwinds the running event at once; the main loop catches it.
class ProgramEnd {};

// A mistake of the program itself (an unknown form or control name). Never caught by handlers.
class ProgramError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace qurel::ui
