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
    // The supported profile of product, or when it did not load, the first
    // supported profile in list order, which then serves in its place. Empty
    // when no supported profile loaded.
    QJsonObject profileServingFor(const QString &product) const;

    QVector<QJsonObject> profiles() const { return m_profiles; }

    // A profile file that did not load, and why (a text in the context of
    // this class, untranslated: tr() it to show it).
    struct LoadFailure
    {
        QString fileName;
        const char *reason = nullptr;
    };
    // The files that did not load, in file-name order; each was also logged.
    QVector<LoadFailure> loadFailures() const { return m_failures; }
    // Where the profiles were looked for.
    QString folder() const { return m_folder; }
    // The one text telling the user what went wrong: the files that did not
    // load and why, and when none loaded at all, that there is no scanner
    // model and where the application looked. Empty when nothing failed.
    QString loadWarning() const;

private:
    void load(const QString &folder);
    static const char *failureReason(const QString &path, const QJsonObject &profile);
    bool needsNewerApplication(const QJsonObject &profile) const;

    QString m_applicationRevision;
    QVector<QJsonObject> m_profiles;
    QVector<LoadFailure> m_failures;
    QString m_folder;
};

#endif // SENSORPROFILEMODEL_H
