// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The commands over a window that fails: running out of memory or of room
// while a command runs stays inside the command, since it would otherwise
// unwind through a Qt slot or a window procedure and end the program; a
// fault of the program itself ends it there, saying why.
#include "tests/casenames.h"
#include "ui/formcommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace wycenix::ui {
namespace {

using tables::PrintTo;

// What fails, and with what: out of memory, or (WritingTooLong) a text too
// long for the system to take.
enum class Fault { None, ReadingABox, WritingABox, WritingTooLong, ShowingAMessage };

// A window for the commands to run over. It holds the boxes' texts and
// notes, by control name and in order, every box read or written, every
// switch asked, every message and announcement. It can be made to fail:
// its FAILING_CALL-th read, write or message of the kind FAULT fails after
// it has done its part (the text is stored, the message noted), since
// failing any earlier would let the checks pass whatever the command did;
// or, MISLOOKING, it looks its boxes up past the table, as a front end with
// a fault would.
class TestView final : public CommandView {
public:
    std::array<std::string, kControlCount> boxes{};
    bool netPrices = false;
    Fault fault = Fault::None;
    int failingCall = 0;
    bool mislooking = false;
    mutable std::vector<std::string> log;

    void setPrices(std::string_view price)
    {
        for (std::size_t box : kPriceBoxes)
            boxes.at(box) = price;
    }
    long count(std::string_view what) const
    {
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(what); });
    }

    std::string boxText(std::size_t control) const override
    {
        log.push_back("read " + Name(control));
        std::string text = boxes.at(mislooking ? control + kControlCount : control);
        failAt(Fault::ReadingABox, m_reads);
        return text;
    }
    void setBoxText(std::size_t control, std::string_view text) override
    {
        log.push_back("write " + Name(control) + " " + std::string(text));
        boxes.at(control) = text;
        failAt(Fault::WritingABox, m_writes);
        failAt(Fault::WritingTooLong, m_writes);
    }
    bool checked(std::size_t control) const override
    {
        log.push_back("ask " + Name(control));
        return netPrices;
    }
    std::string decimalSeparator() const override { return ","; }
    void showMessage(const Message& message) override
    {
        log.push_back("show " + std::string(message.title));
        failAt(Fault::ShowingAMessage, m_shown);
    }
    void announce(std::string_view text) override { log.push_back("announce " + std::string(text)); }

private:
    static std::string Name(std::size_t control) { return std::string(kControls.at(control).name); }

    void failAt(Fault kind, int& calls) const
    {
        if (fault != kind || ++calls != failingCall)
            return;
        if (kind == Fault::WritingTooLong)
            throw std::length_error("text too long");
        throw std::bad_alloc();
    }

    mutable int m_reads = 0;
    int m_writes = 0;
    int m_shown = 0;
};

struct FaultCase {
    const char* name;
    Fault fault;
    int failingCall;
    Command command;
    const char* firstPrice;
    int messages; // shown before the fault, and none after it
};

class CommandFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(CommandFaultTest, NothingEscapesAndTheTotalsStay)
{
    const FaultCase& c = GetParam();
    TestView view;
    view.fault = c.fault;
    view.failingCall = c.failingCall;
    view.boxes[kPriceBoxes.front()] = c.firstPrice;
    view.boxes[kNetTotalBox] = "78";
    view.boxes[kGrossTotalBox] = "100";

    RunCommand(c.command, view); // an escaping exception would end the test program

    if (c.command == Command::Compute) {
        // Never a new net total beside an old gross one, which would pass for a pair.
        EXPECT_EQ(view.boxes[kNetTotalBox], "78");
        EXPECT_EQ(view.boxes[kGrossTotalBox], "100");
    }
    EXPECT_EQ(view.count("show"), c.messages);
}

const FaultCase kFaultCases[] = {
    {"ReadingTheLastPrice", Fault::ReadingABox, 15, Command::Compute, "5", 0},
    {"WritingTheGrossTotal", Fault::WritingABox, 2, Command::Compute, "5", 0},
    {"WritingTheNetTotal", Fault::WritingABox, 1, Command::Compute, "5", 0},
    {"ClearingABox", Fault::WritingABox, 5, Command::Clear, "5", 0},
    {"WritingAGrossTotalTooLongForTheSystem", Fault::WritingTooLong, 2, Command::Compute, "5", 0},
    {"ShowingTheOverflowWarning", Fault::ShowingAMessage, 1, Command::Compute, "40000", 1},
    {"ShowingTheAuthorBox", Fault::ShowingAMessage, 1, Command::ShowAuthor, "", 1},
};
INSTANTIATE_TEST_SUITE_P(Faults, CommandFaultTest, testing::ValuesIn(kFaultCases), tables::ByRowName());

// A programming fault is no run-time failure: swallowed like one, the button
// would silently do nothing. The program ends and says why.
TEST(CommandFaultDeathTest, AControlLookedUpPastTheTableEndsTheProgramSayingWhy)
{
    TestView view;
    view.mislooking = true;
    EXPECT_DEATH_IF_SUPPORTED(RunCommand(Command::Compute, view), "a fault in the program");
}

std::vector<std::string> Numbered(std::string_view prefix, int first, int last)
{
    std::vector<std::string> lines;
    for (int n = first; n <= last; ++n)
        lines.push_back(std::string(prefix) + std::to_string(n));
    return lines;
}

// The roles in the layout table lead each command to the controls the window
// names: prices from Text1..Text15 in row order, the switch Check1, the totals
// Text16 and Text17, and every box Text1..Text17 emptied in order.
TEST(CommandControls, ComputeReadsThePriceBoxesInRowOrderAndWritesBothTotals)
{
    TestView view;
    view.setPrices("1");
    view.netPrices = true;
    RunCommand(Command::Compute, view);

    std::vector<std::string> expected = Numbered("read Text", 1, 15);
    expected.push_back("ask Check1");
    // Both totals are read only to be put back should writing them fail.
    expected.push_back("read Text16");
    expected.push_back("read Text17");
    expected.push_back("write Text16 15");
    expected.push_back("write Text17 18");
    // Said once both are written, so that a listener never hears a pair
    // that the window does not show.
    expected.push_back("announce Cena netto 15. Cena brutto 18.");
    EXPECT_EQ(view.log, expected);
}

TEST(CommandControls, ClearEmptiesEveryBoxInOrderAndLeavesTheSwitch)
{
    TestView view;
    RunCommand(Command::Clear, view);
    std::vector<std::string> expected = Numbered("write Text", 1, 17);
    for (std::string& line : expected)
        line += ' ';
    EXPECT_EQ(view.log, expected);
}

TEST(CommandControls, EachButtonRunsItsOwnCommand)
{
    const std::array<std::pair<std::string_view, Command>, 4> expected = {{
        {"Command1", Command::Compute},
        {"Command2", Command::Clear},
        {"Command3", Command::ShowAuthor},
        {"Command4", Command::ShowProgram},
    }};
    ASSERT_EQ(kCommandButtons.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(kControls[kCommandButtons[i]].name, expected[i].first);
        EXPECT_EQ(kControls[kCommandButtons[i]].command, expected[i].second);
    }
}

// A message box may still be open when showMessage returns (a browser cannot
// wait for it), so it must be the command's last act: a write after it would
// land behind the open box, a second box on top of the first.
struct MessageLastCase {
    const char* name;
    Command command;
    const char* price;
    std::string_view title;
};

class MessageLastTest : public testing::TestWithParam<MessageLastCase> {};

TEST_P(MessageLastTest, TheMessageIsTheCommandsLastActAndItsOnlyOne)
{
    const MessageLastCase& c = GetParam();
    TestView view;
    view.setPrices(c.price);
    RunCommand(c.command, view);
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log.back(), "show " + std::string(c.title));
    EXPECT_EQ(view.count("show"), 1);
    // The box is what a screen reader reads; an announcement beside it
    // would talk over it.
    EXPECT_EQ(view.count("announce"), 0);
}

const MessageLastCase kMessageLastCases[] = {
    {"AuthorBox", Command::ShowAuthor, "1", kAuthorMessage.title},
    {"ProgramBox", Command::ShowProgram, "1", kProgramMessage.title},
    {"OverflowWarning", Command::Compute, "3000", kOverflowMessage.title}, // fifteen rows of 3000
};
INSTANTIATE_TEST_SUITE_P(Commands, MessageLastTest, testing::ValuesIn(kMessageLastCases), tables::ByRowName());

} // namespace
} // namespace wycenix::ui
