/*
 * Installs a Qt message handler that gathers messages of one type and passes the others on to the
 * handler before it. A handler is a plain function, so its state is global and the lives of two
 * counters must not overlap.
 */
#include "support_messagecount.h"

namespace {

QtMsgType countedType = QtWarningMsg;
QStringList counted;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == countedType)
        counted.append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

MessageCount::MessageCount(QtMsgType type)
{
    countedType = type;
    counted.clear();
    m_previous = qInstallMessageHandler(collect);
    previousHandler = m_previous;
}

MessageCount::~MessageCount()
{
    // Comes first, since collect reads previousHandler while it is installed.
    qInstallMessageHandler(m_previous);
    previousHandler = nullptr;
}

int MessageCount::count() const
{
    return counted.size();
}

QString MessageCount::last() const
{
    return counted.isEmpty() ? QString() : counted.constLast();
}
