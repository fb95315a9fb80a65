#ifndef INPUTOUTPUTWIDGET_H
#define INPUTOUTPUTWIDGET_H

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class InputOutputWidget;
}

// The resource name of the window-contamination picture for a scanner error
// number: 177 to 192 name one sector of the front window (two numbers per
// sector), 193 the whole window; empty for any other number.
QString contaminationPictureName(int errorNumber);

// The strip of read-outs above the monitor's plot: active area, encoder
// velocity, encoder pattern, error number and a detail text. It keeps no data
// of its own; the monitor page sets every field from each operating status.
// The only state is which blocks are shown.
class InputOutputWidget : public QWidget
{
    Q_OBJECT

public:
    // The side of the square a contamination picture is scaled into.
    static constexpr int ContaminationPictureSize = 98;

    explicit InputOutputWidget(QWidget *parent = nullptr);
    ~InputOutputWidget() override;

    // The window-contamination picture for an error number, scaled to fit
    // 98 x 98; a null picture for a number that names no contamination.
    // Each picture is loaded and scaled once per panel.
    QPixmap contaminationPixmap(int errorNumber) const;

public slots:
    void encoderInputEnabled(bool value);
    // A negative number shows no text.
    void setAreaNumber(int number);
    // Shown for 0 or more: above 64 in upper-case hexadecimal, else "--".
    void setErrorNumber(int number);
    // An empty text hides the detail block.
    void setErrorDetail(QString text);
    // An empty text changes nothing.
    void setDetails(QString text);
    void setVelocity(int speed, bool visible);
    // Patterns are counted from 1 on screen.
    void setPatternNumber(int number, bool visible);
    void reset();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showDetail(const QString &title, const QString &text);

    std::unique_ptr<Ui::InputOutputWidget> ui;
    // Scaled pictures by resource name.
    mutable QHash<QString, QPixmap> m_contaminationPictures;
};

#endif // INPUTOUTPUTWIDGET_H
