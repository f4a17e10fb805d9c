// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/qt/screenreader.h"

#include <QAccessible>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#endif

namespace wycenix::ui::qt {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

const QString kNotificationName = QStringLiteral("Announcement");

// Qt 6.4 reports where a box's caret went (Tab selects its text) before it
// reports that the box has the focus. Orca 43 then takes the box for the
// focus on the caret's word, silently, and has nothing left to say when the
// focus itself is reported: a user tabbing through hears only "tabulacja".
// Caret and selection news of a box that has the focus but has not yet been
// reported as focused are dropped; the focus report that follows tells it
// all.
void FocusBeforeCaret(QAccessibleEvent* event)
{
    // Qt's handler is a plain function: what it last reported lives here.
    static const QObject* reportedFocus = nullptr; // only compared, never followed
    const QAccessible::Event type = event->type();
    if (type == QAccessible::Focus) {
        reportedFocus = event->object();
    } else if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) &&
               event->object() != nullptr && event->object() == QApplication::focusWidget() &&
               event->object() != reportedFocus) {
        return;
    }
    // An installed handler replaces Qt's own, which only runs without one.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(FocusBeforeCaret);
}

// Qt 6.4 has no announcement, and the changes of name or description that
// it reports reach a screen reader without their new text. A notification
// is read as it is shown.
class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

// Qt reports a box's text attributes as runs of no length, one at each
// character, and Orca 43 (Debian 12's, beside Qt 6.4), which reads a line
// run by run, leaves out the last character: a total of 100 is read "10".
// Orca 48 reads such runs right, so this stays with the Qt of Debian 12.
// Here a box is answered for by an interface of the program's own, which
// gives its text as one run without attributes and all else from the line
// edit, as Qt's own does.
class BoxAccessible final : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit BoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->displayText() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Text
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return box()->displayText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->displayText().size()); }
    // Where a character stands, from the font: the boxes are left-aligned
    // and hold a price, which never scrolls them.
    QRect characterRect(int offset) const override
    {
        const QString shown = box()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const int frame = box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box());
        const QMargins margins = box()->textMargins();
        constexpr int kInnerMargin = 2; // QLineEdit's own, between frame and text
        const int left = frame + margins.left() + kInnerMargin + metrics.horizontalAdvance(shown.left(offset));
        const int top = (box()->height() - metrics.height()) / 2;
        const QRect local(left, top, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // One run over the whole text, wherever the offset.
        *startOffset = 0;
        *endOffset = characterCount();
        if (offset < 0 || offset > *endOffset)
            *startOffset = *endOffset = std::max(offset, 0);
        return {};
    }

    // Editable text, as typing would do it.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (box()->isReadOnly() || startOffset < 0 || startOffset > endOffset)
            return;
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->insert(text);
    }
};

QAccessibleInterface* Qt64Factory(const QString&, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (object->objectName() == kNotificationName)
        return new NotificationAccessible(static_cast<QWidget*>(object));
    if (auto* box = qobject_cast<QLineEdit*>(object); box != nullptr && box->echoMode() == QLineEdit::Normal)
        return new BoxAccessible(box);
    return nullptr;
}

#endif

} // namespace

void PrepareScreenReader()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    static const bool mended = [] {
        QAccessible::installUpdateHandler(FocusBeforeCaret);
        QAccessible::installFactory(Qt64Factory);
        return true;
    }();
    (void)mended;
#endif
}

Announcer::Announcer(QWidget* window) : m_source(window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    m_source = new QWidget(window);
    m_source->setObjectName(kNotificationName);
    m_source->setGeometry(0, 0, 1, 1);
    m_source->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_source->hide();
#endif
}

void Announcer::announce(const QString& text) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(m_source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    m_source->hide();
    m_source->setAccessibleName(text);
    m_source->show();
#endif
}

} // namespace wycenix::ui::qt
