/*
 * Prints small HTML pages through PDFGenerator and inspects the PDF that lands on disk, and
 * fetches single URLs through UrlBasedRenderer, the network manager that serves pictures to a
 * page. The printing tests set a filename, call generate() and then read the result back with
 * pdfFacts, pdfText or a directory listing. Replies are checked by waiting for their finished
 * signal, so the tests rely on a running event loop. StallingManager replaces the page's own
 * manager where a load must hang. The tests share one temporary folder and keep apart by using
 * different file names in it.
 */
#include "createpdf.h"
#include "pdfgenerator.h"
#include "support_pdftools.h"
#include "testprogram.h"
#include "urlbasedrenderer.h"
#include "urlbasedreply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A reply that never delivers anything and never finishes.
class StalledReply : public QNetworkReply
{
public:
    // QNetworkReply's setters are protected, so the subclass fills in its own request, URL and
    // operation. Nothing here emits finished(), and that is what keeps a page load pending.
    StalledReply(const QNetworkRequest &request, QObject *parent) : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // The override is required because abort() is pure virtual. With an empty body even an aborted
    // load gets no finished signal.
    void abort() override {}

protected:
    // Returning 0 means "nothing at the moment"; -1 would tell the reader about an error or the
    // end.
    qint64 readData(char *, qint64) override { return 0; }
};

class StallingManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    // The operation and the upload data are ignored, so whatever the page asks for stalls. The
    // manager is the reply's parent and frees it if nobody else has.
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        return new StalledReply(request, this);
    }
};

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller
// comparing two reads must first check that one of them is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage picture(const QColor &colour, const QSize &size = QSize(64, 32))
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the fill is needed before pixel colours can be
    // compared.
    image.fill(colour);
    return image;
}

// The body goes in as raw markup, which lets tests add scripts, frames or meta tags. The
// stylesheet link means the page also asks for a compiled-in resource.
QString page(const QString &body)
{
    return QStringLiteral("<html><head><link href=\"qrc:/pdf/main.css\" rel=\"stylesheet\" "
                          "type=\"text/css\" /></head><body>")
           + body + QStringLiteral("</body></html>");
}

} // namespace

class TestPdfGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printsA4Pdf();
    void picturesArePrintedAfterTheyLoad();
    void scriptDoesNotRun();
    void replyServesPngBytes();
    void replySeekAndRead();
    void secondImageTableReplacesFirst();
    void onlyResourcesAndPicturesAreServed_data();
    void onlyResourcesAndPicturesAreServed();
    void pageCannotReachTheNetwork();
    void stalledLoadFailsWithinTheBound();
    void missingFolderWritesNothing();
    void failedRunKeepsExistingPdf();
    void sameFilenameSignalsOnce();

private:
    QTemporaryDir dir_;
};

void TestPdfGenerator::initTestCase()
{
    // The pages link qrc:/pdf/main.css, so the resources are set up here, in the slot Qt Test runs
    // before the others.
    CreatePDF::initResources();
    QVERIFY(dir_.isValid());
}

void TestPdfGenerator::printsA4Pdf()
{
    PDFGenerator generator;
    const QString target = dir_.filePath("plain.pdf");
    generator.setFilename(target);
    // The empty paragraph of class printLayout is expected to start a new page, which is why two
    // pages are counted below.
    QVERIFY(generator.generate(
        page("<h3>Settings Report</h3><p class=\"printLayout\" /><p>second</p>")));
    const PdfFacts facts = pdfFacts(target);
    QVERIFY(facts.valid);
    QCOMPARE(facts.pages, 2);
    // A4 is 210 x 297 mm; at 72 points to the inch that makes about 595 x 842 points. The margin
    // of 2 absorbs rounding.
    QVERIFY(qAbs(facts.pageSize.width() - 595) < 2);
    QVERIFY(qAbs(facts.pageSize.height() - 842) < 2);
    QVERIFY(pdfText(target).contains("Settings Report"));
    // Nothing is left behind next to the target.
    QCOMPARE(QDir(dir_.path()).entryList({"plain.pdf*"}, QDir::Files), QStringList{"plain.pdf"});
}

void TestPdfGenerator::picturesArePrintedAfterTheyLoad()
{
    PDFGenerator generator;
    const QString target = dir_.filePath("pictures.pdf");
    generator.setFilename(target);
    generator.setImages({{"area://area1.png", picture(Qt::red)},
                         {"area://area2.png", picture(Qt::green)},
                         {"area://area3.png", picture(Qt::blue)}});
    QStringList served;
    // Connected before generate(), because the replies finish while it runs.
    connect(generator.page()->networkAccessManager(), &QNetworkAccessManager::finished, this,
            [&served](QNetworkReply *reply) {
                served << reply->url().toString() + " "
                              + reply->header(QNetworkRequest::ContentTypeHeader).toString();
            });
    QVERIFY(generator.generate(page("<img src=\"area://area1.png\"><img src=\"area://area2.png\">"
                                    "<img src=\"area://area3.png\">")));
    // Replies may finish in a different order from the img tags, so the list is sorted. The filter
    // then drops other URLs, such as the stylesheet.
    served.sort();
    const QStringList pictures = served.filter("area://");
    QCOMPARE(pictures, QStringList({"area://area1.png image/png", "area://area2.png image/png",
                                    "area://area3.png image/png"}));
    QVERIFY(pdfFacts(target).valid);
}

void TestPdfGenerator::scriptDoesNotRun()
{
    PDFGenerator generator;
    const QString target = dir_.filePath("script.pdf");
    generator.setFilename(target);
    QVERIFY(generator.generate(page("<p>static</p><script>document.write('SCRIPTRAN');</script>"
                                    "<object type=\"application/x-java-applet\"></object>")));
    const QString text = pdfText(target);
    // Finding the static text proves that text extraction works; without it the missing script
    // text would prove nothing.
    QVERIFY(text.contains("static"));
    QVERIFY(!text.contains("SCRIPTRAN"));
}

void TestPdfGenerator::replyServesPngBytes()
{
    UrlBasedRenderer renderer;
    renderer.setImages({{"area://area1.png", picture(Qt::red, QSize(30, 20))}});
    QNetworkReply *reply = renderer.get(QNetworkRequest(QUrl("area://area1.png")));
    QVERIFY(qobject_cast<UrlBasedReply *>(reply));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The wait succeeds only if finished() arrives from the event loop. A signal sent inside get()
    // would come before the spy existed, and the wait would time out.
    QVERIFY(finished.wait(TestProgram::WaitBoundMs));
    QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QString("image/png"));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    const QImage decoded = QImage::fromData(reply->readAll(), "PNG");
    QCOMPARE(decoded.size(), QSize(30, 20));
    QCOMPARE(decoded.pixelColor(5, 5), QColor(Qt::red));
    delete reply;
}

void TestPdfGenerator::replySeekAndRead()
{
    UrlBasedRenderer renderer;
    renderer.setImages({{"sensor://logo.png", picture(Qt::black)}});
    QNetworkReply *reply = renderer.get(QNetworkRequest(QUrl("sensor://logo.png")));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(TestProgram::WaitBoundMs));
    const qint64 size = reply->size();
    QVERIFY(size > 8);
    // Valid positions run from 0 to size - 1, so seeking to the size itself is refused, just like
    // a negative position.
    QVERIFY(!reply->seek(size));
    QVERIFY(!reply->seek(-1));
    QVERIFY(reply->seek(size - 1));
    QCOMPARE(reply->bytesAvailable(), 1);
    char buffer[16];
    // Sixteen bytes are asked for with one left: the read returns 1, and the next returns 0.
    QCOMPARE(reply->read(buffer, sizeof buffer), 1);
    QCOMPARE(reply->read(buffer, sizeof buffer), 0);
    QVERIFY(reply->seek(0));
    QCOMPARE(reply->read(buffer, 8), 8);
    // A PNG file starts with byte 0x89 and the letters PNG. The escape ends after 89 because P is
    // not a hex digit.
    QCOMPARE(QByteArray(buffer, 4), QByteArray("\x89PNG"));
    QCOMPARE(reply->pos(), 8);
    delete reply;
}

void TestPdfGenerator::secondImageTableReplacesFirst()
{
    UrlBasedRenderer renderer;
    renderer.setImages({{"area://area1.png", picture(Qt::red)}});
    renderer.setImages({{"area://area2.png", picture(Qt::red)}});
    QNetworkReply *gone = renderer.get(QNetworkRequest(QUrl("area://area1.png")));
    QNetworkReply *served = renderer.get(QNetworkRequest(QUrl("area://area2.png")));
    // The second table took the place of the first, so area1 now gets a refusing reply of another
    // class and area2 a picture reply.
    QVERIFY(!qobject_cast<UrlBasedReply *>(gone));
    QVERIFY(qobject_cast<UrlBasedReply *>(served));
    QSignalSpy goneFinished(gone, &QNetworkReply::finished);
    QVERIFY(goneFinished.wait(TestProgram::WaitBoundMs));
    QCOMPARE(gone->error(), QNetworkReply::ContentAccessDenied);
    delete gone;
    delete served;
}

// A served row must end without an error and with data; a refused row must end with an error and
// no data.
void TestPdfGenerator::onlyResourcesAndPicturesAreServed_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("served");
    QTest::newRow("stylesheet") << "qrc:/pdf/main.css" << true;
    QTest::newRow("local file") << "file:///etc/hostname" << false;
    QTest::newRow("http") << "http://127.0.0.1:9/x.png" << false;
    QTest::newRow("https") << "https://example.invalid/x.css" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
    QTest::newRow("unknown picture") << "area://area9.png" << false;
}

void TestPdfGenerator::onlyResourcesAndPicturesAreServed()
{
    QFETCH(QString, url);
    QFETCH(bool, served);
    CreatePDF::initResources();
    UrlBasedRenderer renderer;
    QNetworkReply *reply = renderer.get(QNetworkRequest(QUrl(url)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that finished before the spy was attached will not signal again, so its state is
    // asked first.
    QVERIFY(reply->isFinished() || finished.wait(TestProgram::WaitBoundMs));
    QCOMPARE(reply->error() == QNetworkReply::NoError, served);
    QCOMPARE(!reply->readAll().isEmpty(), served);
    delete reply;
}

void TestPdfGenerator::pageCannotReachTheNetwork()
{
    QTcpServer listener;
    // No port is given, so the system picks a free one, and the page's URLs are built from it.
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(listener.serverPort());

    PDFGenerator generator;
    const QString target = dir_.filePath("network.pdf");
    generator.setFilename(target);
    const bool ok = generator.generate(page(
        "<p>offline</p><img src=\"" + base + "a.png\"><link rel=\"stylesheet\" href=\"" + base
        + "b.css\"><iframe src=\"" + base + "c.html\"></iframe><img src=\"file:///etc/hostname\">"
        + "<meta http-equiv=\"refresh\" content=\"0; url=" + base + "d\">"));
    // Refused pictures, styles, frames and the refresh must not make the print itself fail.
    QVERIFY2(ok, qPrintable(generator.errorString()));
    // A connection of our own, made after the page was done: the listener
    // takes connections in the order they came, so any of the page's would
    // be ahead of it.
    QTcpSocket marker;
    marker.connectToHost(QHostAddress::LocalHost, listener.serverPort());
    QVERIFY(marker.waitForConnected(TestProgram::WaitBoundMs));
    // The listener accepts connections from the event loop, which this macro keeps running while
    // it retries.
    QTRY_VERIFY(listener.hasPendingConnections());
    QTcpSocket *first = listener.nextPendingConnection();
    // The ports match only if the first connection taken is the marker's own.
    QCOMPARE(first->peerPort(), marker.localPort());
    QVERIFY(!listener.hasPendingConnections());
    QVERIFY(pdfText(target).contains("offline"));
}

void TestPdfGenerator::stalledLoadFailsWithinTheBound()
{
    PDFGenerator generator;
    // Pins the default of 30 seconds before it is shortened to keep the test quick.
    QCOMPARE(generator.loadTimeout(), 30000);
    StallingManager stalling;
    generator.page()->setNetworkAccessManager(&stalling);
    generator.setLoadTimeout(500);
    const QString target = dir_.filePath("stalled.pdf");
    generator.setFilename(target);
    // It returns, on its own time-out: the stalled load never ends.
    QVERIFY(!generator.generate(page("<img src=\"area://area1.png\">")));
    QVERIFY(!QFile::exists(target));
    QVERIFY(!generator.errorString().isEmpty());
}

void TestPdfGenerator::missingFolderWritesNothing()
{
    PDFGenerator generator;
    generator.setFilename(dir_.filePath("missing/report.pdf"));
    QVERIFY(!generator.generate(page("<p>x</p>")));
    QVERIFY(!QFileInfo::exists(dir_.filePath("missing")));
}

void TestPdfGenerator::failedRunKeepsExistingPdf()
{
    const QString target = dir_.filePath("kept.pdf");
    {
        // The inner block destroys the first generator before a second one works on the same
        // target.
        PDFGenerator generator;
        generator.setFilename(target);
        QVERIFY(generator.generate(page("<p>first version</p>")));
    }
    const QByteArray before = readFile(target);
    QVERIFY(!before.isEmpty());

    PDFGenerator generator;
    StallingManager stalling;
    generator.page()->setNetworkAccessManager(&stalling);
    generator.setLoadTimeout(300);
    generator.setFilename(target);
    QVERIFY(!generator.generate(page("<img src=\"area://x.png\"><p>second version</p>")));
    QCOMPARE(readFile(target), before);
    // The wildcard would also find a partly written file left beside the target under a longer
    // name.
    QCOMPARE(QDir(dir_.path()).entryList({"kept.pdf*"}, QDir::Files), QStringList{"kept.pdf"});
}

void TestPdfGenerator::sameFilenameSignalsOnce()
{
    PDFGenerator generator;
    QSignalSpy changed(&generator, &PDFGenerator::filenameChanged);
    generator.setFilename("a.pdf");
    // Setting the value it already has must not emit the signal a second time.
    generator.setFilename("a.pdf");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(generator.filename(), QString("a.pdf"));
}

ZW_TEST_MAIN(TestPdfGenerator)
#include "tst_pdfgenerator.moc"
