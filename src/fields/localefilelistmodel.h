#ifndef LOCALEFILELISTMODEL_H
#define LOCALEFILELISTMODEL_H

#include <QIdentityProxyModel>

// The file list of a file dialog in the application's language: the size
// and modification date of each file written as the default locale writes
// them. QFileSystemModel writes them in the system's locale, which stays
// the one the process started with when the user switches the language.
class LocaleFileListModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit LocaleFileListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The file system model's columns that hold a size and a date.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

#endif // LOCALEFILELISTMODEL_H
