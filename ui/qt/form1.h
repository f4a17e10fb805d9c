// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/formcommands.h"
#include "ui/qt/screenreader.h"

#include <QWidget>

#include <array>
#include <cstddef>

namespace wycenix::ui::qt {

// The program's one window on Qt: fifteen price boxes, the net-prices check
// box, the two totals and four buttons, all built from the layout tables.
class Form1 : public QWidget, private CommandView {
public:
    explicit Form1(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void applyTextColors();

    template <typename T>
    T* controlAt(std::size_t control) const;

    std::string boxText(std::size_t control) const override;
    void setBoxText(std::size_t control, std::string_view text) override;
    bool checked(std::size_t control) const override;
    std::string decimalSeparator() const override;
    void showMessage(const Message& message) override;
    void announce(std::string_view text) override;
    Announcer m_announcer{this};

    std::array<QWidget*, kControlCount> m_controls{}; // in table order
};

} // namespace wycenix::ui::qt
