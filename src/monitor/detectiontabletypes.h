#ifndef DETECTIONTABLETYPES_H
#define DETECTIONTABLETYPES_H

// The kinds of rows and the columns of the output-status table. The table
// model derives from this, so the names read DetectionTableModel::...; the
// row record uses them without needing the model.
class DetectionTableTypes
{
public:
    // Any int is a valid value: rows of a kind the table does not know get
    // an empty name.
    enum OperationStatusType : int {
        UnknownStatusType = -1,
        OSSDStatusType = 0,
        WARNStatusType = 1,
        MUTINGStatusType = 2,
        RESETStatusType = 3,
        LockoutStatusType = 4,
        CleanStatusType = 5
    };

    enum DetectionTableColumn {
        NameColumn = 0,
        StatusColumn = 1,
        GraphColumn = 2,
        ColumnCount = 3
    };
};

#endif // DETECTIONTABLETYPES_H
