// A printer that refuses one of the documents it is given, as a printer
// that stops answering or a file that cannot be written does, and records
// the others.
//
//     printing::resetPrinter(std::make_shared<test::RefusingPrinter>(2));   // the second fails
#pragma once

#include "platform/printing/printer.h"
#include "platform/system/errors.h"

#include <utility>

namespace zk::test {

class RefusingPrinter : public printing::RecordingSink {
public:
    explicit RefusingPrinter(int refused) : refused_(refused) {}
    void deliver(printing::Document document) override
    {
        if (++delivered_ == refused_)
            throw RuntimeError(err::FileAccess, "Filen kan inte skrivas.");
        RecordingSink::deliver(std::move(document));
    }

private:
    int refused_;
    int delivered_ = 0;
};

} // namespace zk::test
