#include "customers/post_code_book.h"

#include "messages/message_windows.h"
#include "platform/data/recordset.h"

#include <exception>

namespace zk::customers {

namespace {

constexpr const char* kTable = "Postnrba";

// The field of the first entry whose `key` field equals `typed`, or nothing
// (with the notice) when the book has none.
void complete(forms::Application& app, data::DataControl& book, const char* key, const std::string& typed,
              const char* wanted, forms::TextBox& target, const char* notFound)
{
    try {
        book.findFirst(data::Criteria(key, "=", typed));
        auto& rs = book.recordset();
        if (rs.noMatch()) {
            messages::showMsgF60(app, notFound);
            return;
        }
        target.setText(rs.text(wanted));
    } catch (const std::exception&) {
        // A book that cannot be read completes nothing and says nothing.
    }
}

} // namespace

std::string postCodeBookFile(PostCodeBook copy)
{
    return "C:\\Tavrino\\POSTNR" + std::to_string(static_cast<int>(copy)) + ".MDB";
}

void openPostCodeBook(data::DataControl& book, PostCodeBook copy)
{
    book.setDatabaseName(postCodeBookFile(copy));
    book.setRecordSource(kTable);
    book.setVisible(false);
    // The window shows nothing of the book: it is opened by the first lookup.
    book.setOpenedOnFirstUse(true);
}

void completeTown(forms::Application& app, data::DataControl& book, const forms::TextBox& postCode,
                  forms::TextBox& town)
{
    if (postCode.text().empty() || !town.text().empty())
        return;
    complete(app, book, "Postnr", postCode.text(), "Sted", town, messages::FormMsgF60::kNoPostCode);
}

void completePostCode(forms::Application& app, data::DataControl& book, forms::TextBox& postCode,
                      const forms::TextBox& town)
{
    if (town.text().empty() || !postCode.text().empty())
        return;
    complete(app, book, "Sted", town.text(), "Postnr", postCode, messages::FormMsgF60::kNoTown);
}

} // namespace zk::customers
