// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/qt/qttranslations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaObject>
#include <QObject>
#include <QTranslator>
#include <QWidget>

namespace wycenix::ui::qt {
namespace {

// Whether messages are in the C locale, as the C library reads it (LC_ALL,
// else LC_MESSAGES, else LANG, else C). There gettext, and so every other
// program's messages, ignores LANGUAGE, which Qt's list of the user's
// languages still reads; "C.UTF-8" is not the C locale to gettext.
bool MessagesInTheCLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX";
    }
    return true;
}

// Waits for the window's first paint; the translations are then loaded from
// the event loop, after the frame has reached the screen and before any
// input that came after it. Installing them sends every window a language
// change, on which Qt repaints it whole; this window shows no text of Qt's
// (its menus and boxes are made when opened), so that change is kept from it.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QCoreApplication& application, QWidget& window) : QObject(&window), m_application(application)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            return true;
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QCoreApplication& application = m_application;
            QMetaObject::invokeMethod(
                &application, [&application] { InstallQtTranslations(application); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QCoreApplication& m_application;
    bool m_painted = false;
};

} // namespace

void InstallQtTranslations(QCoreApplication& application)
{
    if (MessagesInTheCLocale())
        return;
    // Tries each of the user's languages in turn (QLocale::uiLanguages).
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void InstallQtTranslationsAfterFirstFrame(QCoreApplication& application, QWidget& window)
{
    new AfterFirstPaint(application, window);
}

} // namespace wycenix::ui::qt
