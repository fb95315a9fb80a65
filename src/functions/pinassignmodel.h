#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The twelve pins of the scanner's I/O connector, one text per pin. Row 0 is
// the header, rows 1 to 12 the pins. The setters only replace texts; update()
// announces them.
class PinAssignModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum MutEncSignalType { NoMutEncSignal = 0, MutingInSignal = 1, EncoderSignal = 2 };
    Q_ENUM(MutEncSignalType)
    enum AuxResMutSignalType {
        NoAuxResMutSignal = 0,
        AuxOutputSignal = 1,
        ResetRequestSignal = 2,
        MutingOutSignal = 3
    };
    Q_ENUM(AuxResMutSignalType)

    explicit PinAssignModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The pin text of a row; empty outside the table.
    QString textAt(int row) const;

public slots:
    // Inputs on pins 3 to 6: muting inputs of protections 1 and 2 or the two
    // channels of both encoders.
    void setEncPinType(MutEncSignalType type, int number, bool encA_proNum1 = false);
    void setResetPinType(bool enabled, int number);
    void setOverridePinType(bool enabled, int number);
    void setAuxResMutPinType(AuxResMutSignalType type, int number, int index);
    void update();

private:
    QString auxOutputText(int index) const;
    void setText(int row, const QString &text);

    QStringList m_names;
};
