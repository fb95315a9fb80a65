#ifndef VTOOLBOX_H
#define VTOOLBOX_H

#include <QFrame>
#include <QIcon>

#include <memory>

// A tool box whose page headers carry, besides the title, a muting button,
// a remove button and a checkable visibility button. Pages below the current
// one take their header colour from their own widget.
class VToolBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)

public:
    explicit VToolBox(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VToolBox() override;

    // A negative index or one past the pages appends. -1 for a null widget.
    int insertItem(int index, QWidget *widget, const QIcon &icon, const QString &text);
    // Hands the widget back as a hidden child of the tool box.
    void removeItem(int index);
    int count() const;
    QWidget *widget(int index) const;
    int indexOf(QWidget *widget) const;
    int currentIndex() const;
    // Wide enough for the widest page's own minimum, not only for the
    // headers: a page is never cut at the side.
    QSize minimumSizeHint() const override;

    void setItemText(int index, const QString &text);
    void setItemIcon(int index, const QIcon &icon);
    // As the user's toggle would: itemToggled follows a change.
    void setItemChecked(int index, bool on);
    void setItemCheckEnabled(int index, bool enabled);
    void setMutingButtonVisible(int index, bool visible);
    void setRemoveButtonVisible(int index, bool visible);

    void setOnIcon(const QIcon &icon);
    QIcon onIcon() const;
    void setOffIcon(const QIcon &icon);
    QIcon offIcon() const;
    void setRemoveIcon(const QIcon &icon);
    void setVisibilityToolTip(const QString &toolTip);
    void setRemoveToolTip(const QString &toolTip);
    void setMutingText(const QString &text);

signals:
    // buttonId is 1 when a muting button was clicked since the previous
    // setCurrentIndex, else 0.
    void currentClicked(int index, int buttonId);
    void currentChanged(int index);
    void itemToggled(int index, bool value);
    void mutingButtonClicked(int index);
    // The page has already been removed.
    void removeButtonClicked(int index);

public slots:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *widget);

private slots:
    void _q_buttonClicked();
    void _q_mutingButtonClicked();
    void _q_removeButtonClicked();
    void _q_widgetDestroyed(QObject *object);
    void _q_checkToggled(bool value);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    virtual void itemInserted(int index);
    virtual void itemRemoved(int index);

private:
    struct Page;
    struct Private;

    void refreshPages();
    void relayout();
    void dropPage(QObject *widget);
    // The page whose header holds the button; -1 when none.
    int indexOfButton(const QObject *button) const;

    std::unique_ptr<Private> d;
};

#endif // VTOOLBOX_H
