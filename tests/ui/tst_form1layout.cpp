// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The main window as the user first sees it: every control where it belongs,
// with its caption and font, the start state, the Tab order and the names a
// screen reader announces. Expected values are written out in twips, as the
// layout was drawn, independently of the table the window is built from.
#include "form1fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// Checks a freshly built Form1 against hand-written expectations, one Qt Test slot for each aspect
// of it. A slot ending in _data fills a table, and the slot of the same name without that ending
// runs once for each row, fetching the columns by name. Every run makes its own form, so no text,
// focus or check mark carries over from one row to the next. Slots that only read properties
// construct the form directly, while those that type, follow the focus or measure labels get it
// from ShowForm1.
class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void window();
    void startState();
    void tabOrder();
    void keysPressNoButton_data();
    void keysPressNoButton();
    void accessibleNames_data();
    void accessibleNames();
    void captionsFitTheirBoxes();
};

namespace {

// At 96 dpi a pixel is 15 twips (1440 to the inch). The division truncates, so pass multiples of
// 15, as the rows below do: (1560, 1440, 1215, 285) becomes a box of 81 by 19 pixels at 104, 96.
QRect Twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

// Tries the kinds of control in turn. What is neither a label, a button nor a group box is taken
// for a line edit without a check, so a new kind of control needs its own branch before the last
// line.
QString ControlText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // Covers push buttons and the check box alike, as both derive from QAbstractButton.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return qobject_cast<const QLineEdit*>(control)->text();
}

const QString kWindowFont = QStringLiteral("Arial");

// The family the window must ask for: the one drawn up, or on a system
// without it, its metric-compatible stand-in.
QString InstalledFamily(const QString& family)
{
    static const QHash<QString, QString> standIns = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    };
    if (QFontDatabase::hasFamily(family) || !QFontDatabase::hasFamily(standIns.value(family)))
        return family;
    return standIns.value(family);
}

} // namespace

void Form1LayoutTest::controls_data()
{
    // Each row streams its values in the order of these columns and with their types. The row's
    // tag is the control's name, which controls() uses to find it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("alignment"); // horizontal only; -1 where it does not apply

    // Kept as int because the alignment column is int, and a row's value must have exactly the
    // type of its column.
    const int centre = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    const struct {
        const char* label;
        const char* caption;
        int top;
    } rows[] = {
        {"Label2", "płyta główna :", 1440},  {"Label3", "procesor :", 1800},
        {"Label4", "pamiec RAM :", 2160},    {"Label5", "karta grafiki :", 2520},
        {"Label6", "karta dzwiekowa :", 2880}, {"Label7", "obudowa :", 3240},
        {"Label8", "CD/DVD/RW", 3600},       {"Label9", "dysk twardy :", 3960},
        {"Label10", "stacja FDD :", 4320},   {"Label11", "mysz :", 4680},
        {"Label12", "klawiatura :", 5040},   {"Label13", "monitor :", 5400},
        {"Label14", "*własny element :", 5760}, {"Label15", "*własny element :", 6120},
        {"Label16", "*własny element :", 6480},
    };
    // Pairs each label with the text box on its line: Label2 stands beside Text1, and so on to
    // Label16 beside Text15.
    int box = 1;
    for (const auto& row : rows) {
        const QString label = QString::fromLatin1(row.label);
        // The mouse label starts 120 twips further right and is 120 narrower, so its right edge is
        // at 1575 like the others'. That is one pixel past the left edge of the boxes, at 1560.
        const bool mouse = label == QLatin1String("Label11");
        const bool lastOwn = label == QLatin1String("Label16");
        // Captions go through fromUtf8 because they hold Polish letters; the control names are
        // plain ASCII.
        QTest::newRow(row.label) << "QLabel" << Twips(mouse ? 120 : 0, row.top, mouse ? 1455 : 1575, 255)
                                 << QString::fromUtf8(row.caption) << kWindowFont << 9.0 << true << false
                                 << (lastOwn ? left : centre);
        // A named variable, so that the characters constData() points to are still there when
        // newRow reads them.
        const QByteArray text = "Text" + QByteArray::number(box++);
        QTest::newRow(text.constData()) << "QLineEdit" << Twips(1560, row.top, 1215, 285) << QString()
                                        << "MS Sans Serif" << 8.25 << false << false << -1;
    }

    QTest::newRow("Label1") << "QLabel" << Twips(120, 240, 7695, 855)
                            << QStringLiteral("ZŁÓŻ SWÓJ WŁASNY ZESTAW KOMPUTEROWY") << kWindowFont << 15.75 << true
                            << true << centre;
    QTest::newRow("Label19")
        << "QLabel" << Twips(3240, 1440, 2535, 1935)
        << QStringLiteral("Ceny wpisywane powinny być cenami brutto, ale jeśli są cenami netto proszę o zaznaczenie "
                          "odpowiedniej opcji cenny netto.")
        << kWindowFont << 9.0 << true << false << left;
    QTest::newRow("Check1") << "QCheckBox" << Twips(3240, 3600, 1455, 495) << "ceny netto" << kWindowFont << 9.0
                            << true << false << -1;
    QTest::newRow("Label17") << "QLabel" << Twips(3840, 5280, 1335, 375) << "Cena netto" << kWindowFont << 11.25
                             << true << false << centre;
    QTest::newRow("Text16") << "QLineEdit" << Twips(5160, 5280, 2655, 495) << QString() << kWindowFont << 9.0
                            << true << false << -1;
    QTest::newRow("Label18") << "QLabel" << Twips(3840, 5880, 1335, 375) << "Cena brutto" << kWindowFont << 11.25
                             << true << false << centre;
    QTest::newRow("Text17") << "QLineEdit" << Twips(5160, 5880, 2655, 495) << QString() << kWindowFont << 9.0
                            << true << false << -1;
    QTest::newRow("Label20")
        << "QLabel" << Twips(3000, 6480, 4935, 735)
        << QStringLiteral("*własny element,wpisz tu cene dodatkowego elementu który nie został uwzględniony. Jeśli "
                          "niema takiej potrzeby zostaw pole puste.")
        << "Times New Roman" << 9.0 << false << false << left;
    QTest::newRow("Frame1") << "QGroupBox" << Twips(6480, 1440, 1335, 3615) << "OPCJE" << kWindowFont << 9.0 << true
                            << false << -1;
    // The four buttons lie inside the area of Frame1, yet their positions are measured from the
    // window, not from the frame.
    QTest::newRow("Command1") << "QPushButton" << Twips(6600, 1800, 1095, 495) << "Oblicz" << kWindowFont << 9.0
                              << true << false << -1;
    QTest::newRow("Command2") << "QPushButton" << Twips(6600, 2400, 1095, 495) << "Wykasuj" << kWindowFont << 9.0
                              << true << false << -1;
    QTest::newRow("Command3") << "QPushButton" << Twips(6600, 3000, 1095, 495) << "o autorze" << kWindowFont << 9.0
                              << true << false << -1;
    QTest::newRow("Command4") << "QPushButton" << Twips(6600, 3600, 1095, 495) << "o programie" << kWindowFont
                              << 9.0 << true << false << -1;
}

void Form1LayoutTest::controls()
{
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(int, alignment);

    wycenix::ui::Form1 form;
    const QWidget* control = Control(form, QString::fromLatin1(QTest::currentDataTag()));
    // Compares the exact class name, so even a subclass with its own meta-object would fail, where
    // a qobject_cast would let it through.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    // A direct child of the window, which also makes geometry() relative to the window. For the
    // buttons this rules out the frame as parent.
    QCOMPARE(control->parentWidget(), &form);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(ControlText(control), text);
    // The requested font, not the one matched on this machine.
    QCOMPARE(control->font().family(), InstalledFamily(family));
    // The sizes include 8.25, 11.25 and 15.75, which the integer pointSize() could not tell from
    // whole ones. A font sized in pixels reports -1 here and fails.
    QCOMPARE(control->font().pointSizeF(), pointSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().underline(), underline);
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // The mask drops the vertical flags, so vertical alignment is not compared.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QVERIFY(label->wordWrap());
        // Plain text keeps a caption from ever being interpreted as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(!label->autoFillBackground());
    }
}

void Form1LayoutTest::window()
{
    wycenix::ui::Form1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Wycenix"));
    // 7980 by 7260 twips. Equal minimum and maximum sizes then keep the user from resizing the
    // window.
    QCOMPARE(form.size(), QSize(532, 484));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::CustomizeWindowHint); // without it the system adds what it likes
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(Control<QLabel>(form, QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
             QColor(0, 128, 0));

    // The buttons are drawn in front of the frame around them.
    const QObjectList& children = form.children();
    // Qt paints later siblings over earlier ones, so a higher index means further in front. A
    // button that is not a direct child gives -1 and fails as well.
    const auto frame = children.indexOf(Control(form, QStringLiteral("Frame1")));
    for (int n = 1; n <= 4; ++n)
        QVERIFY(children.indexOf(Control(form, QStringLiteral("Command%1").arg(n))) > frame);
}

void Form1LayoutTest::startState()
{
    const auto form = ShowForm1();
    for (int n = 1; n <= 17; ++n) {
        QVERIFY2(TextBox(*form, n)->text().isEmpty(), qPrintable(QStringLiteral("Text%1 is not empty").arg(n)));
        QVERIFY(!TextBox(*form, n)->isReadOnly());
    }
    QVERIFY(!Control<QCheckBox>(*form, QStringLiteral("Check1"))->isChecked());
    QCOMPARE(QApplication::focusWidget(), TextBox(*form, 1));

    // Typing goes to the first price box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250"));
    QCOMPARE(TextBox(*form, 1)->text(), QStringLiteral("250"));
}

void Form1LayoutTest::tabOrder()
{
    const auto form = ShowForm1();
    QStringList expected;
    // The walk starts in Text1, so the first Tab lands in Text2. Text1 stands last to prove that
    // the chain closes after 22 presses.
    for (int n = 2; n <= 17; ++n)
        expected << QStringLiteral("Text%1").arg(n);
    expected << "Check1" << "Command1" << "Command2" << "Command3" << "Command4" << "Text1";

    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Asks for the focused widget anew each time, so every key goes where the previous one
        // moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void Form1LayoutTest::keysPressNoButton_data()
{
    QTest::addColumn<QString>("focus");
    // Stored as int and cast back to Qt::Key when the key is sent.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in a price box") << "Text1" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in a price box") << "Text1" << int(Qt::Key_Enter);
    QTest::newRow("Escape in a price box") << "Text1" << int(Qt::Key_Escape);
    QTest::newRow("Enter in the gross box") << "Text17" << int(Qt::Key_Return);
    QTest::newRow("Enter on the check box") << "Check1" << int(Qt::Key_Return);
    // Here a button has the focus itself; were it pressed, the price would be cleared.
    QTest::newRow("Enter on Wykasuj") << "Command2" << int(Qt::Key_Return);
}

void Form1LayoutTest::keysPressNoButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    const auto form = ShowForm1();
    // Takes whatever arguments the window passes. QFAIL marks the test failed but returns only
    // from this lambda, so the checks below still run.
    form->setMessageBoxFunction([](auto&&...) { QFAIL("no message box may appear"); });
    TextBox(*form, 1)->setText(QStringLiteral("100"));
    // Held by pointer because a QSignalSpy is a QObject and cannot be copied into a list.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (int n = 1; n <= 4; ++n)
        spies << std::make_shared<QSignalSpy>(Control<QPushButton>(*form, QStringLiteral("Command%1").arg(n)),
                                              &QPushButton::clicked);

    QWidget* target = Control(*form, focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));

    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);
    // The texts would betray a command that ran without a clicked signal: clearing would empty the
    // price, calculating would fill the totals.
    QCOMPARE(TextBox(*form, 1)->text(), QStringLiteral("100"));
    QVERIFY(TextBox(*form, 16)->text().isEmpty());
    QVERIFY(TextBox(*form, 17)->text().isEmpty());
    QVERIFY(form->isVisible());
}

void Form1LayoutTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // In the order of the boxes, since the position alone decides the number: the first caption
    // names Text1, the last Text15.
    const char* const captions[] = {
        "płyta główna :", "procesor :",   "pamiec RAM :", "karta grafiki :",   "karta dzwiekowa :",
        "obudowa :",      "CD/DVD/RW",    "dysk twardy :", "stacja FDD :",     "mysz :",
        "klawiatura :",   "monitor :",    "*własny element :", "*własny element :", "*własny element :",
    };
    int box = 1;
    for (const char* caption : captions) {
        const QString name = QStringLiteral("Text%1").arg(box++);
        QTest::newRow(qPrintable(name)) << name << QString::fromUtf8(caption);
    }
    QTest::newRow("Text16") << "Text16" << "Cena netto";
    QTest::newRow("Text17") << "Text17" << "Cena brutto";
    // The check box is announced by its own caption, not by a label beside it.
    QTest::newRow("Check1") << "Check1" << "ceny netto";
}

void Form1LayoutTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    wycenix::ui::Form1 form;
    // Qt keeps the interface in its own cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(form, control));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void Form1LayoutTest::captionsFitTheirBoxes()
{
    // Depends on the substitute fonts the set-up installs: with them, no
    // caption is cut off at the bottom of its box.
    const auto form = ShowForm1();
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        // The height the text takes once wrapped to the label's width. A price label is 17 pixels
        // high, so a 9 point caption that wrapped to a second line would fail.
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(needed <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(label->objectName()).arg(needed).arg(
                     label->height())));
    }
}

QTEST_MAIN(Form1LayoutTest)
#include "tst_form1layout.moc"
