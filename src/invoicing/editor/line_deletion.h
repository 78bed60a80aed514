// The invoice editor's line-delete question (common/line_delete_question.h).
#pragma once

#include "common/line_delete_question.h"

namespace zk::invoicing {

class FormMsgF56 : public common::LineDeleteQuestion {
public:
    explicit FormMsgF56(forms::Application& app);

    forms::Label Label3{*this, "Label3"};     // hidden, not used

protected:
    void deleteLine(int row) override;
};

} // namespace zk::invoicing
