// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What a screen reader gets wrongly, or not at all, from Qt 6.4 and the Orca
// beside it (Debian 12), and gets right from Qt 6.8 and its Orca; built on
// Qt before 6.8 only. docs/using.md says what is heard.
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
