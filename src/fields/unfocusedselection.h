#pragma once

class QWidget;

// Gives a widget's inactive highlight the active one, so a selected row
// looks the same whether or not its table has the focus.
void keepSelectionColourWithoutFocus(QWidget *widget);
