// The program started in the real Qt front end, offscreen, on a fresh drive
// C: where most front-end tests begin. A start that fails ends the test.
#pragma once

#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "support/temp_drive.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace zk::test {

class ProgramOnScreen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(program.start()); }

    QApplication& qt = qtTestApp();
    TempDrive drive;
    gui::Program program{drive.root()};
};

} // namespace zk::test
