// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/formcommands.h"

#include <QMessageBox>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace wycenix::ui {

// The program's one window on Qt: fifteen price boxes, the net-prices check
// box, the two totals and four buttons, all built from the layout tables.
class Form1 : public QWidget, private FormView {
public:
    // How the window shows a modal message box; tests swap it to record calls.
    using MessageBoxFunction =
        std::function<void(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)>;

    explicit Form1(QWidget* parent = nullptr);

    void setMessageBoxFunction(MessageBoxFunction showMessage);

    static void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void applyTextColors();

    std::string boxText(std::size_t box) const override;
    void setBoxText(std::size_t box, std::string_view text) override;
    bool netPricesChecked() const override;
    std::string decimalSeparator() const override;
    void showMessage(const Message& message) override;

    std::array<QLineEdit*, kTextBoxCount> m_textBoxes{}; // Text1..Text17
    QCheckBox* m_check1 = nullptr;
    MessageBoxFunction m_showMessage = &Form1::ShowMessageBox;
};

} // namespace wycenix::ui
