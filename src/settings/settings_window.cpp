#include "settings/settings_window.h"

namespace zk::settings {

Form6::Form6(forms::Application& app) : Form(app, "Form6")
{
    setCaption("Mitt Företag");
    Data1.setDatabaseName("C:\\Tavrino\\Varedata.mdb");
    Data1.setRecordSource("vardat");
    struct B { forms::TextBox* box; const char* field; };
    const B bindings[] = {
        {&Text14, "Navn"}, {&Text13, "Adr1"}, {&Text12, "Adr2"}, {&Text11, "Postnr"}, {&Text10, "Sted"},
        {&Text7, "varref"}, {&Text3, "Tlf"}, {&Text2, "Fax"}, {&Text31, "Email"}, {&Text9, "Konto"},
        {&Text46, "res7"}, {&Text1, "Org"}, {&Text4, "mva"}, {&Text21, "dager"}, {&Text30, "just"},
        {&Text17, "ftext"}, {&Text16, "ptext"}, {&Text15, "itext"}, {&Text22, "ktext"}, {&Text23, "ttext"},
        {&Text24, "otext"}, {&Text25, "patext"}, {&Text29, "engtext"}, {&Text8, "mvainst"},
        {&Text20, "betbet"}, {&Text18, "skriver"}, {&Text19, "giro"}, {&Text27, "ore"}, {&Text38, "Freg"},
        {&Text32, "emfa"}, {&Text45, "res6"}, {&Text5, "knr"}, {&Text47, "res8"}, {&Text34, "res1"},
        {&Text48, "res9"}, {&Text28, "eng"}, {&Text49, "res10"}, {&Text33, "hadr3"}, {&Text50, "hadr2"},
        {&Text39, "skriadrhk"}, {&Text40, "res2"}, {&Text42, "res3"}, {&Text43, "res4"}};
    for (const B& b : bindings)
        b.box->bind(Data1, b.field);
}

void Form6::Form_Load()
{
    centre(250);
    Text6.setText("2");
}

bool helpTextsOn(forms::Application& app) { return app.form<Form6>().Text34.text() == "Ja"; }

} // namespace zk::settings
