#ifndef SENSORPROFILEMODEL_H
#define SENSORPROFILEMODEL_H

#include <QAbstractTableModel>
#include <QJsonObject>
#include <QVector>

// The sensor profiles: every "*.set" file of one folder (the application's
// "plugins" folder) whose object names a "product", loaded once and sorted
// by "order", then "title". Each profile also carries "filename", its file's
// name.
class SensorProfileModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ParametersColumn {
        OrderColumn = 0,
        ProductColumn = 1,
        VersionColumn = 2,
        MinVersionColumn = 3,
        SupportedColumn = 4,
        LastColumn = 5,
    };

    // applicationRevision is read as a decimal number against each profile's
    // "min_revision".
    SensorProfileModel(const QString &applicationRevision, const QString &folder,
                       QObject *parent = nullptr);

    // The "plugins" folder beside the executable.
    static QString applicationFolder();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The first profile, in list order, whose "product" is product, or that
    // has "has_pnp" true and product is its "product" followed by "P"; with
    // onlySupported, only profiles whose "supported" is true. Empty when none
    // matches.
    QJsonObject findProfile(const QString &product, bool onlySupported) const;

    QVector<QJsonObject> profiles() const { return m_profiles; }

private:
    void load(const QString &folder);
    bool needsNewerApplication(const QJsonObject &profile) const;

    QString m_applicationRevision;
    QVector<QJsonObject> m_profiles;
};

#endif // SENSORPROFILEMODEL_H
