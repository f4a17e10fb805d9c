// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/qt/form1.h"

#include "ui/accessibility.h"
#include "ui/legiblecolor.h"
#include "ui/qt/controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ui/wycenix.xpm"

namespace wycenix::ui::qt {
namespace {

QRect ToPixels(const TwipRect& r)
{
    return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height)};
}

// A missing family is replaced here rather than left to Qt: Qt would first
// ask fontconfig for a sorted fallback list (FcFontSort), a large share of
// the window's start-up, before it even tries a substitute. The installed
// families are listed once; QFontDatabase::hasFamily would run a fontconfig
// match for every question.
QString InstalledFamily(std::string_view family, const QStringList& installed)
{
    const FontChoice choice = FamiliesFor(family);
    for (std::string_view name : choice.InOrder()) {
        const QString candidate = ToQString(name);
        if (installed.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
    return ToQString(family); // fontconfig picks the closest it has
}

// One font a role, built once for the whole window.
std::array<QFont, kFonts.size()> MakeFonts()
{
    const QStringList installed = QFontDatabase::families();
    std::array<QFont, kFonts.size()> fonts;
    for (std::size_t role = 0; role < kFonts.size(); ++role) {
        const FontStyle& entry = kFonts[role];
        fonts[role] = QFont(InstalledFamily(entry.family, installed));
        fonts[role].setPointSizeF(entry.pointSize);
        fonts[role].setBold(entry.bold);
        fonts[role].setUnderline(entry.underline);
    }
    return fonts;
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    PrepareScreenReader();
    setObjectName(ToQString(kFormName));
    setWindowTitle(ToQString(kFormTitle));
    setWindowIcon(QPixmap(wycenix_xpm));
    setAccessibleDescription(ToQString(kFormDescription));
    setFixedSize(TwipsToPixels(kFormClientWidth), TwipsToPixels(kFormClientHeight));
    createControls();
    m_controls[kPriceBoxes.front()]->setFocus();
}

void Form1::createControls()
{
    const auto fonts = MakeFonts();
    setFont(fonts[static_cast<std::size_t>(FontRole::Window)]);

    QWidget* previousInTabOrder = nullptr;
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlEntry& entry = kControls[i];
        QWidget* control = CreateControl(entry, this);
        const QString name = ToQString(entry.name);
        control->setObjectName(name);
        control->setGeometry(ToPixels(entry.rect));
        if (entry.font != FontRole::Window)
            control->setFont(fonts[static_cast<std::size_t>(entry.font)]);
        m_controls[i] = control;

        if (control->focusPolicy() & Qt::TabFocus) {
            if (previousInTabOrder != nullptr)
                setTabOrder(previousInTabOrder, control);
            previousInTabOrder = control;
        }
    }
    // Buddies name boxes created after their labels, so they are linked last.
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kBuddies[i])
            controlAt<QLabel>(i)->setBuddy(m_controls[*kBuddies[i]]);
    }
    // The buddy links each box to its label; the name itself is the caption
    // as it is said, not as it is shown.
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (!kAccessibleNames[i].empty())
            m_controls[i]->setAccessibleName(ToQString(kAccessibleNames[i]));
        m_controls[i]->setAccessibleDescription(QString::fromStdString(AccessibleDescription(i)));
    }
    for (std::size_t button : kCommandButtons) {
        connect(controlAt<QPushButton>(button), &QPushButton::clicked, this,
                [this, command = kControls[button].command] { RunCommand(command, *this); });
    }
    applyTextColors();
}

// A control with a colour of its own keeps it legible against the window's
// background as the theme has it now; every other text follows the theme.
void Form1::applyTextColors()
{
    const QColor window = palette().color(QPalette::Window);
    const Rgb background = {static_cast<std::uint8_t>(window.red()), static_cast<std::uint8_t>(window.green()),
                            static_cast<std::uint8_t>(window.blue())};
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const auto color = ControlTextColor(kControls[i], background);
        if (!color)
            continue;
        QPalette own = m_controls[i]->palette();
        own.setColor(QPalette::WindowText, QColor(color->red, color->green, color->blue));
        m_controls[i]->setPalette(own);
    }
}

// A theme switched while the program runs reaches the window as a palette
// change; the fixed colours are worked out again against the new background.
void Form1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyTextColors();
    QWidget::changeEvent(event);
}

// A control of the table as the widget it was made as; asking for another
// kind is a fault of the program, on which RunCommand ends it, saying why.
template <typename T>
T* Form1::controlAt(std::size_t control) const
{
    auto* widget = qobject_cast<T*>(m_controls.at(control));
    if (widget == nullptr)
        throw std::invalid_argument("the control is of another kind");
    return widget;
}

std::string Form1::boxText(std::size_t control) const { return controlAt<QLineEdit>(control)->text().toStdString(); }

void Form1::setBoxText(std::size_t control, std::string_view text)
{
    controlAt<QLineEdit>(control)->setText(ToQString(text));
}

bool Form1::checked(std::size_t control) const { return controlAt<QCheckBox>(control)->isChecked(); }

std::string Form1::decimalSeparator() const { return QLocale::system().decimalPoint().toStdString(); }

void Form1::showMessage(const Message& message)
{
    const QMessageBox::Icon icon =
        message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(icon, ToQString(message.title), ToQString(message.text), QMessageBox::Ok, this);
    box.setAccessibleDescription(ToQString(message.text));
    box.exec();
}

void Form1::announce(std::string_view text) { m_announcer.announce(ToQString(text)); }

} // namespace wycenix::ui::qt
