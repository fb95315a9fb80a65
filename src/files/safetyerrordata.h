#ifndef SAFETYERRORDATA_H
#define SAFETYERRORDATA_H

#include <QMetaType>
#include <QString>
#include <QVector>

// One row of an error list as reports and files show it.
struct SafetyErrorRow
{
    QString number;    // the error number text
    QString details;   // what the error means
    QString timeStamp; // when it happened, as text

    bool operator==(const SafetyErrorRow &other) const;
    bool operator!=(const SafetyErrorRow &other) const { return !(*this == other); }
};

// Rows of error texts (the scanner's errors since or before power-on) and a
// text of their own.
class SafetyErrorData
{
public:
    SafetyErrorData() = default;
    SafetyErrorData(const QVector<SafetyErrorRow> &rows, const QString &text);

    QVector<SafetyErrorRow> rows() const { return m_rows; }
    void setRows(const QVector<SafetyErrorRow> &rows) { m_rows = rows; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool isEmpty() const { return m_rows.isEmpty() && m_text.isEmpty(); }

    bool operator==(const SafetyErrorData &other) const;
    bool operator!=(const SafetyErrorData &other) const { return !(*this == other); }

    // Registers "SafetyErrorData" for queued signals and variants.
    static void registerMetaType();

private:
    QVector<SafetyErrorRow> m_rows;
    QString m_text;
};

Q_DECLARE_METATYPE(SafetyErrorData)

#endif // SAFETYERRORDATA_H
