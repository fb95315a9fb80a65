#ifndef FUNCTIONEXECUTIONSUPPORT_H
#define FUNCTIONEXECUTIONSUPPORT_H

#include <QJSEngine>
#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class JSConsole;
class ScriptWatchdog;

// Runs the small JavaScript functions of setting descriptors with values of
// the data model as arguments. All users share one engine and so one global
// object: a global that one script leaves is there for the next.
class FunctionExecutionSupport
{
public:
    explicit FunctionExecutionSupport(QObject *parent = nullptr);
    FunctionExecutionSupport(const FunctionExecutionSupport &) = delete;
    FunctionExecutionSupport &operator=(const FunctionExecutionSupport &) = delete;
    virtual ~FunctionExecutionSupport();

    // Evaluates "(source)" and calls the result with value, moreValues and,
    // when not empty, text. A failing script is logged and its error value
    // returned.
    QJSValue executeFunction(QString source, QVariant value, QList<QVariant> moreValues,
                             QString text);
    QJSValue executeFunctionWithValue(QString source, QVariant value, QString text);

    static void appendArgument(QList<QJSValue> &arguments, QVariant value);

    // A call that runs longer than this is interrupted and counts as a
    // failing script.
    static constexpr int DefaultTimeLimit = 500;
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    int timeLimit() const { return m_timeLimit; }

    // Deletes the engine and the console at once; evaluation is skipped
    // afterwards.
    void shutDown();

private:
    QJSValue run(const QString &source, QList<QJSValue> arguments, const QString &text);

    QPointer<QJSEngine> m_engine;
    QPointer<JSConsole> m_console;
    int m_timeLimit = DefaultTimeLimit;
    std::unique_ptr<ScriptWatchdog> m_watchdog;
};

// The process-wide instance, made on first use. Its engine is deleted while
// the application object is being destroyed.
FunctionExecutionSupport *globalFunctionExecutionSupport();

#endif // FUNCTIONEXECUTIONSUPPORT_H
