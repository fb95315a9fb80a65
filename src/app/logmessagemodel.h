#ifndef LOGMESSAGEMODEL_H
#define LOGMESSAGEMODEL_H

#include <QAbstractItemModel>
#include <QDateTime>
#include <QVector>

// The rows of the message panel, oldest first, one column. A row shows its
// time, its kind, its header and its message on one line. The list never
// grows beyond its maximum: a row added at the maximum pushes the oldest
// one out.
class LogMessageModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum MessageType : int { ERROR_TYPE = 0, WARNING_TYPE = 1, INFORMATION_TYPE = 2 };
    Q_ENUM(MessageType)

    static constexpr int DefaultMaximumRows = 1000;
    // Pushing the oldest row out moves the rows after it, which needs two.
    static constexpr int SmallestMaximumRows = 2;

    explicit LogMessageModel(int maximumRows = DefaultMaximumRows, QObject *parent = nullptr);

    int maximumRows() const { return m_maximumRows; }

    // Adds a row stamped with the given time.
    void append(MessageType type, const QString &header, const QString &message,
                const QDateTime &time);

    // The text of a row as shown and saved.
    static QString rowText(MessageType type, const QDateTime &time, const QString &header,
                           const QString &message);

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    void clear();

private:
    struct Row
    {
        MessageType type;
        QDateTime time;
        QString header;
        QString message;
    };

    QVector<Row> m_rows;
    int m_maximumRows;
};

#endif // LOGMESSAGEMODEL_H
