/*
 * Fills a temporary folder with a file of known size and date and a subfolder, switches the
 * default QLocale, and then opens one of the dialogs MessageBoxPrompts builds. The texts are read
 * from the model behind the dialog's tree view and compared with what the tried locale itself
 * formats. The switch comes before the dialog is built, as a language change at run time would.
 */
#include "messageboxprompts.h"
#include "testprogram.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The file dialogs list their files' dates and sizes in the language the
// user chose, not in the one the process started with.
class TestFileDialogLocale : public QObject
{
    Q_OBJECT

private slots:
    void listFollowsTheDefaultLocale_data();
    void listFollowsTheDefaultLocale();
};

void TestFileDialogLocale::listFollowsTheDefaultLocale_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("open ja") << "open" << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("save zh") << "save" << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("folder de") << "folder" << QLocale(QLocale::German, QLocale::Germany);
}

void TestFileDialogLocale::listFollowsTheDefaultLocale()
{
    QFETCH(QString, kind);
    QFETCH(QLocale, locale);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A date on which every locale's short form differs from the others'.
    const QDateTime modified(QDate(2026, 12, 24), QTime(21, 5));
    QFile file(folder.filePath(QStringLiteral("scan.dsx")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(123456, 'x')) == 123456);
    // setFileTime() needs an open file, so it comes before close().
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("older")));
    // If both locales wrote the date alike, a dialog that ignored the switch would pass unnoticed.
    QVERIFY2(QLocale::system().toString(modified, QLocale::ShortFormat)
                 != locale.toString(modified, QLocale::ShortFormat),
             "the system's locale is the one tried");

    // The language the user switched to at run time.
    const QLocale previous;
    // A default-constructed QLocale copies the current default, so previous has to be taken before
    // this call.
    QLocale::setDefault(locale);
    std::unique_ptr<QFileDialog> dialog;
    if (kind == QLatin1String("open"))
        dialog = MessageBoxPrompts::buildOpenDialog(nullptr, "Open", folder.path(), QString());
    else if (kind == QLatin1String("save"))
        dialog
            = MessageBoxPrompts::buildSaveDialog(nullptr, "Save", folder.path(), QString(), "dsx");
    else
        dialog = MessageBoxPrompts::buildFolderDialog(nullptr, "Folder", folder.path());
    dialog->show();
    // "treeView" is the object name inside Qt's own widget dialog; a native dialog would have no
    // such child.
    const auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(view);
    const QAbstractItemModel *list = view->model();
    // Looks the name up afresh on each call, since rows can move while the list fills; -1 means
    // not listed yet.
    const auto rowOf = [&](const QString &name) {
        for (int row = 0; row < list->rowCount(view->rootIndex()); ++row) {
            if (list->index(row, 0, view->rootIndex()).data().toString() == name)
                return row;
        }
        return -1;
    };
    // The file system model loads in the background, so this polls with the event loop running.
    QTRY_VERIFY(rowOf(QStringLiteral("older")) >= 0);
    // The folder dialog is not expected to list files, so only the subfolder is checked there.
    if (kind != QLatin1String("folder")) {
        QTRY_VERIFY(rowOf(QStringLiteral("scan.dsx")) >= 0);
        const int row = rowOf(QStringLiteral("scan.dsx"));
        // In Qt's file system model column 3 is the modification date and column 1 the size.
        QCOMPARE(list->index(row, 3, view->rootIndex()).data().toString(),
                 locale.toString(modified, QLocale::ShortFormat));
        QCOMPARE(list->index(row, 1, view->rootIndex()).data().toString(),
                 locale.formattedDataSize(123456));
    }
    const int folderRow = rowOf(QStringLiteral("older"));
    // The subfolder's date was not set above, so the expected one is read from disk.
    const QDateTime folderDate = QFileInfo(folder.filePath(QStringLiteral("older"))).lastModified();
    QCOMPARE(list->index(folderRow, 3, view->rootIndex()).data().toString(),
             locale.toString(folderDate, QLocale::ShortFormat));
    // The default locale is shared by the whole process, so the next row needs it put back.
    QLocale::setDefault(previous);
}

ZW_TEST_MAIN(TestFileDialogLocale)
#include "tst_filedialoglocale.moc"
