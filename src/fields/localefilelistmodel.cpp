/*
 * Writes the displayed size of files and the modification date in the default locale and leaves
 * everything else to the source model's own data.
 */
#include "localefilelistmodel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

LocaleFileListModel::LocaleFileListModel(QObject *parent) : QIdentityProxyModel(parent) {}

QVariant LocaleFileListModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files || role != Qt::DisplayRole
        || (index.column() != SizeColumn && index.column() != DateColumn))
        return QIdentityProxyModel::data(index, role);
    // The index belongs to this proxy, while fileInfo() takes one of the source model, hence the
    // mapping.
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == DateColumn)
        return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    // A folder has no size of its own to show.
    if (!info.isFile())
        return QIdentityProxyModel::data(index, role);
    return QLocale().formattedDataSize(info.size());
}
