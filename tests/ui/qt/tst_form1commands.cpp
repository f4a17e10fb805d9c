// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The four buttons, clicked as a user clicks them. The net total is written
// with the user's decimal separator: CTest runs this suite once per locale and
// says which separator to expect in WYCENIX_TEST_DECIMAL_SEPARATOR.
#include "form1fixture.h"
#include "harness/formcases.h"
#include "ui/qt/qttranslations.h"

#include <QCheckBox>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

// State: a shown window whose message boxes are read and answered with OK
// as they open.
struct RecordingForm {
    std::unique_ptr<wycenix::ui::qt::Form1> form = ShowForm1();
    MessageBoxReader reader;

    void click(const QString& button) const { QTest::mouseClick(Control<QPushButton>(*form, button), Qt::LeftButton); }
    void setPrices(const QStringList& prices) const
    {
        for (qsizetype row = 0; row < prices.size(); ++row)
            TextBox(*form, int(row) + 1)->setText(prices[row]);
    }
    // As a user types them, so that a box which filtered keys would show it;
    // texts that no keyboard types (control characters, beyond ASCII) are set.
    void typePrices(const QStringList& prices) const
    {
        for (qsizetype row = 0; row < prices.size(); ++row) {
            QLineEdit* box = TextBox(*form, int(row) + 1);
            const bool typable = std::all_of(prices[row].begin(), prices[row].end(),
                                             [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
            if (!typable) {
                box->setText(prices[row]);
                continue;
            }
            box->clear();
            QTest::keyClicks(box, prices[row]);
        }
    }
    void setNetPrices(bool checked) const { Control<QCheckBox>(*form, QStringLiteral("Check1"))->setChecked(checked); }
    QString text(int number) const { return TextBox(*form, number)->text(); }
};

QString ExpectedSeparator()
{
    const QString separator = qEnvironmentVariable("WYCENIX_TEST_DECIMAL_SEPARATOR");
    if (separator.isEmpty())
        throw std::runtime_error("WYCENIX_TEST_DECIMAL_SEPARATOR is not set");
    return separator;
}

// Net totals in the rows below are written with a comma.
QString Localised(QString net) { return net.replace(QLatin1Char(','), ExpectedSeparator()); }

QStringList ToStringList(const wycenix::testing::Prices& prices)
{
    QStringList list;
    for (std::string_view price : prices)
        list << Q(price);
    while (!list.isEmpty() && list.back().isEmpty())
        list.removeLast();
    return list;
}

QMessageBox::Icon ToQt(wycenix::testing::Icon icon)
{
    return icon == wycenix::testing::Icon::Warning ? QMessageBox::Warning : QMessageBox::Information;
}

} // namespace

class Form1CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void compute_data();
    void compute();
    void computeTwiceWritesTheSame();
    void totalsBoxesAreNeverRead();
    void overflowKeepsTotalsAndWarns_data();
    void overflowKeepsTotalsAndWarns();
    void clearEmptiesEveryBox();
    void pressCancelledBySlidingOffDoesNothing_data();
    void pressCancelledBySlidingOffDoesNothing();
    void messageBoxes_data();
    void messageBoxes();
    void priceBoxMenuInTheUsersLanguage();
};

// As the program starts: the window's first frame, then Qt's own texts in
// the user's language from the next turn of the event loop, before a user
// can open a menu. Polish takes them from Qt's translations; English and the
// C locale keep Qt's own.
void Form1CommandsTest::initTestCase()
{
    const auto first = std::make_unique<wycenix::ui::qt::Form1>();
    wycenix::ui::qt::InstallQtTranslationsAfterFirstFrame(*qApp, *first);
    QVERIFY2(QCoreApplication::translate("QLineEdit", "&Paste") == QStringLiteral("&Paste"),
             "Qt's texts were translated before the window was shown");
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    const QString paste = QLocale().language() == QLocale::Polish ? QStringLiteral("&Wklej") : QStringLiteral("&Paste");
    QTRY_COMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), paste);
}

void Form1CommandsTest::compute_data()
{
    QTest::addColumn<QStringList>("prices"); // rows from 1; the rest stay empty
    QTest::addColumn<bool>("netPrices");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("gross");

    for (const auto& c : wycenix::testing::kComputeCases)
        QTest::newRow(std::string(c.name).c_str()) << ToStringList(c.prices) << c.netPrices << Q(c.net) << Q(c.gross);
}

void Form1CommandsTest::compute()
{
    QFETCH(QStringList, prices);
    QFETCH(bool, netPrices);
    QFETCH(QString, net);
    QFETCH(QString, gross);

    RecordingForm window;
    window.typePrices(prices);
    window.setNetPrices(netPrices);
    window.click(QStringLiteral("Command1"));

    QCOMPARE(window.text(16), Localised(net));
    QCOMPARE(window.text(17), gross);
    QVERIFY(window.reader.seen.isEmpty());
    for (qsizetype row = 0; row < prices.size(); ++row)
        QCOMPARE(window.text(int(row) + 1), prices[row]); // the prices are left as typed
}

void Form1CommandsTest::computeTwiceWritesTheSame()
{
    RecordingForm window;
    window.setPrices({"33"});
    window.click(QStringLiteral("Command1"));
    const QStringList first{window.text(16), window.text(17)};
    window.click(QStringLiteral("Command1"));
    QCOMPARE((QStringList{window.text(16), window.text(17)}), first);
    QCOMPARE(first, (QStringList{Localised("25,74"), "33"}));
}

void Form1CommandsTest::totalsBoxesAreNeverRead()
{
    RecordingForm window;
    window.setPrices({"100"});
    TextBox(*window.form, 16)->setText(QStringLiteral("5000"));
    TextBox(*window.form, 17)->setText(QStringLiteral("abc"));
    window.click(QStringLiteral("Command1"));
    QCOMPARE(window.text(16), QStringLiteral("78"));
    QCOMPARE(window.text(17), QStringLiteral("100"));
}

void Form1CommandsTest::overflowKeepsTotalsAndWarns_data()
{
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<bool>("netPrices");
    for (const auto& c : wycenix::testing::kOverflowCases)
        QTest::newRow(std::string(c.name).c_str()) << ToStringList(c.prices) << c.netPrices;
}

void Form1CommandsTest::overflowKeepsTotalsAndWarns()
{
    QFETCH(QStringList, prices);
    QFETCH(bool, netPrices);

    // State: totals from an earlier calculation.
    RecordingForm window;
    window.setPrices({"100"});
    window.click(QStringLiteral("Command1"));
    window.setPrices(prices);
    window.setNetPrices(netPrices);

    // Action
    window.click(QStringLiteral("Command1"));

    // Expected: the old totals stay, the user is told why, once.
    QCOMPARE(window.text(16), QStringLiteral("78"));
    QCOMPARE(window.text(17), QStringLiteral("100"));
    QCOMPARE(window.reader.seen.size(), 1);
    QCOMPARE(window.reader.seen[0].parent, window.form.get()); // modal to the window
    QCOMPARE(window.reader.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(window.reader.seen[0].title, QStringLiteral("Wycenix"));
    QCOMPARE(window.reader.seen[0].text, Q(wycenix::testing::kOverflowText));

    // The window is still usable.
    window.setPrices(QStringList(prices.size(), QString()));
    window.setPrices({"1000"});
    window.setNetPrices(true);
    window.click(QStringLiteral("Command1"));
    QCOMPARE(window.text(17), QStringLiteral("1220"));
    QCOMPARE(window.reader.seen.size(), 1);
}

void Form1CommandsTest::clearEmptiesEveryBox()
{
    RecordingForm window;
    for (int n = 1; n <= 17; ++n)
        TextBox(*window.form, n)->setText(QString::number(n * 11));
    window.setNetPrices(true);

    window.click(QStringLiteral("Command2"));
    for (int n = 1; n <= 17; ++n)
        QVERIFY2(window.text(n).isEmpty(), qPrintable(QStringLiteral("Text%1 kept its text").arg(n)));
    QVERIFY(Control<QCheckBox>(*window.form, QStringLiteral("Check1"))->isChecked());

    window.click(QStringLiteral("Command1"));
    QCOMPARE(window.text(16), QStringLiteral("0"));
    QCOMPARE(window.text(17), QStringLiteral("0"));
    QVERIFY(window.reader.seen.isEmpty());
}

void Form1CommandsTest::pressCancelledBySlidingOffDoesNothing_data()
{
    QTest::addColumn<QString>("button");
    for (int n = 1; n <= 4; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Command%1").arg(n))) << QStringLiteral("Command%1").arg(n);
}

void Form1CommandsTest::pressCancelledBySlidingOffDoesNothing()
{
    QFETCH(QString, button);
    RecordingForm window;
    window.setPrices({"100"});
    auto* pushButton = Control<QPushButton>(*window.form, button);

    // A press the user takes back by moving off the button before letting go.
    QTest::mousePress(pushButton, Qt::LeftButton);
    QTest::mouseMove(pushButton, QPoint(-20, -20));
    QTest::mouseRelease(pushButton, Qt::LeftButton, {}, QPoint(-20, -20));

    QCOMPARE(window.text(1), QStringLiteral("100"));
    QVERIFY(window.text(16).isEmpty());
    QVERIFY(window.text(17).isEmpty());
    QVERIFY(window.reader.seen.isEmpty());
}

void Form1CommandsTest::messageBoxes_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    for (const auto& c : wycenix::testing::kMessageCases)
        QTest::newRow(std::string(c.name).c_str())
            << Q(c.price) << Q(c.button) << Q(c.title) << int(ToQt(c.icon)) << Q(c.text);
}

void Form1CommandsTest::messageBoxes()
{
    QFETCH(QString, price);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, text);
    RecordingForm window;
    window.setPrices({price});
    window.click(button);
    QCOMPARE(window.reader.seen.size(), 1);
    QCOMPARE(window.reader.forced, 0);
    QCOMPARE(window.reader.seen[0].parent, window.form.get()); // modal to the window, centred on it
    QCOMPARE(int(window.reader.seen[0].icon), icon);
    QCOMPARE(window.reader.seen[0].title, title);
    QCOMPARE(window.reader.seen[0].text, text);
    // A screen reader reads a short text only as the box's description.
    QCOMPARE(window.reader.seen[0].description, text);
    QVERIFY2(!window.reader.seen[0].text.contains(QLatin1Char('\r')), "lines must end with a bare line feed");
    QCOMPARE(window.reader.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(window.form->isVisible());
    QCOMPARE(window.text(1), price);
    QVERIFY(window.text(16).isEmpty());
    QVERIFY(window.text(17).isEmpty());
}

// Qt draws a price box's right-click menu itself; in a Polish window it
// speaks Polish, and English to an English user and under the C locale,
// whatever LANGUAGE says there (as gettext has it).
void Form1CommandsTest::priceBoxMenuInTheUsersLanguage()
{
    struct Paste {
        QLocale::Language language;
        const char* text;
    };
    constexpr Paste kPaste[] = {{QLocale::Polish, "&Wklej"}, {QLocale::English, "&Paste"}, {QLocale::C, "&Paste"}};
    const auto* expected = std::find_if(std::begin(kPaste), std::end(kPaste),
                                        [](const Paste& p) { return p.language == QLocale().language(); });
    QVERIFY2(expected != std::end(kPaste), qPrintable("no case for " + QLocale().name()));

    const auto form = ShowForm1();
    const std::unique_ptr<QMenu> menu(TextBox(*form, 1)->createStandardContextMenu());
    // The actions' texts without their keys: Qt 6.4 names none of them, and
    // whether it shows the keys depends on the platform.
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(texts.contains(QString::fromUtf8(expected->text)), qPrintable(texts.join(QStringLiteral(", "))));
}

QTEST_MAIN(Form1CommandsTest)
#include "tst_form1commands.moc"
