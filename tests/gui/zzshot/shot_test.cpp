/*
 * Shows five settings windows one after another in a running program and saves a picture of each
 * as a PNG file under /tmp/shot; nothing is asserted, so the pictures are the result. The folder
 * has to be there beforehand, since QPixmap::save makes no folders. Showing a window, handling the
 * waiting Qt events and grabbing it follow in that order, so that the picture holds what the
 * window last drew.
 */
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "platform/forms/application.h"
#include "settings/settings_window.h"
#include "settings/logo_window.h"
#include "settings/logo_preview_window.h"
#include "settings/start_number_window.h"
#include "settings/logo_unusable_notice.h"
#include "support/temp_drive.h"
#include "support/pictures.h"
#include <gtest/gtest.h>
using namespace zk;
TEST(Shot, Take) {
  test::qtTestApp(); test::TempDrive drive; gui::Program program(drive.root()); program.start();
  auto& app = program.application();
  auto d = std::make_shared<forms::ScriptedDialogs>(); app.setDialogs(d);
  app.dispatch([&]{ app.show<settings::Form6>(); });
  forms::Driver u(app); u.mouseMove(app.form<settings::Form6>().Label33);
  QCoreApplication::processEvents();
  program.frontEnd().windowFor(app.form<settings::Form6>())->grab().save("/tmp/shot/form6.png");
  app.dispatch([&]{ app.show<settings::Form86>(); });
  QCoreApplication::processEvents();
  program.frontEnd().windowFor(app.form<settings::Form86>())->grab().save("/tmp/shot/form86.png");
  auto pic = drive.root()/"p"/"a.bmp"; test::writePicture(pic, test::PictureKind::Bmp, 300, 60, 300);
  app.dispatch([&]{ app.show<settings::Form61>(); });
  // The file answer is queued before the click, so that the scripted dialog has it ready when
  // Command1 asks.
  d->openAnswers.push_back(pic.string()); u.click(app.form<settings::Form61>().Command1);
  QCoreApplication::processEvents();
  program.frontEnd().windowFor(app.form<settings::Form61>())->grab().save("/tmp/shot/form61.png");
  u.click(app.form<settings::Form61>().Command3);
  QCoreApplication::processEvents();
  program.frontEnd().windowFor(app.form<settings::Form62>())->grab().save("/tmp/shot/form62.png");
  app.dispatch([&]{ app.show<settings::FormMsgF71>(); });
  QCoreApplication::processEvents();
  program.frontEnd().windowFor(app.form<settings::FormMsgF71>())->grab().save("/tmp/shot/f71.png");
}
