#ifndef DRAWTOOLFRAME_H
#define DRAWTOOLFRAME_H

#include "circledrawform.h"
#include "linedrawform.h"
#include "multilinedrawform.h"
#include "squaredrawform.h"

#include <QButtonGroup>
#include <QFrame>
#include <QVector>

class QToolButton;
class QBoxLayout;
class QVBoxLayout;

// The tool bar beside the canvas: the mouse tool (hand or a shape), add or
// remove, teaching, region copy/cut/paste/delete, undo and redo, and the
// numeric shape forms as pop-ups. Every action leaves as a signal.
class DrawToolFrame : public QFrame
{
    Q_OBJECT
public:
    // Whether a drawn shape is added to the region being edited or cut away.
    enum OperationType { AddOperation = 0, RemoveOperation = 1 };
    Q_ENUM(OperationType)

    explicit DrawToolFrame(QWidget *parent = nullptr);
    ~DrawToolFrame() override;

    void setAddChecked(bool checked);
    void setTeachingButtonEnabled(bool enabled);
    void setTeachingChecked(bool checked);
    bool isTeachingChecked() const;
    // The limit of the line, rectangle and arc forms.
    void setAreaMaxRange(int range);
    // Angle steps per turn of the arc form.
    void setAngleSteps(int steps);

    LineDrawForm *lineForm() { return &m_lineForm; }
    MultiLineDrawForm *multiLineForm() { return &m_multiLineForm; }
    SquareDrawForm *squareForm() { return &m_squareForm; }
    CircleDrawForm *circleForm() { return &m_circleForm; }

signals:
    void handEnabled(bool toggled);
    void cursorEnabled(bool toggled);
    void lineEnabled(bool toggled);
    void multiLineEnabled(bool toggled);
    void squareEnabled(bool toggled);
    void circleEnabled(bool toggled);
    void addOperation(bool toggled);
    void removeOperation(bool toggled);
    void teachingOperation(bool toggled);
    void zoneDeleted();
    void zoneCopied();
    void zonePasted();
    void zoneCut();
    void lineReady(QPointF start, QPointF end);
    void squareReady(QVector<QPointF> points);
    // Declared for the panel's wiring; the tool bar itself never emits it.
    void circleReady(QPointF start, QPointF end);
    void arcReady(QPointF center, double radius, double startAngle, double endAngle);
    void undoTriggered();
    void redoTriggered();

public slots:
    void teachButtonToggled(bool toggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    QToolButton *addButton(QBoxLayout *layout, const QString &name, const QString &icon,
                           bool checkable);
    QToolButton *addShapeRow(QVBoxLayout *layout, const QString &rowName, const QString &shapeName,
                             const QString &shapeIcon, const QString &editName,
                             const QString &editIcon, QToolButton **editButton);
    void addSeparator(QVBoxLayout *layout, const QString &name);
    void popUp(QWidget *form, QToolButton *shapeButton, int rowsUp);
    void retranslateUi();
    void setToolTips();

    QToolButton *m_handButton = nullptr;
    QToolButton *m_cursorButton = nullptr;
    QToolButton *m_lineButton = nullptr;
    QToolButton *m_lineEditButton = nullptr;
    QToolButton *m_multiLineButton = nullptr;
    QToolButton *m_multiLineEditButton = nullptr;
    QToolButton *m_squareButton = nullptr;
    QToolButton *m_squareEditButton = nullptr;
    QToolButton *m_circleButton = nullptr;
    QToolButton *m_circleEditButton = nullptr;
    QToolButton *m_addButton = nullptr;
    QToolButton *m_removeButton = nullptr;
    QToolButton *m_teachingButton = nullptr;
    QToolButton *m_copyButton = nullptr;
    QToolButton *m_cutButton = nullptr;
    QToolButton *m_pasteButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QToolButton *m_undoButton = nullptr;
    QToolButton *m_redoButton = nullptr;
    QButtonGroup m_shapeGroup;
    QButtonGroup m_operationGroup;
    LineDrawForm m_lineForm;
    MultiLineDrawForm m_multiLineForm;
    SquareDrawForm m_squareForm;
    CircleDrawForm m_circleForm;
};

#endif // DRAWTOOLFRAME_H
