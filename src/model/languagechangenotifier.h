#ifndef LANGUAGECHANGENOTIFIER_H
#define LANGUAGECHANGENOTIFIER_H

#include <QObject>

// Tells objects that are not widgets when the application's language changed
// (a translator was installed or removed). One instance per application.
class LanguageChangeNotifier : public QObject
{
    Q_OBJECT
public:
    // The application's notifier, made on first use; null without an
    // application object.
    static LanguageChangeNotifier *instance();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void languageChanged();

private:
    explicit LanguageChangeNotifier(QObject *application);
};

#endif // LANGUAGECHANGENOTIFIER_H
