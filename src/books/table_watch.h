#pragma once
// Whoever shows a table of the books while a step writes it in bulk (a load of its file, a rewrite of
// the file from it): told when the step begins and when it ends, however it ends. A screen holds its
// redraw meanwhile and puts its current cell home afterwards; the books know nothing of it.
namespace qurel::books {

class TableWatch {
public:
    virtual void stepBegins() = 0;
    virtual void stepEnds() = 0;

protected:
    ~TableWatch() = default;
};

// A bulk step under a watch, from its construction to its end; no watch: nothing shows the table.
class WatchedStep {
public:
    explicit WatchedStep(TableWatch* watch) : watch_(watch) {
        if (watch_) watch_->stepBegins();
    }
    ~WatchedStep() {
        if (watch_) watch_->stepEnds();
    }
    WatchedStep(const WatchedStep&) = delete;
    WatchedStep& operator=(const WatchedStep&) = delete;

private:
    TableWatch* watch_;
};

}  // namespace qurel::books
