#ifndef COMBOINDEXKEEPER_H
#define COMBOINDEXKEEPER_H

#include <QList>
#include <QPointer>

class QComboBox;

// Keeps the chosen rows of combo boxes whose items are filled again (after a
// language change): remembers each index and blocks the box's signals, and
// on destruction restores the index before the signals come back, so the
// refill announces nothing.
class ComboIndexKeeper
{
public:
    explicit ComboIndexKeeper(const QList<QComboBox *> &combos);
    ~ComboIndexKeeper();
    ComboIndexKeeper(const ComboIndexKeeper &) = delete;
    ComboIndexKeeper &operator=(const ComboIndexKeeper &) = delete;

private:
    struct Kept
    {
        QPointer<QComboBox> combo;
        int index;
        bool wasBlocked;
    };
    QList<Kept> m_kept;
};

#endif // COMBOINDEXKEEPER_H
