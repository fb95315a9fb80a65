#ifndef COMBOROWVALUE_H
#define COMBOROWVALUE_H

class QComboBox;

// The fixed lists of the function pages, whose rows are the values 0, 1, ...
// A value that no row carries (a scanner code the list does not offer, a
// file's value beyond the list) is shown as no row, an empty text, and is
// kept on the box until a row is chosen: it goes back as it came, never as
// another row's value.
namespace ComboRowValue {

// Selects the row of value, or no row while keeping the value.
void set(QComboBox *box, int value);
// The current row, or the value kept while no row is current; 0 without a
// box.
int get(const QComboBox *box);

} // namespace ComboRowValue

#endif // COMBOROWVALUE_H
