#pragma once
// Printing a page of the desk's newspaper, in the sheet's own coordinates
// (400 x 300, origin at its top-left corner).

#include <QPainter>
#include <QPainterPath>

#include "Newspaper.h"

namespace kalvo {

// The part of the sheet the game prints over: the headline across the page,
// a line under it in the left column and the index chart in the right one.
QPainterPath newspaperPrintArea();

// Covers the print area with blank paper and prints the page on it.
void printNewspaper(QPainter& painter, const NewspaperPage& page);

}  // namespace kalvo
