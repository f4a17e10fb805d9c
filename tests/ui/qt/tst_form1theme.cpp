// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The window under the user's theme: the heading's dark green stays legible
// on whatever background the palette gives the window, also when the theme is
// switched while the program runs; every other text, the message boxes'
// included, takes the theme's own colours.
#include "form1fixture.h"
#include "harness/formcases.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>

namespace {

QColor ToQColor(wycenix::testing::Color c) { return {c.red, c.green, c.blue}; }

// A palette as a theme builds one: light text on a dark window, dark text on
// a light one.
QPalette ThemePalette(const QColor& window)
{
    const bool dark = window.lightnessF() < 0.5;
    QPalette palette(dark ? Qt::white : Qt::black, window, window.lighter(), window.darker(), window.darker(120),
                     dark ? Qt::white : Qt::black, dark ? Qt::white : Qt::black,
                     dark ? QColor(0x20, 0x20, 0x20) : Qt::white, window);
    return palette;
}

QColor HeadingColor(const QWidget& form)
{
    return Control<QLabel>(form, QStringLiteral("Label1"))->palette().color(QPalette::WindowText);
}

const wycenix::testing::HeadingColorCase& CaseNamed(std::string_view name)
{
    for (const auto& c : wycenix::testing::kHeadingColorCases) {
        if (c.name == name)
            return c;
    }
    throw std::runtime_error("no heading colour case " + std::string(name));
}

} // namespace

class Form1ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void headingOnTheWindowsBackground_data();
    void headingOnTheWindowsBackground();
    void themeSwitchedWhileRunning();
    void otherTextsFollowTheTheme();
    void messageBoxesFollowTheTheme();
};

void Form1ThemeTest::headingOnTheWindowsBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("heading");
    for (const auto& c : wycenix::testing::kHeadingColorCases)
        QTest::newRow(std::string(c.name).c_str()) << ToQColor(c.background) << ToQColor(c.heading);
}

void Form1ThemeTest::headingOnTheWindowsBackground()
{
    QFETCH(QColor, background);
    QFETCH(QColor, heading);
    const auto form = ShowForm1();
    const QColor designed = ToQColor(wycenix::testing::kDarkGreen);
    QCOMPARE(HeadingColor(*form), designed); // Qt's own light palette: exactly as drawn

    form->setPalette(ThemePalette(background));
    QCOMPARE(HeadingColor(*form), heading);

    form->setPalette(QPalette());
    QCOMPARE(HeadingColor(*form), designed);
}

void Form1ThemeTest::themeSwitchedWhileRunning()
{
    // State: a shown window; the desktop then switches to a dark theme and back.
    const auto form = ShowForm1();
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    const auto& dark = CaseNamed("GTK dark grey");

    QApplication::setPalette(ThemePalette(ToQColor(dark.background)));
    QTRY_COMPARE(form->palette().color(QPalette::Window), ToQColor(dark.background));
    QTRY_COMPARE(HeadingColor(*form), ToQColor(dark.heading));

    QApplication::setPalette(light);
    QTRY_COMPARE(HeadingColor(*form), ToQColor(wycenix::testing::kDarkGreen));
}

void Form1ThemeTest::otherTextsFollowTheTheme()
{
    const auto form = ShowForm1();
    const QPalette theme = ThemePalette(QColor(0x35, 0x35, 0x35));
    form->setPalette(theme);
    for (const QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->objectName() == QLatin1String("Label1"))
            continue;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::Text, QPalette::Base,
                                         QPalette::ButtonText, QPalette::Button}) {
            QVERIFY2(control->palette().color(role) == theme.color(role),
                     qPrintable(QStringLiteral("%1 keeps a colour of its own for role %2")
                                    .arg(control->objectName())
                                    .arg(int(role))));
        }
    }
}

void Form1ThemeTest::messageBoxesFollowTheTheme()
{
    // The window's own message box, read while it is open and closed; one
    // that never comes is closed by force after a deadline. A box is a window
    // of its own: the theme reaches it, as every window, through the
    // application's palette.
    const auto form = ShowForm1();
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    const QPalette theme = ThemePalette(QColor(0x35, 0x35, 0x35));
    QApplication::setPalette(theme);
    QPalette seen;
    const bool shown = ClickAndReadMessageBox(Control<QPushButton>(*form, QStringLiteral("Command3")),
                                              [&](QMessageBox& box) { seen = box.palette(); });
    QVERIFY2(shown, "no message box was shown");
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::ButtonText, QPalette::Button})
        QCOMPARE(seen.color(role), theme.color(role));
}

QTEST_MAIN(Form1ThemeTest)
#include "tst_form1theme.moc"
