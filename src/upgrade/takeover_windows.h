// The takeover of an older invoicing version's data: the settings window's
// "Uppgradering" opens the chooser Form42; a version button opens its
// confirmation (Form42b for 4.89, Form42c for 4.67), whose "Fortsätt"
// opens the transfer window of that version (Form38b, Form38c) and closes
// the main menu with the suite's other windows. "Starta Överföring" takes
// the invoices, customers, products and company data over
// (invoicing_takeover.h) under the hourglass, closes the transfer window,
// opens the main menu again and tells the user what was done.
//
// The transfer window loads, hidden, the data-holder windows of its
// version: each a window with a data control on an old or present file and
// table, standing on its first record (the old company-data windows are
// old_company_forms.h, the present settings target_settings_window.h). It
// closes them as it closes. The old files' data controls never write: a
// record they hold is only read. A holder that cannot open its file says
// nothing: the run's one message tells what is wrong with the files.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "upgrade/invoicing_takeover.h"
#include "upgrade/upgrade_windows.h"

#include <functional>
#include <string>
#include <vector>

namespace zk::upgrade {

class Form42 : public UpgradeChooser {
public:
    explicit Form42(forms::Application& app);

protected:
    void showNewer() override;
    void showOlder() override;
};

// The confirmation "Uppgradera från Version N".
class InvoicingTakeoverConfirmation : public UpgradeConfirmation {
public:
    // The windows "Fortsätt" closes, in their order, after showing the
    // transfer window: the main menu (which closes the suite's windows)
    // and those that may still be open.
    static const std::vector<std::string>& closedWindows();

protected:
    InvoicingTakeoverConfirmation(forms::Application& app, std::string name, const OlderInvoicingVersion& version);
};

// The transfer window "Överföring av Fakturor m.m. från Version N".
class InvoicingTakeoverStart : public UpgradeStart {
public:
    // A data-holder window: its name and how it is loaded.
    struct Holder {
        std::string name;
        std::function<void(forms::Application&)> load;
    };
    template <typename T>
    static Holder holder(const char* name)
    {
        return {name, [](forms::Application& app) { app.load<T>(); }};
    }
    // Its data-holder windows, in the order they are loaded and closed.
    const std::vector<Holder>& holders() const { return holders_; }

protected:
    InvoicingTakeoverStart(forms::Application& app, std::string name, const OlderInvoicingVersion& version,
                           std::vector<Holder> holders);
    void Form_Load() override;
    void Form_Unload() override;
    void start() override;
    void back() override;

private:
    const OlderInvoicingVersion& version_;
    std::vector<Holder> holders_;
};

class Form38b : public InvoicingTakeoverStart {
public:
    explicit Form38b(forms::Application& app);
};
class Form38c : public InvoicingTakeoverStart {
public:
    explicit Form38c(forms::Application& app);
};

class Form42b : public InvoicingTakeoverConfirmation {
public:
    explicit Form42b(forms::Application& app) : InvoicingTakeoverConfirmation(app, "Form42b", kInvoicingVersion489) {}

protected:
    void showStart() override { app().show<Form38b>(); }
};
class Form42c : public InvoicingTakeoverConfirmation {
public:
    explicit Form42c(forms::Application& app) : InvoicingTakeoverConfirmation(app, "Form42c", kInvoicingVersion467) {}

protected:
    void showStart() override { app().show<Form38c>(); }
};

// ---------------------------------------------------------------- data holders

// A data holder's data control says nothing when it cannot open its file or
// table: the run checks the old and present files itself and tells the user
// what it found, in its one message. Errors once it is open go to `opened`
// (or the control's own message).
void quietUntilOpened(data::DataControl& data, std::function<void(int dataErr, int& response)> opened = {});

// A hidden window over one table of an old or present file. A holder over
// an old file (`old`) drops whatever would be written into its record.
class TableHolder : public forms::Form {
public:
    data::DataControl Data1{*this, "Data1"};

protected:
    TableHolder(forms::Application& app, std::string name, const char* caption, const char* file, const char* table,
                bool old);
};

// The invoices: of 4.89, of 4.67, and the present ones.
class Form38_5_12 : public TableHolder {
public:
    explicit Form38_5_12(forms::Application& app)
        : TableHolder(app, "Form38_5_12", "Ordre og Faktura", "C:\\dovozezo\\Olvenor\\FAKT.MDB", "fakt", true)
    {
    }
};
class Form38_5_10 : public TableHolder {
public:
    explicit Form38_5_10(forms::Application& app)
        : TableHolder(app, "Form38_5_10", "Ordre og Faktura", "C:\\MORVIK\\OLVENOR\\FAKT.MDB", "fakt", true)
    {
    }
};
class Form38_5_ZK : public TableHolder {
public:
    explicit Form38_5_ZK(forms::Application& app)
        : TableHolder(app, "Form38_5_ZK", "Ordre og Faktura", "C:\\Tavrino\\FAKT.MDB", "fakt", false)
    {
    }
};
// The customers: of 4.89, of 4.67, and the present ones.
class Form38_8_12 : public TableHolder {
public:
    explicit Form38_8_12(forms::Application& app)
        : TableHolder(app, "Form38_8_12", "Kunderegister - Olvenor", "C:\\dovozezo\\Olvenor\\KUNDER.MDB", "Kunde",
                      true)
    {
    }
};
class Form38_8_10 : public TableHolder {
public:
    explicit Form38_8_10(forms::Application& app)
        : TableHolder(app, "Form38_8_10", "Kunderegister - Olvenor", "C:\\MORVIK\\OLVENOR\\KUNDER.MDB", "Kunde",
                      true)
    {
    }
};
class Form38_8_ZK : public TableHolder {
public:
    explicit Form38_8_ZK(forms::Application& app)
        : TableHolder(app, "Form38_8_ZK", "Kunderegister", "C:\\Tavrino\\KUNDER.MDB", "Kunde", false)
    {
    }
};

// The products: the old ones in Data1, the present ones in Data2.
class ProductHolder : public TableHolder {
public:
    data::DataControl Data2{*this, "Data2"};

protected:
    ProductHolder(forms::Application& app, std::string name, const char* oldFile);
};
class Form38_prod12 : public ProductHolder {
public:
    explicit Form38_prod12(forms::Application& app)
        : ProductHolder(app, "Form38_prod12", "C:\\dovozezo\\Olvenor\\FAKT.MDB")
    {
    }
};
class Form38_prod10 : public ProductHolder {
public:
    explicit Form38_prod10(forms::Application& app)
        : ProductHolder(app, "Form38_prod10", "C:\\MORVIK\\Olvenor\\FAKT.MDB")
    {
    }
};

} // namespace zk::upgrade
