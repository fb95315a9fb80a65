#ifndef SETTINGFIELD_H
#define SETTINGFIELD_H

#include <QColor>
#include <QJsonObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class ExternalValueSource;
class QHBoxLayout;
class QLabel;
class QToolButton;
class WidgetManager;

// One labelled row of a settings form, built from one setting block: the
// title, the editor for its "widget_type", an optional explanation and the
// Reset and Default buttons. The row takes its dirty colour while the shown
// value differs from the scanner's.
class SettingField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor dirtyColor READ dirtyColor WRITE setDirtyColor NOTIFY dirtyColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)

public:
    SettingField(QWidget *parent, const QJsonObject &block, ExternalValueSource *source);

    // Whether the block's "widget_type" gave an editor.
    bool isValid() const { return m_valid; }
    QVariant localValue() const;
    QColor dirtyColor() const { return m_dirtyColor; }
    QColor backgroundColor() const;
    WidgetManager *manager() const { return m_manager; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void setDirtyColor(const QColor &dirtyColor);
    void setBackgroundColor(const QColor &color);
    void reset();
    void clean();
    void setRemoteValue(const QVariant &value);
    void setLocalValue(const QVariant &localValue);
    void setLanguage(const QString &language);
    // Fades to color and back, duration milliseconds each way.
    void highlight(const QColor &color, int duration);
    void hideResetButton();
    void showResetButton();
    void setResetButtonVisible(bool state);
    void setDefaultButtonVisible(bool state);
    void reInitialize();

signals:
    void languageChanged(const QString &language);
    void dirtyColorChanged(const QColor &dirtyColor);
    void localValueChanged(const QVariant &localValue);
    void remoteValueChanged(const QVariant &remoteValue);
    void backgroundColorChanged(const QColor &backgroundColor);

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *addTextLabel(const QJsonObject &block, const QString &key, const char *objectName);
    void addButton(QHBoxLayout *layout, QToolButton *button, const char *objectName,
                   const char *icon, const char *toolTip);
    void updateDirtyState();

    WidgetManager *m_manager = nullptr;
    QColor m_dirtyColor;
    bool m_valid = false;
    QPointer<QLabel> m_title;
    QPointer<QLabel> m_explanation;
    QPointer<QToolButton> m_resetButton;
    QPointer<QToolButton> m_defaultButton;
};

#endif // SETTINGFIELD_H
