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
#include <stdexcept>
#include <string>

namespace wycenix::ui {
namespace {

enum class Fault { None, ReadingABox, WritingABox, ShowingAMessage };

class FailingForm final : public FormView {
public:
    explicit FailingForm(Fault fault) : m_fault(fault) {}

    std::array<std::string, kTextBoxCount> boxes{};
    int messages = 0;

    std::string boxText(std::size_t box) const override
    {
        if (m_fault == Fault::ReadingABox)
            throw std::bad_alloc();
        return boxes.at(box);
    }
    void setBoxText(std::size_t box, std::string_view text) override
    {
        if (m_fault == Fault::WritingABox)
            throw std::length_error("text too long for the box");
        boxes.at(box) = text;
    }
    bool netPricesChecked() const override { return false; }
    std::string decimalSeparator() const override { return ","; }
    void showMessage(const Message&) override
    {
        if (m_fault == Fault::ShowingAMessage)
            throw std::runtime_error("no message box");
        ++messages;
    }

private:
    Fault m_fault;
};

struct FaultCase {
    const char* name;
    Fault fault;
    Command command;
    const char* firstPrice;
};

class CommandFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(CommandFaultTest, NothingEscapesAndTheTotalsStay)
{
    const FaultCase& c = GetParam();
    FailingForm form(c.fault);
    form.boxes[0] = c.firstPrice;
    form.boxes[kNetTotalBox] = "78";
    form.boxes[kGrossTotalBox] = "100";

    RunCommand(c.command, form); // an escaping exception would end the test program

    if (c.command == Command::Compute) {
        EXPECT_EQ(form.boxes[kNetTotalBox], "78");
        EXPECT_EQ(form.boxes[kGrossTotalBox], "100");
    }
    EXPECT_EQ(form.messages, 0);
}

const FaultCase kFaultCases[] = {
    {"ReadingAPrice", Fault::ReadingABox, Command::Compute, "5"},
    {"WritingATotal", Fault::WritingABox, Command::Compute, "5"},
    {"ClearingABox", Fault::WritingABox, Command::Clear, "5"},
    {"ShowingTheOverflowWarning", Fault::ShowingAMessage, Command::Compute, "40000"},
    {"ShowingTheAuthorBox", Fault::ShowingAMessage, Command::ShowAuthor, ""},
};
INSTANTIATE_TEST_SUITE_P(Faults, CommandFaultTest, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

} // namespace
} // namespace wycenix::ui
