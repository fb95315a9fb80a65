#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class SelectAreaComboBox;
}

// A drop-down of numbered areas ("Area 3 - Dock"), with the current area's
// comment as tool tip.
class SelectAreaComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit SelectAreaComboBox(QWidget *parent = nullptr);
    ~SelectAreaComboBox() override;

    int currentIndex() const;
    // The comment of an area index; empty outside the list of comments.
    QString comment(int index) const;

signals:
    void currentIndexChanged(int index);

public slots:
    // One item per area 0 .. count - 1; emits nothing, the first item is
    // current afterwards.
    void setItemCount(int count);
    // A negative index selects the first item.
    void setCurrentIndex(int index);
    void setComments(const QStringList &comments);
    // Rebuilds the items with the comments, keeping the current item and
    // emitting nothing.
    void updateComments(const QStringList &comments);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onCurrentIndexChanged(int index);

private:
    void rebuildItems(int count);

    std::unique_ptr<Ui::SelectAreaComboBox> m_ui;
    int m_savedIndex = 0;
    QStringList m_comments;
};
