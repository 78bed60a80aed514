// The stock window: the edition's start window with its ten stock locations.
#pragma once

#include "platform/forms/application.h"

namespace zk::stock {

class Form4009 : public forms::Form {
public:
    explicit Form4009(forms::Application& app);

protected:
    void Form_Load() override;
};

} // namespace zk::stock
