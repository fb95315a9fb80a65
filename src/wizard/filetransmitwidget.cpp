/*
 * Collects a serial number and a password for each target device and writes the configuration for
 * them as a pair of transfer files into a chosen folder. The spin box sets the number of table
 * rows, and each change of a cell checks again whether all rows are complete, which decides
 * whether Save is enabled. A sensor must be set before saving, and prepare() hands in the settings
 * and areas to write. Saving first undoes a save that was cut off in the folder, then asks before
 * replacing files, then writes. The table is emptied only after a successful save, so a failed one
 * can be tried again.
 */
#include "filetransmitwidget.h"

#include "areatablemodel.h"
#include "configurationcontent.h"
#include "foedevicetext.h"
#include "foefilepair.h"
#include "prompts.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "serialnumberwidget.h"
#include "wizardresources.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Put before a serial number that is empty or starts with a digit, so that "1234567" is shown as
// "V1234567".
const QString SerialPrefix = QStringLiteral("V");

// The shortcut belongs to the button, so the keys work without the button having the focus. The
// tool tips in retranslate() name these keys and must change together with them.
QToolButton *clipboardButton(QWidget *parent, const QString &name, const QString &icon,
                             QKeySequence::StandardKey key)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setShortcut(QKeySequence(key));
    return button;
}

// The weight is set even when it is not bold, because a label without a font of its own takes over
// the bold font of the group box.
QLabel *formLabel(QWidget *parent, const QString &name, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

FileTransmitWidget::FileTransmitWidget(QWidget *parent)
    : QWidget(parent), m_ownSettings(new SafetyData::SafetySensorSettings(this)),
      m_settings(m_ownSettings), m_group(new QGroupBox(this)), m_deviceCount(new QSpinBox(m_group)),
      m_table(new QTableWidget(m_group)), m_note(new QLabel(m_group)),
      m_excludeIp(new QCheckBox(m_group)), m_saveButton(new QPushButton(m_group))
{
    initWizardResources();
    m_group->setObjectName(QStringLiteral("groupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    m_group->setAlignment(Qt::AlignHCenter);

    m_countLabel = formLabel(m_group, QStringLiteral("label"), true);
    m_devicesLabel = formLabel(m_group, QStringLiteral("label_2"), true);
    m_noteLabel = formLabel(m_group, QStringLiteral("label_5"), false);
    m_ipLabel = formLabel(m_group, QStringLiteral("ipLabel"), false);
    m_deviceCount->setObjectName(QStringLiteral("deviceCount"));
    // The spin box clamps each value to this range. Setting 0 gives 1, so the table keeps at least
    // one row, and pasteFromClipBoard() relies on the upper limit to notice a list that is too
    // long.
    m_deviceCount->setRange(1, MaxDevices);
    // The group box is bold for its title and its children inherit that, so the input widgets get
    // a normal font explicitly.
    QFont normal = m_deviceCount->font();
    normal.setBold(false);
    for (QWidget *widget : {static_cast<QWidget *>(m_deviceCount), static_cast<QWidget *>(m_table),
                            static_cast<QWidget *>(m_note), static_cast<QWidget *>(m_excludeIp),
                            static_cast<QWidget *>(m_saveButton)})
        widget->setFont(normal);
    m_copyButton = clipboardButton(m_group, QStringLiteral("copyButton"),
                                   QStringLiteral(":/icons/copy"), QKeySequence::Copy);
    m_pasteButton = clipboardButton(m_group, QStringLiteral("pasteButton"),
                                    QStringLiteral(":/icons/paste"), QKeySequence::Paste);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_deviceCount);
    countRow->addStretch();
    countRow->addWidget(m_copyButton);
    countRow->addWidget(m_pasteButton);

    m_table->setObjectName(QStringLiteral("deviceTable"));
    m_table->setColumnCount(2);
    m_table->setGridStyle(Qt::SolidLine);
    for (QHeaderView *header : {m_table->horizontalHeader(), m_table->verticalHeader()}) {
        header->setVisible(true);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    m_table->horizontalHeader()->setDefaultSectionSize(150);
    m_table->horizontalHeader()->setMinimumSectionSize(35);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_note->setObjectName(QStringLiteral("note"));
    m_excludeIp->setObjectName(QStringLiteral("excludeIp"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(m_saveButton);

    auto *form = new QFormLayout(m_group);
    form->setObjectName(QStringLiteral("formLayout"));
    form->addRow(m_countLabel, countRow);
    form->addRow(m_devicesLabel, m_table);
    form->addRow(m_noteLabel, m_note);
    form->addRow(m_ipLabel, m_excludeIp);
    form->addRow(saveRow);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_group);
    layout->addStretch();

    connect(m_deviceCount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FileTransmitWidget::changeDeviceTableItem);
    connect(m_saveButton, &QPushButton::clicked, this, &FileTransmitWidget::saveSDCardInfo);
    connect(m_pasteButton, &QToolButton::clicked, this, &FileTransmitWidget::pasteFromClipBoard);
    connect(m_copyButton, &QToolButton::clicked, this, &FileTransmitWidget::copyToClipboard);
    retranslate();

    m_deviceCount->setValue(1);
    m_saveButton->setEnabled(false);
    m_excludeIp->setChecked(false);
    // The range starts at 1, so the spin box already held 1 before its signal was connected and
    // setValue(1) reports no change. Without this call the table would start with no row.
    addDeviceRow(0);
}

// Null is ignored, and a sensor set earlier stays in use.
void FileTransmitWidget::setSensor(SafetySensor *sensor)
{
    if (sensor)
        m_sensor = sensor;
}

// To be called before the page is used for a set: it decides what writeFiles() writes. Null
// settings fall back to the widget's own empty-handed set, and a null model means that no areas
// are written.
void FileTransmitWidget::prepare(SafetyData::SafetySensorSettings *settings,
                                 AreaTableModel *areaModel)
{
    // Setting the same type again brings back the serial prefix that resetDeviceTable() cleared.
    setVersionType(m_versionType);
    m_settings = settings ? settings : m_ownSettings;
    m_areaModel = areaModel;
}

int FileTransmitWidget::rowCount() const
{
    return m_table->rowCount();
}

// Gives null for a row outside the table or a cell without such a widget, which is why the callers
// test the result.
SerialNumberWidget *FileTransmitWidget::serialCell(int row) const
{
    return qobject_cast<SerialNumberWidget *>(m_table->cellWidget(row, 0));
}

QLineEdit *FileTransmitWidget::passwordCell(int row) const
{
    return qobject_cast<QLineEdit *>(m_table->cellWidget(row, 1));
}

bool FileTransmitWidget::isSaveEnabled() const
{
    return m_saveButton->isEnabled();
}

// Save is switched off because a new row has no password yet. Nothing here switches it on again;
// changeDeviceTableItem() does the check once all rows are in place.
void FileTransmitWidget::addDeviceRow(int row)
{
    m_saveButton->setEnabled(false);
    // The row must exist before a widget can be put into its cells.
    m_table->insertRow(row);
    if (!serialCell(row)) {
        auto *serial = new SerialNumberWidget;
        serial->setLabelVisible(false);
        serial->setMaxLength(FoeDeviceText::SerialFieldWidth);
        // The prefix is set before the signals are connected, so building a row does not start a
        // completeness check.
        serial->setText(SerialPrefix + serial->text());
        connect(serial, &SerialNumberWidget::textEdited, serial, [serial] {
            FoeDeviceText::applyFilter(serial->lineEdit(), FoeDeviceText::filterSerialNumber);
        });
        connect(serial, &SerialNumberWidget::textChanged, this,
                &FileTransmitWidget::changeLineEditText);
        // The table takes ownership of the cell widget and deletes it with the row, so no pointer
        // to a cell may be kept after rows were removed.
        m_table->setCellWidget(row, 0, serial);
    }
    if (!passwordCell(row)) {
        auto *password = new QLineEdit;
        password->setMaxLength(FoeDeviceText::PasswordLength);
        // Shown while typed, hidden once the cell is left.
        password->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        // textEdited comes only from the user's typing, not from setText(). Code that fills the
        // cells, such as pasteFromClipBoard(), therefore has to apply the filter itself.
        connect(password, &QLineEdit::textEdited, password, [password] {
            FoeDeviceText::applyFilter(password, FoeDeviceText::filterPassword);
        });
        connect(password, &QLineEdit::textChanged, this, &FileTransmitWidget::changeLineEditText);
        m_table->setCellWidget(row, 1, password);
    }
}

// Adds and removes rows at the end only, so the entries in the remaining rows are kept. Going from
// 3 devices to 2 drops the last row with its entries; going back to 3 adds a fresh one.
void FileTransmitWidget::changeDeviceTableItem(int rowCount)
{
    rowCount = qBound(0, rowCount, MaxDevices);
    while (m_table->rowCount() < rowCount)
        addDeviceRow(m_table->rowCount());
    while (m_table->rowCount() > rowCount)
        m_table->removeRow(m_table->rowCount() - 1);
    // Needed in both directions: adding a row switched Save off, and removing the only incomplete
    // row may allow it again.
    changeLineEditText();
}

// The text passed by the signal is not used, as Save depends on all rows together. The loop ends
// at the first incomplete row, and a row lacking one of its cells does not hold Save back.
void FileTransmitWidget::changeLineEditText(const QString &)
{
    bool complete = true;
    for (int row = 0; row < m_table->rowCount() && complete; ++row) {
        SerialNumberWidget *serial = serialCell(row);
        QLineEdit *password = passwordCell(row);
        complete
            = !serial || !password || FoeDeviceText::isComplete(serial->text(), password->text());
    }
    m_saveButton->setEnabled(complete);
}

void FileTransmitWidget::setIPAddressVisible(bool visible)
{
    m_ipLabel->setVisible(visible);
    m_excludeIp->setVisible(visible);
}

// Also goes through the rows already there, so that entries made before the call follow the same
// rules as new ones.
void FileTransmitWidget::setVersionType(VersionType type)
{
    m_versionType = type;
    m_note->setText(tr("Enter product serial number and 8 digits password."));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        SerialNumberWidget *serial = serialCell(row);
        if (!serial)
            continue;
        serial->setLabelVisible(false);
        serial->setMaxLength(FoeDeviceText::SerialFieldWidth);
        const QString text = serial->text();
        // Only an empty text or one starting with a digit gets the prefix. "V1234567" stays as it
        // is, so repeated calls do not pile up prefixes.
        if (text.isEmpty() || text.at(0).isDigit())
            serial->setText(SerialPrefix + text);
    }
}

// The count goes down to 1 first, so only one row is left to clear. The serial number is left
// without its prefix until setVersionType() runs again, which prepare() sees to.
void FileTransmitWidget::resetDeviceTable()
{
    m_deviceCount->setValue(1);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (SerialNumberWidget *serial = serialCell(row))
            serial->setText(QString());
        if (QLineEdit *password = passwordCell(row))
            password->clear();
    }
    m_excludeIp->setChecked(false);
    // Comes last because clearing the cells runs the completeness check, which sets the button as
    // well.
    m_saveButton->setEnabled(false);
}

// Gives one entry for each row, in table order; a missing cell counts as empty text, so the
// entries stay in step with the rows.
QList<QByteArray> FileTransmitWidget::deviceEntries() const
{
    QList<QByteArray> entries;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        SerialNumberWidget *serial = serialCell(row);
        QLineEdit *password = passwordCell(row);
        entries.append(FoeDeviceText::deviceEntry(serial ? serial->text() : QString(),
                                                  password ? password->text() : QString()));
    }
    return entries;
}

// Fills in serial numbers only; passwords stay as they are in the table. Of a list longer than
// MaxDevices, only the first MaxDevices entries are used.
void FileTransmitWidget::setSDCardSerialNumber(const SDCardSettings &settings)
{
    m_deviceCount->setValue(int(qMin<qsizetype>(settings.devices.size(), MaxDevices)));
    // Applies to an empty list: the spin box cannot go below 1, so one row faces no entry, and
    // reading the first entry would go past the end of the list.
    if (settings.devices.size() < m_table->rowCount())
        return;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (SerialNumberWidget *serial = serialCell(row))
            serial->setText(FoeDeviceText::filterSerialNumber(
                QString::fromLatin1(settings.devices.at(row).first.trimmed())));
    }
}

// text() gives the password as typed, whatever the echo mode shows, so the clipboard receives it
// in readable form along with the serial number.
void FileTransmitWidget::copyToClipboard()
{
    QList<QPair<QString, QString>> rows;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        SerialNumberWidget *serial = serialCell(row);
        QLineEdit *password = passwordCell(row);
        if (serial && password)
            rows.append({serial->text(), password->text()});
    }
    QApplication::clipboard()->setText(FoeDeviceText::clipboardText(rows));
}

void FileTransmitWidget::pasteFromClipBoard()
{
    const QStringList lines = FoeDeviceText::clipboardLines(QApplication::clipboard()->text());
    // One more than MaxDevices is enough to mark a list as too long, and the limit keeps the cast
    // to int in range. The spin box clamps the value, and its signal has adjusted the rows by the
    // time setValue() returns.
    m_deviceCount->setValue(int(qMin<qsizetype>(lines.size(), MaxDevices + 1)));
    // With one line more than MaxDevices the table stops at MaxDevices rows and this test holds.
    // The paste then takes over no record, though the number of rows has already changed.
    if (m_table->rowCount() < lines.size()) {
        prompts().critical(this, QCoreApplication::applicationName(),
                           tr("The clipboard has records exceeding the list capability"));
        return;
    }
    int row = 0;
    for (const QString &line : lines) {
        const QStringList parts = FoeDeviceText::recordParts(line);
        // A line without exactly two parts is skipped and does not use up a row. Of three lines
        // with a bad one in the middle, the good ones fill rows 0 and 1, and row 2 keeps what it
        // held.
        if (parts.size() != 2)
            continue;
        if (SerialNumberWidget *serial = serialCell(row))
            serial->setText(FoeDeviceText::filterSerialNumber(parts.at(0).trimmed()));
        if (QLineEdit *password = passwordCell(row))
            password->setText(FoeDeviceText::filterPassword(parts.at(1).trimmed()));
        ++row;
    }
}

// Returns false without touching the pair when there is no sensor; failureText() then finds no
// file failure and gives the general text instead.
bool FileTransmitWidget::writeFiles(FoeFilePair &pair)
{
    SafetySensor *sensor = m_sensor;
    SafetyData::SafetySensorSettings *settings = m_settings ? m_settings.data() : m_ownSettings;
    if (!sensor)
        return false;
    QVector<QSharedPointer<AreaObject>> areas;
    if (m_areaModel) {
        for (int row = 0; row < m_areaModel->rowCount(); ++row)
            areas.append(m_areaModel->localArea(row));
    }
    // Both contents are built from the same settings and areas before anything is written. If
    // either is empty, the && chain ends before pair.save(), and the files in the folder stay as
    // they are.
    const QByteArray body = sensor->buildFoeBody(settings, areas, deviceEntries());
    const QByteArray configuration = ConfigurationContent::of(*settings, areas);
    return !body.isEmpty() && !configuration.isEmpty() && pair.save(body, configuration);
}

QString FileTransmitWidget::failureText(const FoeFilePair &pair)
{
    // Without a file failure the settings gave no transfer files.
    return pair.failure().isFailure() ? pair.failureMessage()
                                      : tr("FoE settings could not be saved.");
}

// True when there is nothing to replace or the user agrees. It must be asked after recover(),
// which can change which files are present.
bool FileTransmitWidget::replaceConfirmed(const FoeFilePair &pair)
{
    const QStringList present = pair.presentFiles();
    if (present.isEmpty())
        return true;
    // With two files present, first() and last() name both of them; with one, they would name the
    // same file twice, hence the separate text.
    QString text = present.size() == 1
                       ? tr("%1 already exists.").arg(QDir::toNativeSeparators(present.first()))
                       : tr("%1 and %2 already exist.")
                             .arg(QDir::toNativeSeparators(present.first()),
                                  QDir::toNativeSeparators(present.last()));
    // A save cut off before was undone just now: the files asked about are
    // the ones that were there before it, or the user's since; what the
    // undoing did comes first.
    if (pair.restored())
        text = pair.restoredNote() + QStringLiteral("\n\n") + text;
    const QString replace = present.size() == 1 ? tr("Do you want to replace it?")
                                                : tr("Do you want to replace them?");
    // No is the default button, so pressing Enter by habit does not replace files.
    return prompts().question(this, QCoreApplication::applicationName(), text, replace,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

// One attempt at saving, with a single FoeFilePair from start to end, since the messages are built
// from what that pair recorded. Each way out tells the user the result.
void FileTransmitWidget::saveInto(const QString &folder)
{
    const QString title = QCoreApplication::applicationName();
    FoeFilePair pair(folder);
    // The files of a save cut off before go first; what is in the folder
    // then is asked about before it is replaced.
    pair.recover();
    if (pair.failure().isFailure()) {
        // A save cut off there is told with the failure: what its undoing
        // did, and where the old files are.
        const QString text = pair.foundCutOffSave()
                                 ? failureText(pair) + QLatin1Char('\n') + pair.restoredMessage()
                                 : failureText(pair);
        prompts().warning(this, title, text);
        return;
    }
    if (!pair.presentFiles().isEmpty()) {
        if (!replaceConfirmed(pair)) {
            // The undoing of a save cut off there may have changed files.
            const QString text
                = pair.changedFiles()
                      ? tr("The FoE settings were not saved.") + QLatin1Char('\n')
                            + pair.restoredMessage()
                      : tr("The FoE settings were not saved; the files in %1 are unchanged.")
                            .arg(QDir::toNativeSeparators(folder));
            prompts().information(this, title, text);
            return;
        }
    } else if (pair.restored()) {
        // With no files present replaceConfirmed() is not called, so what the undoing did has to
        // be told here.
        prompts().warning(this, title, pair.restoredMessage());
    }
    // The result is kept so that the note on an undone save comes before the message on this one.
    const bool saved = writeFiles(pair);
    // Another save may have been cut off in the folder meanwhile.
    if (pair.restored())
        prompts().warning(this, title, pair.restoredMessage());
    // The signal goes out last, when the message was closed and the table is already empty. After
    // a failure the entries stay for another try.
    if (saved) {
        prompts().information(this, title, tr("Transmission succeeded."));
        resetDeviceTable();
        emit sdCardSaveSucceeded();
    } else {
        prompts().warning(this, title, failureText(pair));
    }
}

// Save stays off while the folder dialog and the messages are open, so a second save cannot be
// started from the button meanwhile.
void FileTransmitWidget::saveSDCardInfo()
{
    m_saveButton->setEnabled(false);
    const QString folder
        = prompts().existingDirectory(this, tr("Select folder"), QDir::currentPath());
    if (!folder.isEmpty())
        saveInto(folder);
    // Runs on each way out, after a cancelled dialog too, and sets Save by what the table holds
    // now. Without it the button would stay off after a cancel although the entries are complete.
    changeLineEditText();
}

void FileTransmitWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void FileTransmitWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_group->setTitle(tr("FoE settings"));
    m_countLabel->setText(tr("Device count:"));
    m_copyButton->setToolTip(tr("Copy (Ctrl+C)"));
    m_pasteButton->setToolTip(tr("Paste (Ctrl+V)"));
    m_devicesLabel->setText(tr("Target devices:"));
    // Labels go only to columns that exist, so the constructor sets the column count before it
    // calls retranslate().
    m_table->setHorizontalHeaderLabels({tr("Serial number"), tr("Password")});
    m_noteLabel->setText(tr("Note:"));
    m_note->setText(tr("Enter 7 digits serial number and 8 digits password."));
    m_ipLabel->setText(tr("IP settings"));
    // Translations are looked up by the exact source text, including the two blanks here; changing
    // it loses the translation until the translation files follow.
    m_excludeIp->setText(tr("Exclude  IP address settings"));
    m_saveButton->setText(tr("Save"));
}
