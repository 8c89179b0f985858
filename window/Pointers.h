#pragma once
// The pointer a control shows, as the control table names it.

#include <QWidget>

#include "ControlTable.h"

namespace kalvo {

// Pointer::Inherit leaves the control with its parent's pointer.
void applyPointer(QWidget* widget, Pointer pointer);

}  // namespace kalvo
