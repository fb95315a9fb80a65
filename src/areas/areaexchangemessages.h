#ifndef AREAEXCHANGEMESSAGES_H
#define AREAEXCHANGEMESSAGES_H

#include "xmlimporterrors.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class AreaSelectorActionMenu;

// The boxes that tell the outcome of an XML area export or import on the
// Area page, each titled with the application name with the page as parent.
class AreaExchangeMessages : public QObject
{
    Q_OBJECT

public:
    explicit AreaExchangeMessages(QWidget *page);

    // Shows the boxes for what the menu reports.
    void watch(AreaSelectorActionMenu *menu);

public slots:
    // message names the file and why; without it the export's own words.
    void exportFailed(const QString &message = QString());
    void imported();
    // Naming the file, with the line telling why it could not be opened, if
    // any.
    void importFailed(const QString &fileName, const QString &openFailure = QString());
    // Naming the file, when known, as every refused import does.
    void fileNotFound(const QString &fileName = QString());
    // Naming the file imported, when known: the flags' lines, then the
    // import's own lines naming each value changed or region not taken.
    void areasUnsupported(const QString &fileName, AreaUnsupportErrors errors,
                          const QStringList &changed = QStringList());
    void importErrors(const QString &fileName, ImportFailErrors errors,
                      const QStringList &notImported = QStringList());

private:
    QString title() const;

    QPointer<QWidget> m_page;
};

#endif // AREAEXCHANGEMESSAGES_H
