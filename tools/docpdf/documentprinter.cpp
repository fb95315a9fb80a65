#include "documentprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextOption>
#include <QUrl>

namespace {

// The text width of an A4 page inside the 2 cm margins the text document
// keeps when it prints, in inches.
constexpr qreal textWidthInches = (210.0 - 2 * 20.0) / 25.4;

qreal screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

// Pictures are read beside the source. They are taken at screen size; a wide
// one is scaled down to the text width, keeping its proportions.
void fitPictures(QTextDocument &document, const QString &folder)
{
    const qreal maxWidth = textWidthInches * screenDpi();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image(QDir(folder).filePath(format.name()));
            if (image.isNull())
                continue;
            // The document itself only looks up resources it was given.
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            const qreal scale = qMin<qreal>(1.0, maxWidth / image.width());
            format.setWidth(image.width() * scale);
            format.setHeight(image.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// The texts a document quotes (the application's messages) stand out from
// the prose around them: set in bold on a pale ground, indented.
void markQuotes(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().intProperty(QTextFormat::BlockQuoteLevel) <= 0)
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format;
        format.setBackground(QColor(0xec, 0xf0, 0xf6));
        format.setLeftMargin(24);
        format.setRightMargin(24);
        format.setTopMargin(0);
        format.setBottomMargin(0);
        cursor.mergeBlockFormat(format);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat text;
        text.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(text);
    }
}

QString firstHeading(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            return block.text();
    }
    return QString();
}

} // namespace

DocumentPrinter::DocumentPrinter(const QString &language) : m_language(language) {}

QString DocumentPrinter::fontFamily(const QString &language)
{
    // The CJK fonts also hold Latin letters, so a Japanese or Chinese
    // document needs no second face. Each language has its own: a kanji
    // drawn by the Chinese font takes the Chinese shape.
    if (language == QLatin1String("ja"))
        return QStringLiteral("IPAPGothic");
    if (language == QLatin1String("zh"))
        return QStringLiteral("WenQuanYi Micro Hei");
    return QStringLiteral("DejaVu Sans");
}

bool DocumentPrinter::print(const QString &sourcePath, const QString &pdfPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString());
        return false;
    }
    const QString text = QString::fromUtf8(source.readAll());
    const QFileInfo sourceInfo(sourcePath);
    const QString folder = sourceInfo.absolutePath();

    QTextDocument document;
    document.setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    QFont font(fontFamily(m_language));
    font.setPointSizeF(10);
    if (!QFontDatabase().families().contains(font.family())) {
        m_error = QStringLiteral("font %1 is not installed").arg(font.family());
        return false;
    }
    document.setDefaultFont(font);
    // Lines break between words only: a long name in a narrow table column
    // widens the column rather than being cut in two.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    if (sourceInfo.suffix().compare(QLatin1String("md"), Qt::CaseInsensitive) == 0)
        document.setMarkdown(text);
    else
        document.setHtml(text);
    fitPictures(document, folder);
    markQuotes(document);

    const QString partPath = pdfPath + QStringLiteral(".part");
    QFile::remove(partPath);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partPath);
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        printer.setFontEmbeddingEnabled(true);
        printer.setDocName(firstHeading(document));
        printer.setCreator(QCoreApplication::applicationName());
        document.print(&printer);
        if (printer.printerState() == QPrinter::Error) {
            m_error = QStringLiteral("cannot write %1").arg(partPath);
            return false;
        }
    }
    if (QFileInfo(partPath).size() == 0) {
        m_error = QStringLiteral("cannot write %1").arg(partPath);
        QFile::remove(partPath);
        return false;
    }
    QFile::remove(pdfPath);
    if (!QFile::rename(partPath, pdfPath)) {
        m_error = QStringLiteral("cannot move %1 to %2").arg(partPath, pdfPath);
        QFile::remove(partPath);
        return false;
    }
    return true;
}
