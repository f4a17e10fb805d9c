// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// A control of the layout table as a Qt widget, shared by the program's
// window and by the bare window its start-up is measured against
// (bench/startup_floor.cpp), so that both hold the same widgets.
#pragma once

#include "ui/formlayout.h"

#include <QString>
#include <QWidget>

#include <string_view>

namespace wycenix::ui::qt {

QString ToQString(std::string_view text);

// The widget of ENTRY's kind with its caption, alignment and wrapping, in
// PARENT; not yet placed, named or given a font.
QWidget* CreateControl(const ControlEntry& entry, QWidget* parent);

} // namespace wycenix::ui::qt
