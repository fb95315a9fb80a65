#ifndef SAFETYAREAPARAMS_H
#define SAFETYAREAPARAMS_H

#include <QObject>
#include <QString>

// An area's own parameters: its comment, switching delays and scan-skip
// count. Every setter announces a real change with paramsChanged.
class SafetyAreaParams : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultScanSkipCount = 0;

    explicit SafetyAreaParams(QObject *parent = nullptr);

    QString comment() const { return m_comment; }
    int onDelay() const { return m_onDelay; }
    int offDelay() const { return m_offDelay; }
    int scanSkipCount() const { return m_scanSkipCount; }

public slots:
    void setComment(QString comment);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setScanSkipCount(int count);

signals:
    void paramsChanged();

private:
    QString m_comment;
    int m_onDelay = 0;
    int m_offDelay = 0;
    int m_scanSkipCount = DefaultScanSkipCount;
};

#endif // SAFETYAREAPARAMS_H
