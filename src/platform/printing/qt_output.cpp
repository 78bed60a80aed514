#include "platform/printing/qt_output.h"

#include "platform/data/backup_copy.h"
#include "platform/printing/font_metrics.h"
#include "platform/system/errors.h"
#include "platform/system/kill_points.h"
#include "platform/system/text.h"
#include "platform/system/work_files.h"

#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace zk::printing {

namespace {

namespace fs = std::filesystem;

QString qs(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString qpath(const fs::path& p)
{
    return qs(p.string());
}

// Qt paints only with a GUI application. Tests and tools have none, so a
// headless one is started once and kept for the rest of the run.
void ensureGuiApplication()
{
    if (auto* app = QCoreApplication::instance()) {
        if (!qobject_cast<QGuiApplication*>(app))
            throw RuntimeError(err::InvalidCall, "Utskrift kräver ett grafiskt program.");
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zk-printing";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// The Liberation fonts are registered from the folders the build names, so
// text is drawn with the fonts the metric table was made from even when the
// system's font configuration would pick others.
void loadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const std::string& folder : text::split(ZK_FONT_DIRS, ":")) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            std::string name = entry.path().filename().string();
            if ((name.starts_with("LiberationSans-") || name.starts_with("LiberationSerif-")) &&
                name.ends_with(".ttf"))
                QFontDatabase::addApplicationFont(qpath(entry.path()));
        }
    }
}

void prepare()
{
    ensureGuiApplication();
    loadFonts();
}

QColor qcolor(forms::Color c)
{
    return QColor(forms::red(c), forms::green(c), forms::blue(c));
}

QPageLayout::Orientation qorientation(Orientation o)
{
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Sizes are given in twips per em: the painter works in twips. A size the
// printer made smaller to fit a text into its room is taken down to a whole
// twip, so the text never comes out wider than it was measured.
QFont qfont(const forms::Font& f)
{
    QFont font(renderFamily(familyOf(f.name)));
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(f.size * 20 + 1e-6))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage loadPicture(const forms::Picture& picture)
{
    QImage image;
    if (!picture.bytes.empty())
        image.loadFromData(picture.bytes.data(), static_cast<int>(picture.bytes.size()));
    else
        image.load(qs(picture.path));
    return image;
}

struct PagePainter {
    QPainter& painter;

    void operator()(const TextRun& run) const
    {
        painter.setFont(qfont(run.font));
        painter.setPen(qcolor(run.color));
        double baseline = run.y + FontMetrics(run.font).ascent();
        painter.drawText(QPointF(run.x, baseline), qs(run.text));
    }
    void operator()(const LineDrawing& line) const
    {
        QPen pen(qcolor(line.color));
        pen.setWidthF(line.penWidth());
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPointF a(line.x1, line.y1), b(line.x2, line.y2);
        if (line.box)
            painter.drawRect(QRectF(a, b).normalized());
        else
            painter.drawLine(a, b);
    }
    void operator()(const PictureDrawing& picture) const
    {
        QImage image = loadPicture(picture.picture);
        if (!image.isNull())
            painter.drawImage(QRectF(picture.x, picture.y, picture.width, picture.height), image);
    }
};

// Paints a page with the painter in twips from the paper's top-left corner.
void paintPage(QPainter& painter, const Page& page)
{
    painter.save();
    painter.translate(page_geometry::kBorder, page_geometry::kBorder);
    for (const Drawing& d : page.drawings)
        std::visit(PagePainter{painter}, d);
    painter.restore();
}

// A4 paper in the orientation of the document's first page; the device's
// origin is the paper's corner and its resolution whatever it has.
void preparePaper(QPagedPaintDevice& device, const Document& document)
{
    Orientation first = document.pages.empty() ? Orientation::Portrait
                                               : document.pages.front().orientation;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), qorientation(first),
                                     QMarginsF(0, 0, 0, 0)));
}

// Paints the document's pages, each in its orientation, after the pages
// already painted on the device (pagesBefore of them).
void paintPages(QPagedPaintDevice& device, QPainter& painter, const Document& document, int& pagesBefore)
{
    for (const Page& page : document.pages) {
        if (pagesBefore > 0) {
            device.setPageOrientation(qorientation(page.orientation));
            device.newPage();
        }
        painter.save();
        painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
        paintPage(painter, page);
        painter.restore();
        ++pagesBefore;
    }
}

// Paints every page on A4 paper.
void paintDocument(QPagedPaintDevice& device, const Document& document,
                   const RuntimeError& cannotPaint)
{
    preparePaper(device, document);
    QPainter painter;
    if (!painter.begin(&device))
        throw cannotPaint;
    int pages = 0;
    paintPages(device, painter, document, pages);
    if (!painter.end())
        throw cannotPaint;
}

// What the user is told of a file that cannot be written: its name.
std::string cannotWriteMessage(const fs::path& file) { return cannotWriteText(file.string()); }

void requireFolder(const fs::path& file)
{
    fs::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec))
        throw RuntimeError(err::PathNotFound, "Sökvägen hittades inte: " + folder.string(),
                           cannotWriteMessage(file) + " Mappen finns inte.");
}

bool isPdfName(const fs::path& p)
{
    return text::lower(p.extension().string()) == ".pdf";
}

RuntimeError cannotWrite(const fs::path& file)
{
    return RuntimeError(err::FileAccess, "Filen kan inte skrivas: " + file.string(), cannotWriteMessage(file));
}

// The same with the system's reason, which the user is told too ("Disken
// är full.").
RuntimeError cannotWrite(const fs::path& file, int errnoValue)
{
    const int number = errorOfErrno(errnoValue);
    return RuntimeError(number, "Filen kan inte skrivas: " + file.string() + " (" + std::strerror(errnoValue) + ")",
                        cannotWriteMessage(file) + " " + errorText(number));
}

// A PDF writer in the program's resolution and name.
void setUpPdfWriter(QPdfWriter& writer)
{
    writer.setResolution(1440);
    writer.setCreator("ZKLagerInventering");
}

// A file written through the system's calls, which keeps the reason of the
// first write that failed: the PDF writer does not tell of one.
class CheckedFile : public QIODevice {
public:
    explicit CheckedFile(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    ~CheckedFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override
    {
        if (::lseek(fd_, static_cast<off_t>(pos), SEEK_SET) < 0) {
            failed(errno);
            return false;
        }
        return QIODevice::seek(pos);
    }
    // Waits until the file is on the disk and closes it: the reason of the
    // first failure, 0 when the whole file is there.
    int finish()
    {
        if (error_ == 0 && ::fsync(fd_) != 0)
            error_ = errno;
        if (::close(fd_) != 0 && error_ == 0)
            error_ = errno;
        fd_ = -1;
        QIODevice::close();
        return error_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd_, data + done, static_cast<std::size_t>(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed(n < 0 ? errno : ENOSPC);
                return -1;
            }
            done += n;
        }
        return done;
    }

private:
    void failed(int e)
    {
        if (error_ == 0)
            error_ = e;
    }
    int fd_;
    int error_ = 0;
};

} // namespace

// A PDF file written under a working name beside its place (a work file of
// the program), on the disk before it takes its name: a file that could not
// be written whole never stands under its name, and one cut off is removed
// by the next start.
class PdfOutput {
public:
    PdfOutput(fs::path file, const std::string& note) : file_(std::move(file))
    {
        requireFolder(file_);
        std::error_code ec;
        if (fs::is_directory(file_, ec))
            throw cannotWrite(file_);
        working_ = sys::workPath(file_.parent_path(), file_.filename().string(), "utskrift", note);
        const int fd = ::open(working_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            throw cannotWrite(file_, errno);
        device_ = std::make_unique<CheckedFile>(fd);
        writer_ = std::make_unique<QPdfWriter>(device_.get());
        setUpPdfWriter(*writer_);
    }
    ~PdfOutput()
    {
        writer_.reset();
        device_.reset();
        if (!published_)
            ::unlink(working_.c_str());
    }
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

    QPdfWriter& writer() { return *writer_; }
    const fs::path& file() const { return file_; }
    const fs::path& working() const { return working_; }

    // After the painter ended (painterEnded: whether it says all went well):
    // the whole file on the disk under its working name, or the failure
    // that names the file and its cause.
    void complete(bool painterEnded)
    {
        writer_.reset();
        int e = device_->finish();
        if (e == 0 && !painterEnded)
            e = EIO;
        std::error_code ec;
        if (e == 0 && fs::file_size(working_, ec) == 0)
            e = EIO;
        if (e != 0)
            throw cannotWrite(file_, e);
    }
    // The completed file takes its name, in place of a file of that name.
    void publish()
    {
        if (::rename(working_.c_str(), file_.c_str()) != 0)
            throw cannotWrite(file_, errno);
        published_ = true;
        data::syncFolder(file_.parent_path());
    }

private:
    fs::path file_;
    fs::path working_;
    std::unique_ptr<CheckedFile> device_;
    std::unique_ptr<QPdfWriter> writer_;
    bool published_ = false;
};

namespace {

std::string printNote(const fs::path& file) { return "utskrift\t" + file.string(); }

// A system printer by name ("" the default), or the error that names it.
void choosePrinter(QPrinter& printer, const std::string& printerName)
{
    if (!printerName.empty())
        printer.setPrinterName(qs(printerName));
    if (!printer.isValid())
        throw RuntimeError(err::InvalidCall, "Skrivaren finns inte: " + printerName,
                           "Skrivaren " + printerName + " finns inte.");
    printer.setDocName("ZKLagerInventering");
    printer.setFullPage(true);
}

RuntimeError cannotUsePrinter(const std::string& printerName)
{
    return RuntimeError(err::InvalidCall, "Skrivaren kan inte användas: " + printerName,
                        "Skrivaren " + printerName + " kan inte användas.");
}

} // namespace

void writePdf(const Document& document, const fs::path& file)
{
    prepare();
    PdfOutput out(file, printNote(file));
    preparePaper(out.writer(), document);
    QPainter painter;
    if (!painter.begin(&out.writer()))
        throw cannotWrite(file);
    int pages = 0;
    paintPages(out.writer(), painter, document, pages);
    out.complete(painter.end());
    sys::killPoint("pdf-skriven");
    out.publish();
}

void writePng(const Document& document, int page, const fs::path& file, int dpi)
{
    if (page < 0 || page >= static_cast<int>(document.pages.size()))
        throw RuntimeError(err::InvalidCall, "Sidan finns inte.");
    requireFolder(file);
    prepare();
    const Page& p = document.pages[page];
    double scale = dpi / 1440.0;
    QImage image(qRound(page_geometry::paperWidth(p.orientation) * scale),
                 qRound(page_geometry::paperHeight(p.orientation) * scale), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        paintPage(painter, p);
    }
    if (!image.save(qpath(file), "PNG"))
        throw RuntimeError(err::FileAccess, "Filen kan inte skrivas: " + file.string(), cannotWriteMessage(file));
}

std::vector<std::string> systemPrinters()
{
    prepare();
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

std::string defaultSystemPrinter()
{
    prepare();
    return QPrinterInfo::defaultPrinterName().toStdString();
}

void printOnSystemPrinter(const Document& document, const std::string& printerName)
{
    prepare();
    QPrinter printer(QPrinter::HighResolution);
    choosePrinter(printer, printerName);
    paintDocument(printer, document, cannotUsePrinter(printerName));
}

// The open output of a job: a PDF writer or a system printer, with the
// painter that stays on it from the first document to the end of the job.
struct QtPrintSink::JobOutput {
    std::unique_ptr<PdfOutput> pdf;
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    int pages = 0;

    QPagedPaintDevice& device()
    {
        if (pdf)
            return pdf->writer();
        return *printer;
    }
};

QtPrintSink::QtPrintSink(fs::path pdfFolder) : folder_(std::move(pdfFolder))
{
    if (folder_.empty())
        folder_ = fs::path(QDir::homePath().toStdString()) / "ZK-utskrifter";
}

QtPrintSink::~QtPrintSink()
{
    if (job_ && job_->painter.isActive())
        job_->painter.end();
}

std::optional<PrintSink::CompletedPdf> QtPrintSink::completedPdf() const
{
    if (!completed_ || !completed_->pdf)
        return std::nullopt;
    return CompletedPdf{completed_->pdf->working().string(), completed_->pdf->file().string()};
}

void QtPrintSink::publishJob()
{
    std::unique_ptr<JobOutput> job = std::move(completed_);
    if (!job || !job->pdf)
        return;
    job->pdf->publish();
    lastPdf_ = job->pdf->file();
}

void QtPrintSink::discardJob() { completed_.reset(); }

std::string QtPrintSink::destinationOf(const Document& document)
{
    std::string destination = document.printer;
    if (destination.empty()) {
        destination = defaultSystemPrinter();
        if (destination.empty())
            destination = "PDF";
    }
    return destination;
}

fs::path QtPrintSink::preparedPdfPath(const Document& document) const
{
    fs::path file = pdfPathFor(document);
    std::error_code ec;
    if (file.parent_path() == folder_)
        fs::create_directories(folder_, ec);
    return file;
}

void QtPrintSink::beginJob()
{
    job_.reset();
    completed_.reset();
    jobOpen_ = true;
}

void QtPrintSink::endJob()
{
    jobOpen_ = false;
    std::unique_ptr<JobOutput> job = std::move(job_);
    if (!job)
        return;
    const bool ended = job->painter.end();
    if (job->pdf) {
        job->pdf->complete(ended);   // raises, and the working file goes with the job
        sys::killPoint("utskrift-klar");
        completed_ = std::move(job);
    } else if (!ended) {
        throw cannotUsePrinter(job->printer->printerName().toStdString());
    }
}

fs::path QtPrintSink::pdfPathFor(const Document& document) const
{
    std::error_code ec;
    if (document.pdfFile.empty()) {
        std::string stamp =
            QDateTime::currentDateTime().toString("yyyy-MM-dd_HHmmss").toStdString();
        fs::path p = folder_ / (stamp + ".pdf");
        for (int n = 2; fs::exists(p, ec); ++n)
            p = folder_ / (stamp + " (" + std::to_string(n) + ").pdf");
        return p;
    }
    fs::path p = fs::path(document.pdfFile);
    if (p.is_relative())
        p = folder_ / p;
    if (!isPdfName(p))
        p += ".pdf";
    if (document.sequence > 1)
        p.replace_filename(p.stem().string() + " (" + std::to_string(document.sequence) + ")" +
                           p.extension().string());
    return p;
}

std::string QtPrintSink::proposedPdfFile() const
{
    Document unnamed;
    unnamed.printer = "PDF";
    return pdfPathFor(unnamed).string();
}

void QtPrintSink::deliver(Document document)
{
    const std::string destination = destinationOf(document);
    if (jobOpen_) {
        if (!job_) {
            prepare();
            auto job = std::make_unique<JobOutput>();
            if (destination == "PDF") {
                const fs::path file = preparedPdfPath(document);
                job->pdf = std::make_unique<PdfOutput>(file, printNote(file));
            } else {
                job->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
                choosePrinter(*job->printer, destination);
            }
            preparePaper(job->device(), document);
            if (!job->painter.begin(&job->device())) {
                if (job->pdf)
                    throw cannotWrite(job->pdf->file());
                throw cannotUsePrinter(destination);
            }
            job_ = std::move(job);
        }
        paintPages(job_->device(), job_->painter, document, job_->pages);
        return;
    }
    if (destination != "PDF") {
        printOnSystemPrinter(document, destination);
        return;
    }
    fs::path file = preparedPdfPath(document);
    writePdf(document, file);
    lastPdf_ = file;
}

} // namespace zk::printing
