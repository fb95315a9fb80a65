/*
 * Wraps a combo box of numbered areas and passes its index changes on as currentIndexChanged().
 * Changes made through setCurrentIndex() and by the user both arrive in onCurrentIndexChanged(),
 * which updates the tool tip before it emits. Rebuilding or retranslating the items could disturb
 * the index, so those paths block the inner combo's signals first.
 */
#include "selectareacombobox.h"

#include "ui_selectareacombobox.h"

#include <QEvent>
#include <QSignalBlocker>

SelectAreaComboBox::SelectAreaComboBox(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::SelectAreaComboBox>())
{
    m_ui->setupUi(this);
    connect(m_ui->selectAreaCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SelectAreaComboBox::onCurrentIndexChanged);
    m_ui->selectAreaCombo->setToolTip(comment(0));
}

// Defaulted here, where the Ui class is complete, as the unique_ptr needs it for deletion.
SelectAreaComboBox::~SelectAreaComboBox() = default;

int SelectAreaComboBox::currentIndex() const
{
    return m_ui->selectAreaCombo->currentIndex();
}

QString SelectAreaComboBox::comment(int index) const
{
    return m_comments.value(index);
}

void SelectAreaComboBox::setItemCount(int count)
{
    const QSignalBlocker blocker(m_ui->selectAreaCombo);
    rebuildItems(count);
}

void SelectAreaComboBox::setCurrentIndex(int index)
{
    m_ui->selectAreaCombo->setCurrentIndex(qMax(index, 0));
}

void SelectAreaComboBox::setComments(const QStringList &comments)
{
    if (&comments == &m_comments || comments == m_comments)
        return;
    updateComments(comments);
}

void SelectAreaComboBox::updateComments(const QStringList &comments)
{
    const QSignalBlocker blocker(m_ui->selectAreaCombo);
    // rebuildItems() clears the list, so the index is read first and restored after; the item
    // count stays the same, so it remains valid.
    const int current = currentIndex();
    if (&comments != &m_comments)
        m_comments = comments;
    rebuildItems(m_ui->selectAreaCombo->count());
    m_ui->selectAreaCombo->setCurrentIndex(current);
    m_ui->selectAreaCombo->setToolTip(comment(currentIndex()));
}

void SelectAreaComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QSignalBlocker blocker(m_ui->selectAreaCombo);
        m_savedIndex = currentIndex();
        m_ui->retranslateUi(this);
        m_ui->selectAreaCombo->setCurrentIndex(m_savedIndex);
        m_ui->selectAreaCombo->setToolTip(comment(m_savedIndex));
    }
    QWidget::changeEvent(event);
}

void SelectAreaComboBox::onCurrentIndexChanged(int index)
{
    if (index < 0) {
        index = 0;
        // Blocked so that this correction does not enter the slot again; receivers get one signal,
        // with 0.
        const QSignalBlocker blocker(m_ui->selectAreaCombo);
        m_ui->selectAreaCombo->setCurrentIndex(index);
    }
    m_ui->selectAreaCombo->setToolTip(comment(index));
    emit currentIndexChanged(index);
}

void SelectAreaComboBox::rebuildItems(int count)
{
    QComboBox *combo = m_ui->selectAreaCombo;
    // Clearing and adding the first item both move the current index, so callers must hold a
    // signal blocker.
    combo->clear();
    for (int i = 0; i < count; ++i) {
        QString suffix = comment(i);
        if (!suffix.isEmpty())
            suffix.prepend(QStringLiteral(" - "));
        // One arg() call: a "%1" inside a comment stays as it is.
        combo->addItem(tr("Area %0%1").arg(QString::number(i + 1), suffix));
    }
    combo->setToolTip(comment(0));
}
