#pragma once
// Whoever shows a table of the books while a step writes it in bulk (a load of its file, a rewrite of
// the file from it): told when the step begins and when it ends, however it ends. A screen holds its
// redraw meanwhile and puts its current cell home afterwards; the books know nothing of it.
#include <utility>

namespace qurel::books {

class TableWatch {
public:
    virtual void stepBegins() = 0;
    virtual void stepEnds() = 0;

protected:
    ~TableWatch() = default;
};

// The watch of a table that a book holds: the one that the screen showing the table registers when
// its grid first shows it (a book has one screen), told of every bulk step from then on; and whether
// a bulk step ran before any watch was registered, so that the screen, once it shows the table, can
// start where a watch would have left it.
class TableWatchSlot {
public:
    // Registers the watch; gives whether a bulk step ran while none was registered.
    bool watchWith(TableWatch& watch) {
        watch_ = &watch;
        return std::exchange(unwatchedStep_, false);
    }

private:
    friend class WatchedStep;
    TableWatch* watch_ = nullptr;
    bool unwatchedStep_ = false;
    int depth_ = 0;  // the steps of the slot under way: a step inside another is part of it
};

// A bulk step under a watch, from its construction to its end: the watch given (none: nothing shows
// the table), or the one a book's slot holds. A step of a slot inside another step of it (a save that
// watches from its check on, around the write of its file) is part of the outer step: the watch is
// told once, of the outer one.
class WatchedStep {
public:
    explicit WatchedStep(TableWatch* watch) : watch_(watch) {
        if (watch_) watch_->stepBegins();
    }
    explicit WatchedStep(TableWatchSlot& slot) : WatchedStep(slot.depth_++ == 0 ? slot.watch_ : nullptr) {
        slot_ = &slot;
    }
    ~WatchedStep() {
        if (slot_ && --slot_->depth_ > 0) return;
        if (watch_) watch_->stepEnds();
        else if (slot_) slot_->unwatchedStep_ = true;
    }
    WatchedStep(const WatchedStep&) = delete;
    WatchedStep& operator=(const WatchedStep&) = delete;

private:
    TableWatch* watch_;
    TableWatchSlot* slot_ = nullptr;
};

}  // namespace qurel::books
