// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/qt/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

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
inline std::unique_ptr<wycenix::ui::qt::Form1> ShowForm1()
{
    auto form = std::make_unique<wycenix::ui::qt::Form1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        throw std::runtime_error("the window never became active");
    return form;
}

// What a message box of the window showed while it was open.
struct MessageSeen {
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString description; // what a screen reader reads as the box's text
    QList<QMessageBox::StandardButton> buttons;
};

// While it lives, every message box that opens is read while it is open and
// answered with OK, as a user would: the window's own boxes, not stand-ins.
// A box that does not close when answered is closed by force after five
// seconds and counted in `forced`, so that a test fails instead of hanging.
class MessageBoxReader {
public:
    explicit MessageBoxReader(std::function<void(QMessageBox&)> read = {}) : m_read(std::move(read))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    QList<MessageSeen> seen;
    int forced = 0;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        if (box == m_answered) {
            if (m_answeredAt.elapsed() > 5000) {
                ++forced;
                box->close();
            }
            return;
        }
        MessageSeen message{box->parentWidget(),          box->icon(), box->windowTitle(), box->text(),
                            box->accessibleDescription(), {}};
        for (QAbstractButton* button : box->buttons())
            message.buttons << box->standardButton(button);
        seen << message;
        if (m_read)
            m_read(*box);
        m_answered = box;
        m_answeredAt.start();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
    }

    std::function<void(QMessageBox&)> m_read;
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
    QElapsedTimer m_answeredAt;
};

// Clicks `button` and hands the one message box it opens to `read` while it
// is open. True when exactly one box came and OK closed it.
inline bool ClickAndReadMessageBox(QPushButton* button, std::function<void(QMessageBox&)> read)
{
    MessageBoxReader reader(std::move(read));
    QTest::mouseClick(button, Qt::LeftButton);
    return reader.seen.size() == 1 && reader.forced == 0;
}
