#include "stock/stock_window.h"

namespace zk::stock {

Form4009::Form4009(forms::Application& app) : Form(app, "Form4009")
{
    setCaption("ZK Zazid Erudiziduze");
    setClientSize(12135, 8325);
}

void Form4009::Form_Load() { centre(250); }

} // namespace zk::stock
