// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What a screen reader gets from the window on each Qt: on Qt before 6.8
// (Debian 12's 6.4, with Orca 43), mends of what it would get wrongly or not
// at all, and a notification in place of an announcement, which Qt 6.8 has.
// The window asks no version. docs/using.md says what is heard.
#pragma once

#include <QString>
#include <QWidget>

namespace wycenix::ui::qt {

// Once for the program, before the first window: on Qt before 6.8, a text
// box's news in the order a screen reader needs, its text in one piece, and
// notifications. Nothing on Qt 6.8.
void PrepareScreenReader();

// Says a text to a screen reader without moving the focus: Qt 6.8's
// announcement, or before it an invisible child of the window, read as a
// desktop's notification is each time it is shown.
class Announcer {
public:
    explicit Announcer(QWidget* window);
    void announce(const QString& text) const;

private:
    // What a screen reader hears it from: the window, or the notification.
    QWidget* m_source;
};

} // namespace wycenix::ui::qt
