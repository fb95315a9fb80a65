#ifndef AREAPREVIEW_H
#define AREAPREVIEW_H

#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QSize>

#include <functional>

class AreaObject;
class QPainter;

// The small picture of one area for the area table's preview cells: the
// area's enabled regions around the scanner at the centre, scaled so that
// the protection range (the reference range for the reference area) reaches
// half the smaller side, turned and mirrored as the editor's canvas is.
// Instead of regions it shows "No Area" without an area and "Laser OFF" when
// the disabled condition marks the area. The last picture is kept and
// painted again only when marked dirty or asked for another size.
class AreaPreview : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double rotationOffset READ rotationOffset WRITE setRotationOffset NOTIFY
                   rotationOffsetChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored WRITE setMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(bool isDirty READ isDirty WRITE setDirty NOTIFY isDirtyChanged)

public:
    using DisabledCondition = std::function<bool(AreaObject *)>;

    explicit AreaPreview(QSharedPointer<AreaObject> area, QObject *parent = nullptr);
    ~AreaPreview() override;

    void setArea(QSharedPointer<AreaObject> area);
    QSharedPointer<AreaObject> area() const { return m_area; }

    // The picture for a cell of that size; a null image for an empty size.
    QImage paintToImage(const QSize &size);

    double rotationOffset() const { return m_rotationOffset; }
    bool isMirrored() const { return m_isMirrored; }
    bool isDirty() const { return m_isDirty; }

public slots:
    void setRotationOffset(double offset);
    void setMirrored(bool state);
    void setDirty(bool state);
    // The function must be callable.
    void setDisabledCondition(AreaPreview::DisabledCondition func);

signals:
    void previewChanged();
    void rotationOffsetChanged(double offset);
    void isMirroredChanged(bool state);
    void isDirtyChanged(bool state);

protected:
    void paintPreview(QPainter *painter, const QSize &size);

private:
    void markDirty();
    void onLanguageChanged();
    void paintText(QPainter *painter, const QSize &size, const QString &text);
    void paintArea(QPainter *painter, const QSize &size);

    QSharedPointer<AreaObject> m_area;
    QImage m_image;
    bool m_isDirty = true;
    QSize m_cachedSize{-1, -1};
    double m_rotationOffset = 0;
    bool m_isMirrored = false;
    DisabledCondition m_disabledCondition;
};

Q_DECLARE_METATYPE(AreaPreview *)

#endif // AREAPREVIEW_H
