#ifndef SHAPEFORMROWS_H
#define SHAPEFORMROWS_H

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// The pieces shared by the numeric shape forms: a group box of labelled
// rows of spin boxes above a "Set" button.
namespace ShapeFormRows {

// One labelled value: "X:" spin box "[mm]".
template<typename SpinBox>
struct Field
{
    QLabel *label = nullptr;
    SpinBox *spinBox = nullptr;
    QLabel *unit = nullptr;
};

// A row of the grid: its title and one or two fields.
template<typename SpinBox>
struct Row
{
    QLabel *title = nullptr;
    Field<SpinBox> first;
    Field<SpinBox> second;
};

// The form's frame: the outer layout, the group box and its grid.
struct Frame
{
    QGroupBox *group = nullptr;
    QGridLayout *grid = nullptr;
    QPushButton *okButton = nullptr;
};

// Builds the frame on the form: margins 5 and no spacing around the group.
Frame buildFrame(QWidget *form, const QSize &size);

template<typename SpinBox>
Field<SpinBox> makeField(const QString &name, double minimum, double maximum)
{
    Field<SpinBox> field;
    field.label = new QLabel;
    field.spinBox = new SpinBox;
    field.spinBox->setObjectName(name);
    field.spinBox->setRange(minimum, maximum);
    field.unit = new QLabel;
    return field;
}

template<typename SpinBox>
void placeField(QGridLayout *grid, int row, int column, int span, const Field<SpinBox> &field)
{
    auto *cell = new QHBoxLayout;
    cell->addWidget(field.label);
    cell->addWidget(field.spinBox, 1);
    cell->addWidget(field.unit);
    grid->addLayout(cell, row, column, 1, span);
}

// A row of two fields, in columns 1 and 2.
template<typename SpinBox>
Row<SpinBox> addRow(QGridLayout *grid, int row, const QString &firstName, const QString &secondName,
                    double minimum, double maximum)
{
    Row<SpinBox> made;
    made.title = new QLabel;
    grid->addWidget(made.title, row, 0);
    made.first = makeField<SpinBox>(firstName, minimum, maximum);
    made.second = makeField<SpinBox>(secondName, minimum, maximum);
    placeField(grid, row, 1, 1, made.first);
    placeField(grid, row, 2, 1, made.second);
    return made;
}

// A row of one field spanning columns 1 and 2.
template<typename SpinBox>
Row<SpinBox> addWideRow(QGridLayout *grid, int row, const QString &name, double minimum,
                        double maximum)
{
    Row<SpinBox> made;
    made.title = new QLabel;
    grid->addWidget(made.title, row, 0);
    made.first = makeField<SpinBox>(name, minimum, maximum);
    placeField(grid, row, 1, 2, made.first);
    return made;
}

// Sets the texts of a field; an absent field is left alone.
template<typename SpinBox>
void nameField(const Field<SpinBox> &field, const QString &label, const QString &unit)
{
    if (!field.label)
        return;
    field.label->setText(label);
    field.unit->setText(unit);
}

} // namespace ShapeFormRows

#endif // SHAPEFORMROWS_H
