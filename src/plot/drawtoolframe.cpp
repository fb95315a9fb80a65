/*
 * Builds the bar once in the constructor and then mostly relays: clicks, toggles and the forms'
 * results go straight out as the frame's own signals. Two exclusive button groups hold the state,
 * one for the mouse tool and one for add or remove. An edit button opens its numeric form and also
 * checks the shape beside it. Texts, tooltips and shortcuts are set apart from the building, so
 * that a language change can set them again.
 */
#include "drawtoolframe.h"

#include "plotresources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QKeySequence DeleteShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete);

} // namespace

DrawToolFrame::DrawToolFrame(QWidget *parent) : QFrame(parent)
{
    initPlotResources();
    resize(66, 503);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setMidLineWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_handButton = addButton(layout, QStringLiteral("handButton"),
                             QStringLiteral(":/DrawToolFrame/hand"), true);
    m_cursorButton = addButton(layout, QStringLiteral("cursorButton"),
                               QStringLiteral(":/DrawToolFrame/cursor"), true);
    m_lineButton
        = addShapeRow(layout, QStringLiteral("horizontalLayout_2"), QStringLiteral("lineButton"),
                      QStringLiteral(":/DrawToolFrame/line"), QStringLiteral("lineEditButton"),
                      QStringLiteral(":/DrawToolFrame/edit_line"), &m_lineEditButton);
    m_multiLineButton = addShapeRow(
        layout, QStringLiteral("horizontalLayout"), QStringLiteral("multiLineButton"),
        QStringLiteral(":/DrawToolFrame/multiLine"), QStringLiteral("multiLineEditButton"),
        QStringLiteral(":/DrawToolFrame/edit_multiLine"), &m_multiLineEditButton);
    m_squareButton
        = addShapeRow(layout, QStringLiteral("horizontalLayout_3"), QStringLiteral("squareButton"),
                      QStringLiteral(":/DrawToolFrame/square"), QStringLiteral("squareEditButton"),
                      QStringLiteral(":/DrawToolFrame/edit_rect"), &m_squareEditButton);
    m_circleButton
        = addShapeRow(layout, QStringLiteral("horizontalLayout_4"), QStringLiteral("circleButton"),
                      QStringLiteral(":/DrawToolFrame/circle"), QStringLiteral("circleEditButton"),
                      QStringLiteral(":/DrawToolFrame/edit_circle"), &m_circleEditButton);
    addSeparator(layout, QStringLiteral("line"));
    m_addButton = addButton(layout, QStringLiteral("addButton"),
                            QStringLiteral(":/DrawToolFrame/add"), true);
    m_removeButton = addButton(layout, QStringLiteral("removeButton"),
                               QStringLiteral(":/DrawToolFrame/remove"), true);
    addSeparator(layout, QStringLiteral("line_2"));
    m_teachingButton = addButton(layout, QStringLiteral("teachingButton"),
                                 QStringLiteral(":/DrawToolFrame/teaching"), true);
    addSeparator(layout, QStringLiteral("line_3"));
    m_copyButton = addButton(layout, QStringLiteral("copyButton"),
                             QStringLiteral(":/DrawToolFrame/copy"), false);
    m_cutButton = addButton(layout, QStringLiteral("cutButton"),
                            QStringLiteral(":/DrawToolFrame/cut"), false);
    m_pasteButton = addButton(layout, QStringLiteral("pasteButton"),
                              QStringLiteral(":/DrawToolFrame/paste"), false);
    m_deleteButton = addButton(layout, QStringLiteral("deleteButton"),
                               QStringLiteral(":/DrawToolFrame/delete"), false);
    addSeparator(layout, QStringLiteral("line_4"));
    m_undoButton
        = addButton(layout, QStringLiteral("undoButton"), QStringLiteral(":/icons/undo"), false);
    m_redoButton
        = addButton(layout, QStringLiteral("redoButton"), QStringLiteral(":/icons/redo"), false);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();

    for (QWidget *form : std::initializer_list<QWidget *>{&m_lineForm, &m_multiLineForm,
                                                          &m_squareForm, &m_circleForm})
        form->setWindowFlags(Qt::Popup);

    // A button group is exclusive by default: checking one tool unchecks the previous one, and
    // both emit toggled. Going from hand to line gives handEnabled(false) as well as
    // lineEnabled(true). The edit buttons are not checkable and stay out.
    for (QToolButton *button : {m_handButton, m_cursorButton, m_lineButton, m_multiLineButton,
                                m_squareButton, m_circleButton})
        m_shapeGroup.addButton(button);
    m_operationGroup.addButton(m_addButton);
    m_operationGroup.addButton(m_removeButton);

    // One-off actions listen to clicked, which setChecked() does not emit; the modes below listen
    // to toggled, which also fires when code changes the state.
    connect(m_undoButton, &QToolButton::clicked, this, &DrawToolFrame::undoTriggered);
    connect(m_redoButton, &QToolButton::clicked, this, &DrawToolFrame::redoTriggered);
    connect(m_handButton, &QToolButton::toggled, this, &DrawToolFrame::handEnabled);
    connect(m_cursorButton, &QToolButton::toggled, this, &DrawToolFrame::cursorEnabled);
    connect(m_lineButton, &QToolButton::toggled, this, &DrawToolFrame::lineEnabled);
    connect(m_multiLineButton, &QToolButton::toggled, this, &DrawToolFrame::multiLineEnabled);
    connect(m_squareButton, &QToolButton::toggled, this, &DrawToolFrame::squareEnabled);
    connect(m_circleButton, &QToolButton::toggled, this, &DrawToolFrame::circleEnabled);
    connect(m_addButton, &QToolButton::toggled, this, &DrawToolFrame::addOperation);
    connect(m_removeButton, &QToolButton::toggled, this, &DrawToolFrame::removeOperation);
    connect(m_teachingButton, &QToolButton::toggled, this, &DrawToolFrame::teachingOperation);
    // Connected after teachingOperation, and direct slots run in connection order: listeners hear
    // of the teaching change before this slot selects the hand tool and handEnabled goes out.
    connect(m_teachingButton, &QToolButton::toggled, this, &DrawToolFrame::teachButtonToggled);
    connect(m_deleteButton, &QToolButton::clicked, this, &DrawToolFrame::zoneDeleted);
    connect(m_copyButton, &QToolButton::clicked, this, &DrawToolFrame::zoneCopied);
    connect(m_pasteButton, &QToolButton::clicked, this, &DrawToolFrame::zonePasted);
    connect(m_cutButton, &QToolButton::clicked, this, &DrawToolFrame::zoneCut);
    // The single-line and multi-line forms share one signal, so a receiver can't tell from it
    // which of them made the line.
    connect(&m_lineForm, &LineDrawForm::lineReady, this, &DrawToolFrame::lineReady);
    connect(&m_multiLineForm, &MultiLineDrawForm::lineReady, this, &DrawToolFrame::lineReady);
    connect(&m_squareForm, &SquareDrawForm::squareReady, this, &DrawToolFrame::squareReady);
    connect(&m_circleForm, &CircleDrawForm::arcReady, this, &DrawToolFrame::arcReady);
    connect(m_lineEditButton, &QToolButton::clicked, this,
            [this] { popUp(&m_lineForm, m_lineButton, 1); });
    connect(m_multiLineEditButton, &QToolButton::clicked, this,
            [this] { popUp(&m_multiLineForm, m_multiLineButton, 1); });
    connect(m_squareEditButton, &QToolButton::clicked, this,
            [this] { popUp(&m_squareForm, m_squareButton, 2); });
    connect(m_circleEditButton, &QToolButton::clicked, this,
            [this] { popUp(&m_circleForm, m_circleButton, 3); });

    // Nobody outside can be connected while the constructor runs: an owner does not hear of these
    // first states, hand and remove, and has to start from them itself.
    m_handButton->setChecked(true);
    m_removeButton->setChecked(true);
    m_cursorButton->hide();
    // Disabled until setTeachingButtonEnabled(true) is called; setTeachingChecked() works even so,
    // since setChecked() ignores the enabled state.
    m_teachingButton->setEnabled(false);
    // Has to come after retranslateUi(), because setText() clears or replaces a button's shortcut.
    m_deleteButton->setShortcut(DeleteShortcut);
    setToolTips();
}

DrawToolFrame::~DrawToolFrame() = default;

// The button is a child of the frame, which deletes it; the pointers kept in the members do not
// own. Works for the column and for a row inside it, as both are box layouts.
QToolButton *DrawToolFrame::addButton(QBoxLayout *layout, const QString &name, const QString &icon,
                                      bool checkable)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    return button;
}

// Puts a checkable shape button and a small edit button side by side in the column. The shape
// button is returned and the edit button is written through editButton, which must not be null.
QToolButton *DrawToolFrame::addShapeRow(QVBoxLayout *layout, const QString &rowName,
                                        const QString &shapeName, const QString &shapeIcon,
                                        const QString &editName, const QString &editIcon,
                                        QToolButton **editButton)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(rowName);
    int left = 0;
    int right = 0;
    int bottom = 0;
    // setContentsMargins() takes all four sides at once, so the other three are read first and
    // handed back; only the top is forced to 0.
    row->getContentsMargins(&left, nullptr, &right, &bottom);
    row->setContentsMargins(left, 0, right, bottom);
    layout->addLayout(row);
    QToolButton *shape = addButton(row, shapeName, shapeIcon, true);
    QToolButton *edit = addButton(row, editName, editIcon, false);
    // Replaces the expanding width addButton() gave it: the edit button keeps its hinted width and
    // the shape button takes the rest of the row.
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    edit->setIconSize(QSize(16, 16));
    *editButton = edit;
    return shape;
}

void DrawToolFrame::addSeparator(QVBoxLayout *layout, const QString &name)
{
    auto *line = new QFrame(this);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
}

// Opens a form to the left of the anchor with a gap of 3 pixels. With the bar at (1000, 100) on
// screen and a button at (0, 80) in it, 40 high, the anchor is (1000, 260); a form 200 wide with
// rowsUp 1 lands at (797, 220).
void DrawToolFrame::popUp(QWidget *form, QToolButton *shapeButton, int rowsUp)
{
    // Through the exclusive group this also switches the mouse tool; if the shape is already
    // checked, nothing is emitted.
    shapeButton->setChecked(true);
    // The button's place in the bar, taken as if in the button's own
    // coordinates: its screen position plus its offset inside the bar.
    const QPoint anchor = shapeButton->mapToGlobal(shapeButton->pos());
    form->move(anchor.x() - form->width() - 3, anchor.y() - rowsUp * shapeButton->height());
    form->show();
    form->raise();
}

void DrawToolFrame::setAddChecked(bool checked)
{
    m_addButton->setChecked(checked);
}

void DrawToolFrame::setTeachingButtonEnabled(bool enabled)
{
    m_teachingButton->setEnabled(enabled);
}

// A real change has the same effect as a click: teachingOperation goes out and
// teachButtonToggled() runs. Setting the current state again does nothing.
void DrawToolFrame::setTeachingChecked(bool checked)
{
    m_teachingButton->setChecked(checked);
}

bool DrawToolFrame::isTeachingChecked() const
{
    return m_teachingButton->isChecked();
}

void DrawToolFrame::setAreaMaxRange(int range)
{
    m_lineForm.setMaxRange(range);
    m_squareForm.setMaxRange(range);
    m_circleForm.setMaxRange(range);
    // Setting the flag again hides a shown window, so only a hidden form
    // takes it.
    if (!m_multiLineForm.isVisible())
        m_multiLineForm.setWindowFlags(Qt::Popup);
}

void DrawToolFrame::setAngleSteps(int steps)
{
    m_circleForm.setAngleSteps(steps);
}

// Turning teaching off gives copy, paste and cut back but leaves the hand tool selected; the tool
// used before is not restored. Delete, undo and redo are not touched either way. Called directly,
// it leaves the teaching button as it is.
void DrawToolFrame::teachButtonToggled(bool toggled)
{
    if (toggled)
        m_handButton->setChecked(true);
    for (QToolButton *button : {m_copyButton, m_pasteButton, m_cutButton})
        button->setEnabled(!toggled);
}

void DrawToolFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    // A changed text clears the shortcut, so without this line the delete keys could stop working
    // after a language change.
    m_deleteButton->setShortcut(DeleteShortcut);
    setToolTips();
}

void DrawToolFrame::retranslateUi()
{
    setWindowTitle(tr("Frame"));
    m_handButton->setText(tr("Select"));
    m_cursorButton->setText(tr("Select"));
    m_lineButton->setText(tr("Line"));
    m_lineEditButton->setText(QString());
    m_multiLineButton->setText(tr("..."));
    m_multiLineEditButton->setText(tr("..."));
    m_squareButton->setText(tr("Square"));
    m_squareEditButton->setText(QString());
    m_circleButton->setText(tr("Circle"));
    m_circleEditButton->setText(QString());
    m_addButton->setText(tr("Add"));
    m_removeButton->setText(tr("Remove"));
    m_teachingButton->setText(tr("Teaching"));
    m_copyButton->setText(tr("Copy"));
    // Must follow setText(), since a new text resets the shortcut. The sequence goes through tr(),
    // so a translation can change it; the same holds for cut and paste.
    m_copyButton->setShortcut(QKeySequence(tr("Ctrl+Shift+C")));
    m_cutButton->setText(tr("Cut"));
    m_cutButton->setShortcut(QKeySequence(tr("Ctrl+Shift+X")));
    m_pasteButton->setText(tr("Paste"));
    m_pasteButton->setShortcut(QKeySequence(tr("Ctrl+Shift+V")));
    m_deleteButton->setText(tr("Delete"));
    m_undoButton->setText(tr("Undo"));
    m_redoButton->setText(tr("Redo"));
}

// The key names are appended outside tr(), so they have to be kept in step by hand with the
// shortcuts in retranslateUi() and DeleteShortcut. The hidden cursor button gets no tooltip.
void DrawToolFrame::setToolTips()
{
    m_handButton->setToolTip(tr("Move"));
    m_lineButton->setToolTip(tr("Line"));
    m_lineEditButton->setToolTip(tr("Line numeric input"));
    m_multiLineButton->setToolTip(tr("Multi-Line"));
    m_multiLineEditButton->setToolTip(tr("Multi-Line numeric input"));
    m_squareButton->setToolTip(tr("Square"));
    m_squareEditButton->setToolTip(tr("Square numeric input"));
    m_circleButton->setToolTip(tr("Circle"));
    m_circleEditButton->setToolTip(tr("Circle numeric input"));
    m_addButton->setToolTip(tr("Add"));
    m_removeButton->setToolTip(tr("Remove"));
    m_teachingButton->setToolTip(tr("Teaching"));
    m_copyButton->setToolTip(tr("Copy") + QStringLiteral(" (Ctrl+Shift+C)"));
    m_cutButton->setToolTip(tr("Cut") + QStringLiteral(" (Ctrl+Shift+X)"));
    m_pasteButton->setToolTip(tr("Paste") + QStringLiteral(" (Ctrl+Shift+V)"));
    m_deleteButton->setToolTip(tr("Delete") + QStringLiteral(" (Ctrl+Shift+Del)"));
    m_undoButton->setToolTip(tr("Undo"));
    m_redoButton->setToolTip(tr("Redo"));
}
