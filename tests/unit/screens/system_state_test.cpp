// What a group of screens keeps besides its controls: one object of each type per running system.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/failure.h"
#include "journal/journal_state.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using SystemState = SystemTest;

struct Kept {
    int value = 0;
};
struct KeptToo {
    int value = 0;
};

TEST_F(SystemState, EachTypeIsOneObjectKeptForTheRun) {
    system.state<Kept>().value = 3;
    EXPECT_EQ(&system.state<Kept>(), &system.state<Kept>());
    EXPECT_EQ(system.state<Kept>().value, 3);
    EXPECT_EQ(system.state<KeptToo>().value, 0);
}

// A refused journal load refuses the journal of its own edition in its own system only.
TEST_F(SystemState, EachSystemAndEditionKeepsItsOwnJournalState) {
    ui::HeadlessDesktop otherDesktop;
    Program other(otherDesktop, books::DataFolder{dir_});
    // The tax journal file, a folder: its load is refused.
    std::filesystem::create_directory(dir_ / "data03ca2.txt");
    EXPECT_THROW(books::LoadJournal(journal::JournalBookOf(system, books::Edition::Tax), system.data), Failure);

    EXPECT_THROW(books::JournalViewOf(system.books.journal(books::Edition::Tax), system.data), Failure);
    EXPECT_NO_THROW(books::JournalViewOf(system.books.journal(books::Edition::NoTax), system.data));
    EXPECT_NO_THROW(books::JournalViewOf(other.books.journal(books::Edition::Tax), other.data));
    EXPECT_EQ(journal::JournalBookOf(other, books::Edition::Tax).fileState(), books::JournalFile::Taken);
}

}  // namespace
}  // namespace qurel::testing
