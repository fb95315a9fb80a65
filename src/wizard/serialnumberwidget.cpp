/*
 * Sets a fixed prefix label directly against a line edit, without margin or spacing, and passes
 * the edit's signals on as its own.
 */
#include "serialnumberwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

SerialNumberWidget::SerialNumberWidget(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(QStringLiteral(" V"), this)), m_edit(new QLineEdit(this))
{
    m_label->setMargin(0);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_label);
    layout->addWidget(m_edit, 1);
    // textEdited comes from the user's typing alone; setText raises textChanged but not
    // textEdited.
    connect(m_edit, &QLineEdit::textEdited, this, &SerialNumberWidget::textEdited);
    connect(m_edit, &QLineEdit::textChanged, this, &SerialNumberWidget::textChanged);
}

QString SerialNumberWidget::text() const
{
    return m_edit ? m_edit->text() : QString();
}

bool SerialNumberWidget::isLabelVisible() const
{
    // Asks for the explicit hide flag: isVisible would also be false while the parent is not
    // shown.
    return !m_label->isHidden();
}

void SerialNumberWidget::setText(const QString &text)
{
    m_edit->setText(text);
}

void SerialNumberWidget::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

void SerialNumberWidget::setLabelVisible(bool visible)
{
    m_label->setVisible(visible);
}
