#include "addresslineedit.h"

#include <QRegExp>
#include <QRegExpValidator>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The longest address the field takes.
const QString LongestAddress = QStringLiteral("255.255.255.255");
// The line edit's own room beside its text, on each side.
constexpr int TextSideMargin = 2;

} // namespace

AddressLineEdit::AddressLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(createAddressValidator(this));
    // A text longer than any address asks for more room.
    connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
}

QSize AddressLineEdit::minimumSizeHint() const
{
    const QSize least = QLineEdit::minimumSizeHint();
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = textMargins();
    // The cursor after the last character takes a pixel.
    const int textWidth
        = qMax(metrics.horizontalAdvance(LongestAddress), metrics.horizontalAdvance(text())) + 1;
    const QSize content(textWidth + 2 * TextSideMargin + margins.left() + margins.right(),
                        least.height());
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize whole = style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this);
    return QSize(qMax(least.width(), whole.width()), least.height());
}

QSize AddressLineEdit::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

QValidator *AddressLineEdit::createAddressValidator(QObject *parent)
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    const QRegExp expression(QLatin1Char('^') + octet + dot + octet + dot + octet + dot + octet
                                 + QLatin1Char('$'),
                             Qt::CaseSensitive, QRegExp::RegExp);
    return new QRegExpValidator(expression, parent);
}
