// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What Qt 6.4 gives a screen reader wrongly, or not at all, and Qt 6.8 gets
// right; built on Qt before 6.8 only. docs/using.md says what is heard.
#pragma once

#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QString>
#include <QWidget>

namespace wycenix::ui::qt {

// Once for the program, before the first window: a text box's news in the
// order a screen reader needs, its text in one piece, and notifications.
void MendQt64Accessibility();

// An invisible child of PARENT that a screen reader reads, as it reads a
// desktop's notifications, each time Notify shows it: Qt 6.4's nearest to an
// announcement.
QWidget* MakeNotification(QWidget* parent);
void Notify(QWidget* notification, const QString& text);

} // namespace wycenix::ui::qt
#endif
