#include "comborowvalue.h"

#include <QComboBox>

namespace {

constexpr char UnlistedProperty[] = "unlistedRowValue";

} // namespace

namespace ComboRowValue {

void set(QComboBox *box, int value)
{
    if (!box)
        return;
    const bool listed = value >= 0 && value < box->count();
    // Kept before the row changes, so a handler of the change reads it.
    box->setProperty(UnlistedProperty, listed ? QVariant() : QVariant(value));
    box->setCurrentIndex(listed ? value : -1);
}

int get(const QComboBox *box)
{
    if (!box)
        return 0;
    const int row = box->currentIndex();
    const QVariant unlisted = box->property(UnlistedProperty);
    return row < 0 && unlisted.isValid() ? unlisted.toInt() : row;
}

} // namespace ComboRowValue
