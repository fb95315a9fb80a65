/*
 * Runs script functions on a JavaScript engine with a time limit. Both execute methods turn their
 * values into script arguments with appendArgument() and hand them to run(), which evaluates,
 * calls, and reports errors. The engine and console are held by guarded pointers that turn null
 * when the objects are deleted, and run() tests for that. One instance is shared by the process
 * and is shut down by a post routine of the application object.
 */
#include "functionexecutionsupport.h"

#include "jsconsole.h"
#include "scriptwatchdog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

FunctionExecutionSupport::FunctionExecutionSupport(QObject *parent)
    : m_engine(new QJSEngine(parent)), m_console(new JSConsole(parent)),
      m_watchdog(std::make_unique<ScriptWatchdog>())
{
    if (m_console) {
        // The console may have no parent, as in the global instance, and newQObject() would then
        // give it to the script engine, whose garbage collector could delete it.
        QQmlEngine::setObjectOwnership(m_console, QQmlEngine::CppOwnership);
        m_engine->globalObject().setProperty(QStringLiteral("console"),
                                             m_engine->newQObject(m_console));
    }
}

FunctionExecutionSupport::~FunctionExecutionSupport()
{
    // Without an application object no event loop would ever honour a
    // deferred delete.
    if (!QCoreApplication::instance()) {
        shutDown();
        return;
    }
    if (m_engine)
        m_engine->deleteLater();
    if (m_console)
        m_console->deleteLater();
}

// May be called again: deletion clears the guarded pointers, and deleting null does nothing.
void FunctionExecutionSupport::shutDown()
{
    m_watchdog.reset();
    delete m_engine.data();
    delete m_console.data();
}

// The order of the arguments is value, moreValues, text. With value 5.0, moreValues holding "0x10"
// and text "mm", the script function is called with (5, 16, "mm").
QJSValue FunctionExecutionSupport::executeFunction(QString source, QVariant value,
                                                   QList<QVariant> moreValues, QString text)
{
    QList<QJSValue> arguments;
    appendArgument(arguments, value);
    for (const QVariant &more : qAsConst(moreValues))
        appendArgument(arguments, more);
    return run(source, arguments, text);
}

QJSValue FunctionExecutionSupport::executeFunctionWithValue(QString source, QVariant value,
                                                            QString text)
{
    QList<QJSValue> arguments;
    appendArgument(arguments, value);
    return run(source, arguments, text);
}

QJSValue FunctionExecutionSupport::run(const QString &source, QList<QJSValue> arguments,
                                       const QString &text)
{
    if (!text.isEmpty())
        arguments.append(QJSValue(text));
    // Stays undefined when the engine or watchdog is gone; that is no error, so nothing is logged.
    QJSValue result;
    if (m_engine && m_watchdog) {
        // Armed before the evaluation, so the limit covers evaluating the source and calling the
        // function together.
        m_watchdog->arm(m_engine, std::chrono::milliseconds(m_timeLimit));
        // The parentheses make "function(x) {...}" an expression whose value is the function;
        // bare, an unnamed function would be a syntax error.
        QJSValue function
            = m_engine->evaluate(QLatin1Char('(') + source + QLatin1Char(')'), QString(), 1);
        // A script that does not compile must be reported like one that
        // throws, not called as if it were a function.
        result = function.isError() ? function : function.call(arguments);
        const bool interrupted = m_watchdog->disarm();
        // An engine stays interrupted until told otherwise, and the next script on it would be
        // stopped too.
        m_engine->setInterrupted(false);
        if (interrupted)
            result = m_engine->newErrorObject(
                QJSValue::GenericError,
                QStringLiteral("Script interrupted after %1 ms").arg(m_timeLimit));
    }
    if (result.isError())
        qCritical() << result.toString();
    return result;
}

void FunctionExecutionSupport::appendArgument(QList<QJSValue> &arguments, QVariant value)
{
    switch (value.userType()) {
    case QMetaType::Double:
        arguments.append(QJSValue(value.toDouble()));
        return;
    case QMetaType::QString: {
        const QString text = value.toString();
        bool ok = false;
        // Base 0 reads the prefix: "0x1F" becomes the number 31. "31" stays text, and so does
        // "0xZZ", for which ok is false.
        const int number = text.startsWith(QLatin1String("0x")) ? text.toInt(&ok, 0) : 0;
        arguments.append(ok ? QJSValue(number) : QJSValue(text));
        return;
    }
    // Everything else goes in as an integer: true becomes 1, an invalid variant 0.
    default:
        arguments.append(QJSValue(value.toInt()));
        return;
    }
}

namespace {

FunctionExecutionSupport *globalInstance = nullptr;

void shutDownGlobalInstance()
{
    if (globalInstance)
        globalInstance->shutDown();
}

} // namespace

FunctionExecutionSupport *globalFunctionExecutionSupport()
{
    static FunctionExecutionSupport instance(nullptr);
    // The pointer is null on the first call only, so the post routine is added once.
    if (!globalInstance) {
        globalInstance = &instance;
        qAddPostRoutine(shutDownGlobalInstance);
    }
    return globalInstance;
}
