// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/qt/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QString>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string_view>

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Finds a control of the window by its name; a missing or mistyped control
// throws, which Qt Test reports as a failure of the running test.
template <typename T = QWidget>
T* Control(const QWidget& form, const QString& name)
{
    auto* control = form.findChild<T*>(name, Qt::FindDirectChildrenOnly);
    if (control == nullptr)
        throw std::runtime_error(("no control " + name).toStdString());
    return control;
}

template <typename T = QWidget>
T* Control(const QWidget& form, std::string_view name)
{
    return Control<T>(form, Q(name));
}

inline QLineEdit* TextBox(const QWidget& form, int number)
{
    return Control<QLineEdit>(form, QStringLiteral("Text%1").arg(number));
}

// A fresh window for each test, shown and active, so focus and keys behave as
// they do for a user.
inline std::unique_ptr<wycenix::ui::Form1> ShowForm1()
{
    auto form = std::make_unique<wycenix::ui::Form1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        throw std::runtime_error("the window never became active");
    return form;
}

// Clicks `button` and hands the message box it opens to `read` while it is
// open, then answers it with OK. A box that cannot be answered is closed by
// force after five seconds instead of hanging the test. True when a box was read.
template <typename Read>
bool ClickAndReadMessageBox(QPushButton* button, Read read)
{
    bool seen = false;
    QTimer reader;
    reader.setInterval(20);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen)
            return;
        seen = true;
        read(*box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    reader.start();
    watchdog.start(5000);
    QTest::mouseClick(button, Qt::LeftButton);
    reader.stop();
    return seen;
}
