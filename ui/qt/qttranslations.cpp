// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/qt/qttranslations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

} // namespace wycenix::ui::qt
