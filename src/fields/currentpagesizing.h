#pragma once

class QStackedWidget;

// Makes a stacked widget take its size from its current page alone: the
// pages not shown neither widen nor heighten it, so a large page elsewhere
// in the stack leaves the shown one, and what docks beside it, their room.
void sizeStackByCurrentPage(QStackedWidget *stack);
