// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/qt/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wycenix::ui::qt {
namespace {

Qt::Alignment ToQt(Align align)
{
    // Captions hang from the top of their box, as static text does on the desktop.
    return (align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
}

} // namespace

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QWidget* CreateControl(const ControlEntry& entry, QWidget* parent)
{
    const QString caption = ToQString(entry.caption);
    switch (entry.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment(ToQt(entry.align));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        // A window that is no dialog has no default button; an auto-default
        // one would take Enter while it has the focus.
        button->setAutoDefault(kEnterAndEscapePressButtons);
        return button;
    }
    }
    return nullptr;
}

} // namespace wycenix::ui::qt
