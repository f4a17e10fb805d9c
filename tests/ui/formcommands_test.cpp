// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The commands over a window that fails: whatever a front end throws while a
// command runs stays inside the command, since it would otherwise unwind
// through a Qt slot or a window procedure and end the program.
#include "ui/formcommands.h"

#include <gtest/gtest.h>

#include <array>
#include <new>
#include <ostream>
#include <string>

namespace wycenix::ui {
namespace {

enum class Fault { None, ReadingABox, WritingABox, ShowingAMessage };

// A window whose n-th read, write or message fails after it has done its
// part: the text is stored, the message counted. Failing any earlier would
// let the checks below pass whatever the command did.
class FailingForm final : public FormView {
public:
    FailingForm(Fault fault, int failingCall) : m_fault(fault), m_failingCall(failingCall) {}

    std::array<std::string, kTextBoxCount> boxes{};
    int messages = 0;

    std::string boxText(std::size_t box) const override
    {
        std::string text = boxes.at(box);
        failAt(Fault::ReadingABox, m_reads);
        return text;
    }
    void setBoxText(std::size_t box, std::string_view text) override
    {
        boxes.at(box) = text;
        failAt(Fault::WritingABox, m_writes);
    }
    bool netPricesChecked() const override { return false; }
    std::string decimalSeparator() const override { return ","; }
    void showMessage(const Message&) override
    {
        ++messages;
        failAt(Fault::ShowingAMessage, m_shown);
    }

private:
    void failAt(Fault fault, int& calls) const
    {
        if (m_fault == fault && ++calls == m_failingCall)
            throw std::bad_alloc();
    }

    Fault m_fault;
    int m_failingCall;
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

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class CommandFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(CommandFaultTest, NothingEscapesAndTheTotalsStay)
{
    const FaultCase& c = GetParam();
    FailingForm form(c.fault, c.failingCall);
    form.boxes[0] = c.firstPrice;
    form.boxes[kNetTotalBox] = "78";
    form.boxes[kGrossTotalBox] = "100";

    RunCommand(c.command, form); // an escaping exception would end the test program

    if (c.command == Command::Compute) {
        // Never a new net total beside an old gross one, which would pass for a pair.
        EXPECT_EQ(form.boxes[kNetTotalBox], "78");
        EXPECT_EQ(form.boxes[kGrossTotalBox], "100");
    }
    EXPECT_EQ(form.messages, c.messages);
}

const FaultCase kFaultCases[] = {
    {"ReadingTheLastPrice", Fault::ReadingABox, 15, Command::Compute, "5", 0},
    {"WritingTheGrossTotal", Fault::WritingABox, 2, Command::Compute, "5", 0},
    {"WritingTheNetTotal", Fault::WritingABox, 1, Command::Compute, "5", 0},
    {"ClearingABox", Fault::WritingABox, 5, Command::Clear, "5", 0},
    {"ShowingTheOverflowWarning", Fault::ShowingAMessage, 1, Command::Compute, "40000", 1},
    {"ShowingTheAuthorBox", Fault::ShowingAMessage, 1, Command::ShowAuthor, "", 1},
};
INSTANTIATE_TEST_SUITE_P(Faults, CommandFaultTest, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

} // namespace
} // namespace wycenix::ui
