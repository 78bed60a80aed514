// Reminders and collection notices in the real Qt front end, offscreen:
// from the editor's "Skriv Ut - Mer", a reminder mailed (printed to the
// suggested PDF file in the documents folder and handed to a recording mail
// program) and a collection notice printed on paper (a PDF here).
#include "output_on_screen.h"

#include "platform/system/shell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zk;
using namespace zk::test;

namespace {

TEST_F(DocumentOutputOnScreen, AReminderIsMailedAndACollectionNoticePrinted)
{
    ASSERT_TRUE(started);
    ASSERT_NE(editor, nullptr);
    auto mailProgram = std::make_shared<sys::RecordingShell>();
    sys::setShell(mailProgram);
    model().Text17.setText("F");
    model().Text25.setText("kund@example.se");
    const std::string number = model().Text8.text();

    click(editor, "Skriv Ut - Mer");
    click(window("Skriv Ut - Mer"), "Påminnelse");
    click(window("Skriv Ut - Påminnelse"), "Email");
    click(window("Skriv ut Påminnelse och Skicka per email"), "Lägg till, Spara och Skriv Ut");
    const fs::path reminder = documents / ("Påminnelse " + number + ".pdf");
    ASSERT_TRUE(fs::exists(reminder));
    const std::string reminderText = pdfText(reminder);
    EXPECT_NE(reminderText.find("PÅMINNELSE"), std::string::npos);
    EXPECT_NE(reminderText.find("Påminnelseavgift"), std::string::npos);
    ASSERT_EQ(mailProgram->urls.size(), 1u);
    EXPECT_TRUE(mailProgram->urls[0].starts_with("mailto:kund@example.se?subject=P%C3%A5minnelse%20" + number +
                                                 "&body=Hej.%0D%0A"));
    EXPECT_EQ(model().Text17.text(), "P");

    const fs::path notice = printTo("Inkassovarsel");
    click(editor, "Skriv Ut - Mer");
    click(window("Skriv Ut - Mer"), "Inkassovarsel");
    click(window("Skriv Ut - Inkassovarsel"), "Vanlig");
    click(window("lnkassovarsel"), "Lägg till, Spara och Skriv Ut");
    ASSERT_TRUE(fs::exists(notice));
    EXPECT_NE(pdfText(notice).find("SISTA PÅMINNELSE"), std::string::npos);
    EXPECT_EQ(model().Text17.text(), "I");
    EXPECT_EQ(mailProgram->urls.size(), 1u);
    sys::setShell(nullptr);
}

} // namespace
