// A Norwegian company on the settings window for the Norwegian and English
// layouts, with every switch these pages read set to a known value, and
// helpers for the heights of lines.
#pragma once

#include "print_fixture.h"

#include <initializer_list>
#include <string>

namespace zk::test {

inline double lineHeightOf(const char* face, double points)
{
    return printing::FontMetrics(forms::Font{face, points, false, false, false}).lineHeight();
}
inline double arialLines(std::initializer_list<double> sizes)
{
    double sum = 0;
    for (double size : sizes)
        sum += lineHeightOf("Arial", size);
    return sum;
}
inline double timesLines(std::initializer_list<double> sizes)
{
    double sum = 0;
    for (double size : sizes)
        sum += lineHeightOf("times new roman", size);
    return sum;
}
// The distance down from the row of the first run `from` to the row of the
// first run `to`.
inline double gap(const printing::Page& page, const std::string& from, const std::string& to)
{
    return run(page, to).y - run(page, from).y;
}

// n rows of the page from the row of the first run `text` on; fewer at the
// foot of the page.
inline std::vector<std::string> rowsFrom(const printing::Page& page, const std::string& text, std::size_t n)
{
    const std::string first = rowWith(page, text);
    const std::vector<std::string> all = rows(page);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != first)
            continue;
        for (std::size_t j = i; j < all.size() && out.size() < n; ++j)
            out.push_back(all[j]);
        break;
    }
    return out;
}

// The first run `text` below the run `anchor` (the giro part below the
// document text, say).
inline const printing::TextRun& runBelow(const printing::Page& page, const std::string& anchor, const std::string& text)
{
    const double y = run(page, anchor).y;
    for (const printing::TextRun* r : page.texts())
        if (r->text == text && r->y > y)
            return *r;
    throw std::runtime_error("not printed below " + anchor + ": " + text);
}

class NorwegianPrintTest : public PrintTest {
protected:
    NorwegianPrintTest()
    {
        settings::Form6& c = company();
        c.Text14.setText("Nordlys Handel AS");
        c.Text13.setText("Storgata 5");
        c.Text12.setText("");
        c.Text11.setText("0155");
        c.Text10.setText("Oslo");
        c.Text9.setText("1234.56.78903");
        c.Text1.setText("987 654 321");
        c.Text3.setText("22 33 44 55");
        c.Text2.setText("22 33 44 56");
        c.Text31.setText("post@nordlys.no");
        c.Text4.setText("25");
        c.Text17.setText("Takk for handelen!");
        c.Text29.setText("Thank you!");
        c.Text16.setText("Vi minner om fakturaen.");
        c.Text15.setText("Saken sendes til inkasso etter");
        c.Text24.setText("Ordren er bekreftet.");
        c.Text25.setText("Kontroller varene.");
        c.Text22.setText("Kreditnota.");
        c.Text23.setText("Tilbudet gjelder i 30 dager.");
        c.Text6.setText("2");          // colour printing
        c.Text18.setText("2");         // the giro page
        c.Text19.setText("Ja");        // giro
        c.Text27.setText("Ja");        // öre rounding
        c.Text28.setText("Nei");       // Norwegian texts
        c.Text30.setText("0");         // giro height
        c.Text32.setText("Nei");       // telefax, not e-mail
        c.Text33.setText("Nei");       // hadr3
        c.Text38.setText("Nei");       // no register statement
        c.Text39.setText("Nei");       // no head-office block
        c.Text5.setText("Nei");        // no customer numbers
        doc.address2 = "Postboks 7";
    }
};

} // namespace zk::test
