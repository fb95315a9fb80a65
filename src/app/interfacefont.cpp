/*
 * Builds an ordered list of font families for a language and sets it as the application font. The
 * public apply with one argument finds the platform's face once and passes it to the other, which
 * asks families for the list. That list rests on latinFamily, which measures candidates with
 * suitsLatin. Once the font is set, the widget trees are walked to renew those with style sheets.
 */
#include "interfacefont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QVector>
#include <QWidget>

namespace {

// Proportional Latin faces that Linux desktops commonly carry, in order of
// preference.
const char *const LatinFaces[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Nimbus Sans"};

// A character every Han face draws (角, "angle").
const QChar HanSample(0x89D2);

} // namespace

QStringList InterfaceFont::hanFamilies(const QString &code)
{
    // Codes are compared whole, so "ja_JP" would get no Han faces; callers pass the short code.
    if (code == QLatin1String("ja"))
        return {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
    if (code == QLatin1String("zh"))
        return {QStringLiteral("WenQuanYi Micro Hei")};
    return {};
}

bool InterfaceFont::suitsLatin(const QString &family)
{
    // A family that is not installed would be measured in its substitute.
    if (family.isEmpty() || !QFontDatabase().hasFamily(family))
        return false;
    const QRawFont face = QRawFont::fromFont(QFont(family), QFontDatabase::Latin);
    if (!face.isValid() || face.supportsCharacter(HanSample))
        return false;
    // Glyph index 0 stands for a missing glyph, so a face lacking either letter is refused before
    // any width is compared.
    const QVector<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("iM"));
    if (glyphs.size() != 2 || glyphs.contains(0))
        return false;
    const QVector<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    // Equal advances mean letters of one width and fail the test.
    return advances.size() == 2 && advances.at(0).x() < advances.at(1).x();
}

QString InterfaceFont::latinFamily(const QString &platformFamily)
{
    if (suitsLatin(platformFamily))
        return platformFamily;
    for (const char *face : LatinFaces) {
        const QString family = QLatin1String(face);
        if (suitsLatin(family))
            return family;
    }
    // Nothing suitable is installed, so the name comes back untested and may even be empty;
    // families drops empty names.
    return platformFamily;
}

QStringList InterfaceFont::families(const QString &platformFamily, const QString &code)
{
    QStringList faces{latinFamily(platformFamily)};
    // For "ja" with a suitable platform face "DejaVu Sans", the list is DejaVu Sans, IPAPGothic,
    // IPAGothic. The repeated platform face at the end is removed because removeDuplicates keeps
    // the first occurrence.
    faces << hanFamilies(code) << platformFamily;
    faces.removeAll(QString());
    faces.removeDuplicates();
    return faces;
}

void InterfaceFont::apply(const QString &code)
{
    // A plain QCoreApplication has no application font or widgets, so there is nothing to do.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // The face actually drawn, not the name asked for ("Sans Serif"), which
    // the system resolves by its locale.
    static const QString platformFamily = QFontInfo(QApplication::font()).family();
    // The static above is filled once. Reading the font again on a later call would return the
    // face this class had set itself.
    apply(platformFamily, code);
}

void InterfaceFont::apply(const QString &platformFamily, const QString &code)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QStringList faces = families(platformFamily, code);
    QFont font = QApplication::font();
    font.setFamily(faces.first());
    font.setFamilies(faces);
    QApplication::setFont(font);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        repolishStyledWidgets(window);
}

void InterfaceFont::repolishStyledWidgets(QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_StyleSheet) && !widget->styleSheet().isEmpty()) {
        // Setting the same sheet again makes Qt polish the widget anew, now with the changed
        // application font.
        widget->setStyleSheet(widget->styleSheet());
        return;
    }
    const QObjectList children = widget->children();
    for (QObject *child : children) {
        if (child->isWidgetType())
            repolishStyledWidgets(static_cast<QWidget *>(child));
    }
}
