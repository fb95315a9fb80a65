#ifndef SETTINGSCONTAINERWIDGET_H
#define SETTINGSCONTAINERWIDGET_H

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

class QGroupBox;
class QJSValue;
class QLayout;
class SettingField;

// Builds setting rows and group boxes from an array of setting descriptors
// into a layout, keeps one record per row and runs the descriptors' script
// rules whenever a row's value changes.
class SettingsContainerWidget : public QWidget
{
    Q_OBJECT

public:
    // One built row.
    struct ParameterRecord
    {
        SettingField *field = nullptr; // owned by its parent widget
        QGroupBox *group = nullptr;    // null directly in the container layout
        bool visible = true;
        QByteArray name;
        QVariant value;
        QJsonArray onValueChanged;
        QJsonObject onValueWritten;
        QStringList writeBefore;
        QStringList readBefore;
    };
    using RecordIterator = QVector<ParameterRecord>::const_iterator;

    // Rules that feed each other are followed this many levels deep; deeper
    // value changes are dropped with one warning.
    static constexpr int MaxRuleDepth = 32;
    // Groups nested deeper than this are not built.
    static constexpr int MaxGroupDepth = 16;

    explicit SettingsContainerWidget(QWidget *parent = nullptr);

    // The layout rows are built into; it may belong to another widget.
    void setContainerLayout(QLayout *layout);
    // Rebuilds when the array differs, then reapplies every record's rules,
    // reports every record and applies visibility and group titles.
    void setModel(const QJsonArray &model);
    QVector<ParameterRecord> parameterRecords() const { return m_records; }
    QString language() const { return m_language; }

    static RecordIterator findParameterRecord(RecordIterator begin, RecordIterator end,
                                              const QString &name);

signals:
    void settingFieldAdded(SettingField *field);
    void settingFieldChanged(const SettingsContainerWidget::ParameterRecord &record);
    void error(const QString &header, const QString &message);
    void warning(const QString &header, const QString &message);
    void information(const QString &header, const QString &message);

public slots:
    // Applies the rules of the other rows that depend on the changed row.
    void onValueChanged(const SettingsContainerWidget::ParameterRecord &param);
    // Runs the row's after-write actions with the written value.
    void onValueWritten(const SettingsContainerWidget::ParameterRecord &record,
                        const QVariant &val);
    void updateDependencies();

protected:
    void changeEvent(QEvent *event) override;

private:
    static void emptyLayout(QLayout *layout);
    void buildArray(QLayout *layout, const QJsonArray &blocks, QWidget *parent, int depth);
    void buildGroup(QLayout *layout, const QJsonObject &block, int depth);
    void buildRow(QLayout *layout, const QJsonObject &block, QWidget *parent);
    void applyRules(const ParameterRecord &changed);
    void applyRule(int recordIndex, const QJsonObject &rule, const QVariant &ownValue);
    QVariantList dependencyValues(const QStringList &names) const;
    int indexOfField(const SettingField *field) const;
    void applyTexts();
    void showMessageText(const QJSValue &result);
    void reportProblem(const QString &message);

    QPointer<QLayout> m_layout;
    QJsonArray m_model;
    QVector<ParameterRecord> m_records;
    QVector<QPair<QPointer<QWidget>, QHash<QString, QString>>> m_texts;
    QString m_language;
    int m_ruleDepth = 0;
    QStringList m_droppedRows;
};

Q_DECLARE_METATYPE(SettingsContainerWidget::ParameterRecord)

#endif // SETTINGSCONTAINERWIDGET_H
