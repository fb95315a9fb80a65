#ifndef JSCONSOLE_H
#define JSCONSOLE_H

#include <QObject>

// The console object that descriptor scripts see: console.log(text) goes to
// the application's log.
class JSConsole : public QObject
{
    Q_OBJECT
public:
    explicit JSConsole(QObject *parent = nullptr);

public slots:
    void log(QString msg);
};

#endif // JSCONSOLE_H
