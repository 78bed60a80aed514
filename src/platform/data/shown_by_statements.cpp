#include "platform/data/shown_by_statements.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/system/errors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zk::data {

namespace {

// The windows' readers, on the window thread only.
std::vector<ShownByStatements*>& readers()
{
    static std::vector<ShownByStatements*> all;
    return all;
}

} // namespace

ShownByStatements::ShownByStatements(forms::Form& window, std::function<void()> readAnew)
    : window_(&window), readAnew_(std::move(readAnew))
{
    readers().push_back(this);
}

ShownByStatements::~ShownByStatements() { std::erase(readers(), this); }

void ShownByStatements::readAllAnew(forms::Application& app)
{
    for (forms::Form* f : app.loadedForms()) {
        // A reader may load or close windows: the list is looked at anew
        // for each window.
        std::vector<ShownByStatements*> own;
        for (ShownByStatements* r : readers())
            if (r->window_ == f)
                own.push_back(r);
        for (ShownByStatements* r : own)
            if (f->loaded() && std::find(readers().begin(), readers().end(), r) != readers().end())
                tryEach(r->readAnew_);
    }
}

} // namespace zk::data
