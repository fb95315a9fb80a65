/*
 * Saves the rows of combo boxes on construction and puts them back on destruction, passing over a
 * box that was deleted in between.
 */
#include "comboindexkeeper.h"

#include <QComboBox>

ComboIndexKeeper::ComboIndexKeeper(const QList<QComboBox *> &combos)
{
    for (QComboBox *combo : combos)
        m_kept.append({combo, combo->currentIndex(), combo->blockSignals(true)});
}

ComboIndexKeeper::~ComboIndexKeeper()
{
    for (const Kept &kept : qAsConst(m_kept)) {
        if (!kept.combo)
            continue;
        kept.combo->setCurrentIndex(kept.index);
        kept.combo->blockSignals(kept.wasBlocked);
    }
}
