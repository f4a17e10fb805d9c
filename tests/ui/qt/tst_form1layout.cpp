// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The main window as the user first sees it: every control where it belongs,
// with its caption and font, the start state, the Tab order and the names a
// screen reader announces. Expected values are written out in twips, as the
// layout was drawn, independently of the table the window is built from.
#include "form1fixture.h"
#include "harness/formcases.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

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
    void windowDescriptionIsTheInstructions();
    void boxTextIsReadWhole();
    void captionsFitTheirBoxes();
};

namespace {

QRect Twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

QString ControlText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return qobject_cast<const QLineEdit*>(control)->text();
}

// The family the window must ask for: the one drawn up where this machine
// has it, else the first of its stand-ins in the shared table that it has.
// With none of them, the one drawn up, for fontconfig to match.
QString ExpectedFamily(const QString& family)
{
    const QStringList installed = QFontDatabase::families();
    QStringList candidates;
    const std::string wanted = family.toStdString();
    const wycenix::ui::FontChoice choice = wycenix::ui::FamiliesFor(wanted);
    for (std::string_view name : choice.InOrder())
        candidates << Q(name);
    if (candidates.size() == 1) // every face of the window has stand-ins
        throw std::runtime_error(("no stand-ins for " + family).toStdString());
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
    return family;
}

} // namespace

void Form1LayoutTest::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("alignment"); // labels only; -1 elsewhere

    using wycenix::testing::HAlign;
    using wycenix::testing::Kind;
    for (const auto& c : wycenix::testing::kControlCases) {
        const char* kind = c.kind == Kind::Label      ? "QLabel"
                           : c.kind == Kind::TextBox  ? "QLineEdit"
                           : c.kind == Kind::CheckBox ? "QCheckBox"
                           : c.kind == Kind::Frame    ? "QGroupBox"
                                                      : "QPushButton";
        // Captions hang from the top of their box, as static text does on the desktop.
        const int alignment = c.align == HAlign::None   ? -1
                              : c.align == HAlign::Left ? int(Qt::AlignLeft | Qt::AlignTop)
                                                        : int(Qt::AlignHCenter | Qt::AlignTop);
        QTest::newRow(std::string(c.name).c_str()) << kind << Twips(c.left, c.top, c.width, c.height) << Q(c.caption)
                                                   << Q(c.family) << c.pointSize << c.bold << c.underline << alignment;
    }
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

    wycenix::ui::qt::Form1 form;
    const QWidget* control = Control(form, QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->parentWidget(), &form);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(ControlText(control), text);
    // The requested font, not the one matched on this machine.
    QCOMPARE(control->font().family(), ExpectedFamily(family));
    QCOMPARE(control->font().pointSizeF(), pointSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().underline(), underline);
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        QCOMPARE(int(label->alignment()), alignment);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(!label->autoFillBackground());
    }
}

void Form1LayoutTest::window()
{
    wycenix::ui::qt::Form1 form;
    QCOMPARE(form.windowTitle(), Q(wycenix::testing::kTitle));
    QCOMPARE(form.size(),
             Twips(0, 0, wycenix::testing::kClientWidthTwips, wycenix::testing::kClientHeightTwips).size());
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::CustomizeWindowHint); // without it the system adds what it likes
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(Control<QLabel>(form, QStringLiteral("Label1"))->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    // The buttons are drawn in front of the frame around them.
    const QObjectList& children = form.children();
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
    for (std::string_view name : wycenix::testing::kTabOrder)
        expected << Q(name);

    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void Form1LayoutTest::keysPressNoButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    for (const auto& c : wycenix::testing::kKeyCases) {
        using wycenix::testing::Key;
        const Qt::Key key = c.key == Key::Enter         ? Qt::Key_Return
                            : c.key == Key::KeypadEnter ? Qt::Key_Enter
                                                        : Qt::Key_Escape;
        QTest::newRow(std::string(c.name).c_str()) << Q(c.focus) << int(key);
    }
}

void Form1LayoutTest::keysPressNoButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    const auto form = ShowForm1();
    MessageBoxReader reader;
    TextBox(*form, 1)->setText(QStringLiteral("100"));
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (int n = 1; n <= 4; ++n)
        spies << std::make_shared<QSignalSpy>(Control<QPushButton>(*form, QStringLiteral("Command%1").arg(n)),
                                              &QPushButton::clicked);

    QWidget* target = Control(*form, focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));

    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(TextBox(*form, 1)->text(), QStringLiteral("100"));
    QVERIFY(TextBox(*form, 16)->text().isEmpty());
    QVERIFY(TextBox(*form, 17)->text().isEmpty());
    QVERIFY(form->isVisible());
    QVERIFY2(reader.seen.isEmpty(), "no message box may appear");
}

void Form1LayoutTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    for (const auto& c : wycenix::testing::kAccessibleNameCases)
        QTest::newRow(std::string(c.control).c_str()) << Q(c.control) << Q(c.name) << Q(c.description);
}

void Form1LayoutTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    wycenix::ui::qt::Form1 form;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(form, control));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // A screen reader reads a box's label in place of its name.
    const auto labels = accessible->relations(QAccessible::Label);
    for (const auto& [label, relation] : labels)
        QCOMPARE(label->text(QAccessible::Name), name);
    if (control.startsWith(QStringLiteral("Text")))
        QCOMPARE(labels.size(), 1);
}

// A total as a screen reader reads it: its whole text, and under Qt 6.4 in
// one run of attributes (Orca 43 reads run by run, and read Qt's own runs of
// no length as "10"); the box stays selectable and editable through it.
void Form1LayoutTest::boxTextIsReadWhole()
{
    wycenix::ui::qt::Form1 form;
    QLineEdit* box = TextBox(form, 17);
    box->setText(QStringLiteral("100"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->text(0, 3), QStringLiteral("100"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("100"));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (int offset = 0; offset < 3; ++offset) {
        int start = -1;
        int end = -1;
        QVERIFY(text->attributes(offset, &start, &end).isEmpty());
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
    }
    box->selectAll();
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->selectionCount(), 1);
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);
    accessible->editableTextInterface()->replaceText(0, 1, QStringLiteral("2"));
    QCOMPARE(box->text(), QStringLiteral("200"));
    QVERIFY(accessible->state().editable);
#endif
}

void Form1LayoutTest::windowDescriptionIsTheInstructions()
{
    wycenix::ui::qt::Form1 form;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Description), Q(wycenix::testing::kFormDescription));
}

void Form1LayoutTest::captionsFitTheirBoxes()
{
    // Depends on the substitute fonts the set-up installs: with them, no
    // caption is cut off at the bottom of its box.
    const auto form = ShowForm1();
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(
            needed <= label->height(),
            qPrintable(
                QStringLiteral("%1 needs %2 px, has %3").arg(label->objectName()).arg(needed).arg(label->height())));
    }
}

QTEST_MAIN(Form1LayoutTest)
#include "tst_form1layout.moc"
