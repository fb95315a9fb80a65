#ifndef COMBOBOXMODEL_H
#define COMBOBOXMODEL_H

#include <QAbstractListModel>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The rows of a setting's combo box, built from the descriptor's items and
// value generators: a value per item and a text per language. The rows shown
// are the texts of the current language, or else the texts given without a
// language.
class ComboBoxModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ComboBoxModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replace every row. Views see a data change when the number of rows in
    // the current language stays, else a reset.
    void setItems(const QJsonArray &entries);
    void setItems(const QJsonObject &entry);

    QVariant value(int row) const;
    int indexOfValue(const QVariant &value) const;
    QString field(int row) const;
    // The largest value as an integer; 0 without values.
    int maximumValue() const;
    QString language() const { return m_content.language; }

public slots:
    void setLanguage(const QString &language);

private:
    struct Content
    {
        QHash<QString, QStringList> texts;
        QVector<QVariant> values;
        QStringList fields;
        QString language;

        const QStringList &currentTexts() const;
        void addEntry(const QJsonObject &entry);
        void addItem(const QJsonObject &item);
        void addGenerated(const QJsonObject &generator);
    };

    void replaceContent(Content content);

    Content m_content;
};

#endif // COMBOBOXMODEL_H
