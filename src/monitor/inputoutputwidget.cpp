/*
 * Shows the scanner's status values in labels and hides the blocks that have nothing to show. The
 * setters can be called in any order, and a label is written only when its text differs. Error
 * details and general details share one block, so the later text wins. Contamination pictures are
 * chosen by error number and kept after they are first loaded.
 */
#include "inputoutputwidget.h"

#include "monitorresources.h"
#include "ui_inputoutputwidget.h"

#include <QEvent>

namespace {

// Error numbers at or below this carry no number on the panel.
constexpr int LastUnnumberedError = 64;
constexpr int FirstSectorError = 177;
constexpr int SectorCount = 8;
constexpr int WholeWindowError = 193;

void setTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

QString contaminationPictureName(int errorNumber)
{
    // The angle in degrees at which each sector of the front window starts.
    static const int sectorAngles[SectorCount] = {0, 30, 65, 100, 135, 170, 205, 240};
    // Tested first, since 193 lies just past the sector numbers and would be turned away by the
    // range check.
    if (errorNumber == WholeWindowError)
        return QStringLiteral(":/InputOutputWidget/contami_all");
    if (errorNumber < FirstSectorError || errorNumber >= FirstSectorError + 2 * SectorCount)
        return QString();
    // Number 186 has offset 9, and 9 % 8 is sector 1, which gives "contami30"; number 178 with
    // offset 1 leads to the same picture.
    const int offset = errorNumber - FirstSectorError;
    return QStringLiteral(":/InputOutputWidget/contami%1").arg(sectorAngles[offset % SectorCount]);
}

InputOutputWidget::InputOutputWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::InputOutputWidget>())
{
    initMonitorResources();
    ui->setupUi(this);
    reset();
    ui->errorMessage->setWordWrap(true);
}

InputOutputWidget::~InputOutputWidget() = default;

// The cache is keyed by picture name, not by error number, so both numbers of a sector share one
// entry.
QPixmap InputOutputWidget::contaminationPixmap(int errorNumber) const
{
    const QString name = contaminationPictureName(errorNumber);
    if (name.isEmpty())
        return QPixmap();
    const auto cached = m_contaminationPictures.constFind(name);
    if (cached != m_contaminationPictures.constEnd())
        return *cached;
    const QPixmap picture = QPixmap(name).scaled(ContaminationPictureSize, ContaminationPictureSize,
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_contaminationPictures.insert(name, picture);
    return picture;
}

// Shows or hides both blocks without giving them a value. setVelocity() and setPatternNumber() set
// the same visibility again, so the last call decides.
void InputOutputWidget::encoderInputEnabled(bool value)
{
    ui->speedGroupBox->setVisible(value);
    ui->patternGroupBox->setVisible(value);
}

void InputOutputWidget::setAreaNumber(int number)
{
    setTextIfChanged(ui->areaNumber, number < 0 ? QString() : QString::number(number));
}

void InputOutputWidget::setErrorNumber(int number)
{
    ui->errorNumberWidget->setVisible(number >= 0);
    if (number < 0)
        return;
    // 64 shows "--", 65 shows "41" and 177 shows "B1".
    setTextIfChanged(ui->errorNumber, number > LastUnnumberedError
                                          ? QString::number(number, 16).toUpper()
                                          : QStringLiteral("--"));
}

void InputOutputWidget::setErrorDetail(QString text)
{
    if (text.isEmpty()) {
        ui->errMessageGroupBox->setVisible(false);
        setTextIfChanged(ui->errorMessage, QString());
        return;
    }
    showDetail(tr("Error details"), text);
}

// With an empty text an error detail already shown stays in place; any other text replaces it,
// title included.
void InputOutputWidget::setDetails(QString text)
{
    if (text.isEmpty())
        return;
    showDetail(tr("Details"), text);
}

void InputOutputWidget::showDetail(const QString &title, const QString &text)
{
    setTextIfChanged(ui->errorMessageTitle, title);
    ui->errMessageGroupBox->setVisible(true);
    setTextIfChanged(ui->errorMessage, text);
}

void InputOutputWidget::setVelocity(int speed, bool visible)
{
    ui->speedGroupBox->setVisible(visible);
    if (visible)
        setTextIfChanged(ui->velocity, QString::number(speed) + QLatin1Char('\n') + tr("[cm/sec]"));
}

void InputOutputWidget::setPatternNumber(int number, bool visible)
{
    ui->patternGroupBox->setVisible(visible);
    // The sum is made in 64 bits so that the largest int does not overflow; pattern 0 shows "1".
    if (visible)
        setTextIfChanged(ui->patternNumber, QString::number(qint64(number) + 1));
}

void InputOutputWidget::reset()
{
    setTextIfChanged(ui->areaNumber, QStringLiteral("0"));
    ui->errorNumberWidget->setVisible(false);
    setErrorDetail(QString());
    ui->speedGroupBox->setVisible(false);
    ui->patternGroupBox->setVisible(false);
}

void InputOutputWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Emptied after retranslateUi(), which writes the form's own texts into its labels. The
        // next setter finds an empty label and fills it again, the velocity with its unit in the
        // new language.
        for (QLabel *value :
             {ui->areaNumber, ui->velocity, ui->patternNumber, ui->errorNumber, ui->errorMessage})
            value->clear();
    }
    QWidget::changeEvent(event);
}
