#pragma once
// The failures of the program, from the platform layer to the statements. This header stands at the
// very bottom: it includes nothing of the program, so the platform layer and the books throw and
// catch the same types without either depending on the other. How a failure travels through an
// event: ui/error.h.
#include <stdexcept>

namespace qurel {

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

// A failure that lies in the data files or the books, not in anything the user typed for the
// operation: a file that cannot be found, read or written (read-only, a full disk, a link to another
// data file), one changed behind the program, a journal that could not be taken up or that is full.
// Nothing was written. An operation that guards itself does not head it with its words that ask the
// user to check the input: those stand only where the input is the cause.
class Refusal : public Failure {
public:
    using Failure::Failure;
};

// A row or column outside a table of cells, a list index out of range, and the like.
class RangeFailure : public Failure {
public:
    using Failure::Failure;
};

// A mistake of the program itself (an unknown form or control name, a computation asked for what it
// does not compute). Never caught by handlers.
class ProgramError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace qurel
