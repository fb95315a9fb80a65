/*
 * Keeps one text per connector pin and serves them as a table of two columns, pin number and
 * assignment. Each setter works out a row and a text from the number it is given and stores it
 * through setText, which ignores rows outside the list. The setters emit nothing, so a caller
 * makes all its changes and then calls update() once to have attached views read them again.
 */
#include "pinassignmodel.h"

#include "infotable.h"

namespace {

constexpr int PinCount = 12;
constexpr int SizeHintBlanks = 10;
const QString NotConnected = QStringLiteral("NC");

} // namespace

PinAssignModel::PinAssignModel(QObject *parent) : QAbstractTableModel(parent)
{
    // The empty text at index 0 stands for the header row, so a pin number is also its index in
    // the list. Pins 1 and 2 are fixed here; the setters write rows 3 to 12 only.
    m_names << QString() << QStringLiteral("+24V DC") << QStringLiteral("0V DC");
    while (m_names.size() <= PinCount)
        m_names << NotConnected;
}

int PinAssignModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_names.size();
}

int PinAssignModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PinAssignModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        if (row == 0)
            return index.column() == 0 ? tr("No", "pin number") : tr("Pin assignment");
        return index.column() == 0 ? QStringLiteral(" %1").arg(row)
                                   : QStringLiteral(" %1").arg(m_names.at(row));
    case Qt::TextAlignmentRole:
        return row == 0 ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return row == 0 ? QVariant(infoHeaderColor()) : QVariant();
    case Qt::SizeHintRole:
        return index.column() == 0 ? QVariant(blankLineSize(SizeHintBlanks)) : QVariant();
    default:
        return QVariant();
    }
}

QString PinAssignModel::textAt(int row) const
{
    return m_names.value(row);
}

void PinAssignModel::setEncPinType(MutEncSignalType type, int number, bool encA_proNum1)
{
    // An encoder takes two neighbouring rows, channel A first: encoder 2 uses row 5 for A and 6
    // for B. For the other types the numbers 1 to 4 are rows 3 to 6. A number outside these ranges
    // leaves row 3.
    int row = 3;
    if (type == EncoderSignal) {
        if (number == 1)
            row = encA_proNum1 ? 3 : 4;
        else if (number == 2)
            row = encA_proNum1 ? 5 : 6;
    } else if (number >= 1 && number <= 4) {
        row = number + 2;
    }

    QString text = NotConnected;
    if (type == MutingInSignal) {
        // Numbers run on over both protections, but the text counts from 1 again for each: number
        // 3 with encA_proNum1 false goes to row 5 as P2_MUT_IN1.
        text = QStringLiteral("P%1_MUT_IN%2")
                   .arg(encA_proNum1 ? 1 : 2)
                   .arg(number <= 2 ? number : number - 2);
    } else if (type == EncoderSignal) {
        text = QStringLiteral("ENC%1_%2")
                   .arg(number)
                   .arg(encA_proNum1 ? QLatin1Char('A') : QLatin1Char('B'));
    }
    setText(row, text);
}

void PinAssignModel::setResetPinType(bool enabled, int number)
{
    // Number 2 means pin 8, other numbers pin 7. Switching off writes NC, so an earlier text does
    // not linger.
    setText(number == 2 ? 8 : 7, enabled ? QStringLiteral("RESET%1").arg(number) : NotConnected);
}

void PinAssignModel::setOverridePinType(bool enabled, int number)
{
    setText(number == 2 ? 10 : 9,
            enabled ? QStringLiteral("OVERRIDE%1").arg(number) : NotConnected);
}

void PinAssignModel::setAuxResMutPinType(AuxResMutSignalType type, int number, int index)
{
    QString text = NotConnected;
    switch (type) {
    case AuxOutputSignal:
        text = auxOutputText(index);
        break;
    case ResetRequestSignal:
        text = QStringLiteral("RES_REQ%1").arg(number);
        break;
    case MutingOutSignal:
        text = QStringLiteral("MUT_OUT%1").arg(number);
        break;
    case NoAuxResMutSignal:
        break;
    }
    setText(number == 2 ? 12 : 11, text);
}

void PinAssignModel::update()
{
    // The display role is enough, since alignment, background and size hint in data() depend on
    // row and column, not on the texts.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

QString PinAssignModel::auxOutputText(int index) const
{
    switch (index) {
    case 1:
        return tr("Error");
    case 2:
        return tr("Window contamination error");
    case 3:
        return tr("Window contamination warning");
    case 4:
        return tr("Synchronous signal");
    default:
        return NotConnected;
    }
}

void PinAssignModel::setText(int row, const QString &text)
{
    if (row >= 0 && row < m_names.size())
        m_names[row] = text;
}
