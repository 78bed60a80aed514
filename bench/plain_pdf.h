// The baselines' own printing: pages drawn straight into one PDF file with
// Qt's PDF writer, fonts made once, as a program that knows where each text
// goes would draw them. A page of the program's layout serves as the
// template of a document's page: its texts and rules are drawn at the
// places the layout gave them, the texts that came from a document's fields
// taken from the row the baseline read.
//
// Qt must run already (printing::writePdf once starts it, as templatePage
// below does).
#pragma once

#include "platform/printing/display_list.h"
#include "platform/printing/font_metrics.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "stock_items.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace zk::bench {

class PlainPdf {
public:
    explicit PlainPdf(const std::filesystem::path& file) : writer_(QString::fromStdString(file.string()))
    {
        writer_.setResolution(1440);
        writer_.setPageSize(QPageSize(QPageSize::A4));
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter_.begin(&writer_);
        painter_.translate(printing::page_geometry::kBorder, printing::page_geometry::kBorder);
    }
    ~PlainPdf() { painter_.end(); }

    void newPage()
    {
        writer_.newPage();
    }

    // One text with its top at y.
    void text(double x, double y, const forms::Font& f, const std::string& text)
    {
        painter_.setFont(font(f));
        painter_.drawText(QPointF(x, y + printing::FontMetrics(f).ascent()), QString::fromStdString(text));
    }

    // A page of the template, each text run's text given by textOf(index of
    // the run among the page's texts, its template text).
    void page(const printing::Page& page,
              const std::function<const std::string&(std::size_t, const std::string&)>& textOf)
    {
        const auto runs = page.texts();
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const printing::TextRun* run = runs[i];
            painter_.setFont(font(run->font));
            painter_.setPen(QColor(forms::red(run->color), forms::green(run->color), forms::blue(run->color)));
            painter_.drawText(QPointF(run->x, run->y + printing::FontMetrics(run->font).ascent()),
                              QString::fromStdString(textOf(i, run->text)));
        }
        painter_.setBrush(Qt::NoBrush);
        for (const printing::LineDrawing* line : page.lines()) {
            painter_.setPen(QPen(QColor(forms::red(line->color), forms::green(line->color), forms::blue(line->color)),
                                 line->penWidth()));
            if (line->box)
                painter_.drawRect(QRectF(QPointF(line->x1, line->y1), QPointF(line->x2, line->y2)).normalized());
            else
                painter_.drawLine(QPointF(line->x1, line->y1), QPointF(line->x2, line->y2));
        }
    }

    void page(const printing::Page& p)
    {
        page(p, [](std::size_t, const std::string& text) -> const std::string& { return text; });
    }

private:
    const QFont& font(const forms::Font& f)
    {
        auto key = std::make_tuple(f.name, f.size, f.bold, f.italic);
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            QFont q(f.name.find("Times") != std::string::npos ? "Liberation Serif" : "Liberation Sans");
            q.setPixelSize(qRound(f.size * 20));
            q.setBold(f.bold);
            q.setItalic(f.italic);
            q.setKerning(false);
            it = fonts_.emplace(key, q).first;
        }
        return it->second;
    }

    QPdfWriter writer_;
    QPainter painter_;
    std::map<std::tuple<std::string, double, bool, bool>, QFont> fonts_;
};

// Which text runs of a template page show which of a row's fields: a run
// whose text is the template row's field (of two characters or more) shows
// that field of every row.
class FieldRuns {
public:
    FieldRuns(const printing::Page& page, const std::vector<std::string>& templateRow)
    {
        const auto runs = page.texts();
        for (std::size_t i = 0; i < runs.size(); ++i)
            for (std::size_t c = 0; c < templateRow.size(); ++c)
                if (templateRow[c].size() >= 2 && runs[i]->text == templateRow[c]) {
                    field_[i] = c;
                    break;
                }
    }
    // The text of run i for a row: its field there, or the template's text.
    const std::string& text(std::size_t i, const std::string& templateText, const std::vector<std::string>& row) const
    {
        auto it = field_.find(i);
        return it == field_.end() ? templateText : row[it->second];
    }
    std::size_t size() const { return field_.size(); }

private:
    std::map<std::size_t, std::size_t> field_;
};

// Every column of the row a statement stands on, as text.
inline std::vector<std::string> rowTexts(sqlite3_stmt* st)
{
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        row.emplace_back(text ? text : "");
    }
    return row;
}

// The row of the document with that number in the fakt table of a file,
// every column as text (empty when there is none).
inline std::vector<std::string> documentRow(const std::filesystem::path& file, int number)
{
    StockItems::Plain db(file);
    Statement st(db, "SELECT * FROM fakt WHERE Fakturanr = ?");
    sqlite3_bind_int(st, 1, number);
    return sqlite3_step(st) == SQLITE_ROW ? rowTexts(st) : std::vector<std::string>();
}

// The template of a baseline's pages: the first page a run of the program
// (run) prints on a printer that keeps its pages; nothing, and the
// benchmark skipped, when the run printed nothing. The page is written to
// folder/template.pdf, which starts Qt; the program then prints into PDF
// files in folder/pdf.
inline std::optional<printing::Page> templatePage(benchmark::State& state, const std::filesystem::path& folder,
                                                  const std::function<void()>& run)
{
    auto recording = std::make_shared<printing::RecordingSink>();
    printing::resetPrinter(recording);
    run();
    if (recording->documents.empty() || recording->documents.front().pages.empty()) {
        state.SkipWithError("the run printed nothing");
        return std::nullopt;
    }
    printing::writePdf(recording->documents.front(), folder / "template.pdf");
    printing::resetPrinter(std::make_shared<printing::QtPrintSink>(folder / "pdf"));
    return recording->documents.front().pages.front();
}

} // namespace zk::bench
