#include "platform/printing/qt_output.h"

#include "platform/printing/font_metrics.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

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

#include <system_error>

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

// Sizes are given in twips per em: the painter works in twips.
QFont qfont(const forms::Font& f)
{
    QFont font(renderFamily(familyOf(f.name)));
    font.setPixelSize(std::max(1, qRound(f.size * 20)));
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

// Paints every page on A4 paper, each in its orientation; the device's
// origin is the paper's corner and its resolution whatever it has.
void paintDocument(QPagedPaintDevice& device, const Document& document,
                   const RuntimeError& cannotPaint)
{
    Orientation first = document.pages.empty() ? Orientation::Portrait
                                               : document.pages.front().orientation;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), qorientation(first),
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device))
        throw cannotPaint;
    for (size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0) {
            device.setPageOrientation(qorientation(document.pages[i].orientation));
            device.newPage();
        }
        painter.save();
        painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
        paintPage(painter, document.pages[i]);
        painter.restore();
    }
    painter.end();
}

// What the user is told of a file that cannot be written: its name.
std::string cannotWriteMessage(const fs::path& file) { return "Filen " + file.string() + " kan inte skrivas."; }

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

} // namespace

void writePdf(const Document& document, const fs::path& file)
{
    requireFolder(file);
    prepare();
    QPdfWriter writer(qpath(file));
    writer.setResolution(1440);
    writer.setCreator("ZKLagerInventering");
    const RuntimeError cannotWrite(err::FileAccess, "Filen kan inte skrivas: " + file.string(),
                                   cannotWriteMessage(file));
    paintDocument(writer, document, cannotWrite);
    std::error_code ec;
    if (!fs::exists(file, ec) || fs::file_size(file, ec) == 0)
        throw cannotWrite;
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
    if (!printerName.empty())
        printer.setPrinterName(qs(printerName));
    if (!printer.isValid())
        throw RuntimeError(err::InvalidCall, "Skrivaren finns inte: " + printerName,
                           "Skrivaren " + printerName + " finns inte.");
    printer.setDocName("ZKLagerInventering");
    printer.setFullPage(true);
    paintDocument(printer, document,
                  RuntimeError(err::InvalidCall, "Skrivaren kan inte användas: " + printerName,
                               "Skrivaren " + printerName + " kan inte användas."));
}

QtPrintSink::QtPrintSink(fs::path pdfFolder) : folder_(std::move(pdfFolder))
{
    if (folder_.empty())
        folder_ = fs::path(QDir::homePath().toStdString()) / "ZK-utskrifter";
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
    std::string destination = document.printer;
    if (destination.empty()) {
        destination = defaultSystemPrinter();
        if (destination.empty())
            destination = "PDF";
    }
    if (destination != "PDF") {
        printOnSystemPrinter(document, destination);
        return;
    }
    fs::path file = pdfPathFor(document);
    std::error_code ec;
    if (file.parent_path() == folder_)
        fs::create_directories(folder_, ec);
    writePdf(document, file);
    lastPdf_ = file;
}

} // namespace zk::printing
