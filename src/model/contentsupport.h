#ifndef CONTENTSUPPORT_H
#define CONTENTSUPPORT_H

#include <QString>
#include <QStringList>

// An object that can be written as text and rebuilt from it.
class ContentSupport
{
public:
    ContentSupport() = default;
    ContentSupport(const ContentSupport &other) = default;
    ContentSupport &operator=(const ContentSupport &other) = default;
    virtual ~ContentSupport();

    virtual QString content() const = 0;
    // Appends content() to `text`; an object with a long text writes it in
    // place.
    virtual void appendContent(QString *text) const { *text += content(); }
    // Rebuilds the object from text, leaving out the parts named in exceptions.
    virtual void setContent(QString content, QStringList exceptions) = 0;
};

#endif // CONTENTSUPPORT_H
