// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The floor for the start-up benchmark: a bare Qt window of the same size
// holding the same controls with the same captions at the same places, and
// nothing else: no fonts, icon, colours, tab order, buddies or handlers.
#include "ui/formlayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace wycenix::ui;

namespace {

QWidget* Create(const ControlEntry& entry, QWidget* parent)
{
    const QString caption = QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size()));
    switch (entry.kind) {
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(TwipsToPixels(kFormClientWidth), TwipsToPixels(kFormClientHeight));
    for (const ControlEntry& entry : kControls) {
        const TwipRect& r = entry.rect;
        Create(entry, &window)
            ->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height));
    }
    window.show();
    return QApplication::exec();
}
