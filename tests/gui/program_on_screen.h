// The program started in the real Qt front end, offscreen, on a fresh drive
// C: where most front-end tests begin. A start that fails ends the test.
#pragma once

#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zk::test {

class ProgramOnScreen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(program.start()); }

    // The widget that shows a control of a shown window, or null.
    QWidget* widget(const forms::Form& form, forms::Control& c)
    {
        gui::FormWindow* view = program.frontEnd().windowFor(form);
        return view ? view->viewFor(&c)->widget() : nullptr;
    }
    // Types text into a field over what it holds, as a user does.
    void retype(const forms::Form& form, forms::Control& c, const char* text)
    {
        auto* edit = qobject_cast<QLineEdit*>(widget(form, c));
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    QApplication& qt = qtTestApp();
    TempDrive drive;
    gui::Program program{drive.root()};
};

} // namespace zk::test
